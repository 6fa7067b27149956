// The printed annual reading of a nine-year period: preparing the pages from the rows of
// tinh_luu_nien_9 and their lines, then writing them to a PDF file (what "save as PDF" in the
// preview does). The queries are opened once; the measured time is the report's own work.
//
//   bench_reports [--benchmark_...]     needs QO_BIN_DIR (the build's bin folder) or runs beside it
#include "LuuNienReport.h"

#include "DatasetQuery.h"
#include "DatasetSource.h"
#include "PictureKinds.h"
#include "frmDMIChing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct AnnualRows
{
    explicit AnnualRows(TIchingDM& dm)
        : years(dm.ConnectionDB), lines(dm.ConnectionDB), yearSource(&years), lineSource(&lines)
    {
        QStringList sql;
        for (int n = 1; n <= 9; ++n) {
            QString line = QStringLiteral(":thuong_%1, :ha_%1, :nd_%1, :tuoi_%1").arg(n) + (n == 9 ? u')' : u',');
            sql << (n == 1 ? QStringLiteral("select * from tinh_luu_nien_9(") + line : QString(30, u' ') + line);
        }
        years.setSql(sql);
        // A yang period of nine years, one hexagram a year, each with its nguyên đường line.
        const int rows[9][3] = {{6, 6, 1}, {2, 2, 2}, {1, 3, 3}, {8, 1, 4}, {1, 6, 5}, {6, 1, 6}, {2, 1, 1}, {1, 2, 2}, {4, 6, 3}};
        for (int n = 0; n < 9; ++n) {
            years.setParam(QStringLiteral("THUONG_%1").arg(n + 1), rows[n][0]);
            years.setParam(QStringLiteral("HA_%1").arg(n + 1), rows[n][1]);
            years.setParam(QStringLiteral("ND_%1").arg(n + 1), rows[n][2]);
            years.setParam(QStringLiteral("TUOI_%1").arg(n + 1), 28 + n);
        }
        lines.setSql({QStringLiteral("select * from hao"), QStringLiteral("where hao.stt_que = :STT_QUE")});
        lines.setMasterSource(&yearSource, {QStringLiteral("STT_QUE")});
        years.open();
        lines.open();
    }
    DatasetQuery years, lines;
    DatasetSource yearSource, lineSource;
};

void AnnualReportToPdf(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString bin = qEnvironmentVariableIsSet("QO_BIN_DIR") ? qEnvironmentVariable("QO_BIN_DIR")
                                                                 : QCoreApplication::applicationDirPath();
    if (!QFile::copy(QDir(bin).filePath(QStringLiteral("KINHDICH.GDB")), folder.filePath(QStringLiteral("KINHDICH.GDB")))) {
        state.SkipWithError("no built database (set QO_BIN_DIR)");
        return;
    }
    PictureKinds::registerStandardKinds();
    TIchingDM dm(nullptr, folder.path());
    AnnualRows rows(dm);
    QObject owner;
    Report* report = CreateLuuNienReport(&owner);
    report->masterDataset()->setSource(&rows.yearSource);
    report->detailDataset()->setSource(&rows.lineSource);
    const QString pdf = folder.filePath(QStringLiteral("annual.pdf"));
    for (auto _ : state) {
        report->prepare();
        if (!report->exportPdf(pdf)) {
            state.SkipWithError("the PDF could not be written");
            return;
        }
    }
    state.counters["pages"] = report->pageCount();
}
BENCHMARK(AnnualReportToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
