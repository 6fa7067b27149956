// The Hà Lạc chain of reading windows on a warm connection to a copy of the built database: the
// detail window with both of its pages loaded, and an annual window of nine years opened from it.
//
//   bench_halac_chain [--benchmark_...]     needs QO_BIN_DIR (the build's bin folder) or runs beside it
#include "ChitietHaLac.h"
#include "DMInterface.h"
#include "DataGrid.h"
#include "GlobalInterface.h"
#include "LuuNien.h"
#include "frmDMIChing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<TInterfaceDM> interfaceModule;
std::unique_ptr<TIchingDM> dataModule;

// 10:00 on 4 Feb 1990, a man: Hỏa Địa Tấn, nguyên đường line 2; its line 4 is yang.
const TBirthMoment Birth{10, 0, 4, 2, 1990, 1};

void OpenDetailWindowWithBothPages(benchmark::State& state)
{
    const THaLacChart chart = ComputeHaLacChart(Birth);
    for (auto _ : state) {
        TfrmHaLacChitiet F;
        FillHaLacChitiet(F, chart);
        benchmark::DoNotOptimize(F.qryDaivanHau->recordCount());
    }
}

void OpenAnnualWindowOfNineYears(benchmark::State& state)
{
    TfrmHaLacChitiet F;
    FillHaLacChitiet(F, ComputeHaLacChart(Birth));
    F.qryDaivanTT->locate(QStringLiteral("STT_HAO"), {4});
    for (auto _ : state) {
        TfrmLuuNien W(&F);
        if (!F.PrepareLuuNien(W) || W.qryQueLuuNien->recordCount() != 9) {
            state.SkipWithError("the annual window did not load nine years");
            return;
        }
    }
}

} // namespace

BENCHMARK(OpenDetailWindowWithBothPages)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAnnualWindowOfNineYears)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const QString bin = qEnvironmentVariableIsSet("QO_BIN_DIR") ? qEnvironmentVariable("QO_BIN_DIR")
                                                                 : QCoreApplication::applicationDirPath();
    QTemporaryDir folder;
    if (!QFile::copy(QDir(bin).filePath(QStringLiteral("KINHDICH.GDB")),
                     QDir(folder.path()).filePath(QStringLiteral("KINHDICH.GDB")))) {
        std::fprintf(stderr, "the built KINHDICH.GDB was not found; set QO_BIN_DIR\n");
        return 1;
    }
    SetInterfaceRegKey(QStringLiteral("SoftWare\\QUAVEL\\ORVEN\\Interface"));
    interfaceModule = std::make_unique<TInterfaceDM>();
    dataModule = std::make_unique<TIchingDM>(nullptr, folder.path());
    if (!dataModule->ConnectionDB->isConnected())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dataModule.reset();
    interfaceModule.reset();
    return 0;
}
