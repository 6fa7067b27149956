// The person list window over 1,000, 10,000 and 100,000 persons, on a copy of the built
// KINHDICH.GDB, offscreen: opening it (the person query opened, the window built, shown and
// painted once), and scrolling its grid from the first row to the last.
//
// Counters: "rowsShown" is the rows the grid holds once open; "openMiB" the growth of the
// process's resident memory over the first open, "scrolledMiB" over a scroll to the end (every
// row read); "widgetsAdded" the widgets the grid holds after scrolling minus those it held before,
// which should stay 0 (the grid is a view over a model, it builds no widget per row).
//
//   bench_person_list [--benchmark_...]   needs QO_BIN_DIR (the build's bin folder) or runs beside it
#include "DMInterface.h"
#include "DanhsachCanhan.h"
#include "DataGrid.h"
#include "DatasetQuery.h"
#include "GlobalInterface.h"
#include "frmDMIChing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace {

QString builtDatabase()
{
    const QString bin = qEnvironmentVariableIsSet("QO_BIN_DIR") ? qEnvironmentVariable("QO_BIN_DIR")
                                                                 : QCoreApplication::applicationDirPath();
    return QDir(bin).filePath(QStringLiteral("KINHDICH.GDB"));
}

// The process's resident memory in MiB, after handing freed memory back to the system.
double residentMiB()
{
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// A copy of the database, grown to the number of persons each benchmark asks for.
struct PeopleDatabase
{
    QTemporaryDir folder;
    std::unique_ptr<TInterfaceDM> interfaceModule;
    std::unique_ptr<TIchingDM> dm;
    QString error;
    int persons = 0;

    PeopleDatabase()
    {
        if (!QFile::copy(builtDatabase(), QDir(folder.path()).filePath(QStringLiteral("KINHDICH.GDB")))) {
            error = QStringLiteral("the built KINHDICH.GDB was not found; set QO_BIN_DIR");
            return;
        }
        interfaceModule = std::make_unique<TInterfaceDM>();
        dm = std::make_unique<TIchingDM>(nullptr, folder.path());
        if (!dm->ConnectionDB->isConnected())
            error = QStringLiteral("the database did not open");
    }

    // Adds persons up to `wanted` (at most 100,000) in one statement on the engine's side: single
    // inserts from here would take a while. (Counters of 10 and 100 rows, as the engine stops a
    // recursion at 1,024 levels.)
    void growTo(int wanted)
    {
        if (wanted <= persons)
            return;
        const QString k = QStringLiteral("(x.i * 10000 + y.i * 100 + z.i)");
        dm->ConnectionDB->execute(
            QStringLiteral("insert into nguoi (stt_nguoi, ho_ten, gio_sinh, phut_sinh, ngay_sinh, thang_sinh, nam_sinh,"
                           " gioi_tinh, duong_lich, dia_chi, so_dienthoai, e_mail, notes)"
                           " with recursive a (i) as (select 0 from rdb$database union all select i + 1 from a where i < 99)"
                           " select gen_id(gen_nguoi, 1), 'Nguyễn Văn Ất ' || %1, mod(%1, 24), mod(%1, 60),"
                           " mod(%1, 28) + 1, mod(%1, 12) + 1, 1901 + mod(%1, 200), mod(%1, 2), 1,"
                           " 'Số ' || %1 || ' đường Lê Lợi, Huế', '0905 ' || %1, 'nguoi' || %1 || '@mail.vn',"
                           " 'Ghi chú về người thứ ' || %1"
                           " from a x cross join a y cross join a z"
                           " where x.i < 10 and %1 >= %2 and %1 < %3")
                .arg(k)
                .arg(persons)
                .arg(wanted));
        persons = wanted;
    }

    static PeopleDatabase& instance(int persons)
    {
        static PeopleDatabase database;
        if (database.error.isEmpty())
            database.growTo(persons);
        return database;
    }
};

void OpenPersonList(benchmark::State& state)
{
    PeopleDatabase& database = PeopleDatabase::instance(int(state.range(0)));
    if (!database.error.isEmpty()) {
        state.SkipWithError(qPrintable(database.error));
        return;
    }
    QWidget owner;
    DatasetQuery* query = database.dm->qryNguoi;
    double growth = -1;
    int rowsShown = 0;
    for (auto _ : state) {
        const double before = growth < 0 ? residentMiB() : 0;
        query->open();
        TfrmDSCanhan list(&owner);
        list.show();
        QCoreApplication::processEvents(); // laid out and painted once
        benchmark::DoNotOptimize(list.dxgDSCanhan->view()->model()->rowCount());
        state.PauseTiming();
        if (growth < 0)
            growth = residentMiB() - before;
        rowsShown = list.dxgDSCanhan->view()->model()->rowCount();
        if (rowsShown == 0)
            state.SkipWithError("the grid shows no person");
        list.hide();
        query->close();
        state.ResumeTiming();
    }
    state.counters["rowsShown"] = rowsShown;
    state.counters["openMiB"] = growth;
}

void ScrollPersonListToTheEnd(benchmark::State& state)
{
    PeopleDatabase& database = PeopleDatabase::instance(int(state.range(0)));
    if (!database.error.isEmpty()) {
        state.SkipWithError(qPrintable(database.error));
        return;
    }
    QWidget owner;
    DatasetQuery* query = database.dm->qryNguoi;
    query->open();
    {
        TfrmDSCanhan list(&owner);
        list.show();
        QCoreApplication::processEvents();
        QTableView* view = list.dxgDSCanhan->view();
        QScrollBar* bar = view->verticalScrollBar();
        const qsizetype before = list.dxgDSCanhan->findChildren<QWidget*>().size();
        const double memoryBefore = residentMiB();
        double growth = -1;
        for (auto _ : state) {
            // Down a page at a time until the grid holds every row and shows the last.
            while (bar->value() < bar->maximum() || view->model()->canFetchMore({})) {
                bar->setValue(std::min(bar->value() + bar->pageStep(), bar->maximum()));
                view->viewport()->repaint();
                QCoreApplication::processEvents();
            }
            state.PauseTiming();
            if (growth < 0)
                growth = residentMiB() - memoryBefore;
            bar->setValue(bar->minimum());
            state.ResumeTiming();
        }
        if (view->model()->rowCount() != state.range(0))
            state.SkipWithError("the grid does not reach every person");
        state.counters["widgetsAdded"] = double(list.dxgDSCanhan->findChildren<QWidget*>().size() - before);
        state.counters["scrolledMiB"] = growth;
    }
    query->close();
}
// Size by size, as the one book grows: both benchmarks of a size before the next size.
const bool registered = [] {
    for (const int persons : {1000, 10000, 100000}) {
        benchmark::RegisterBenchmark("OpenPersonList", OpenPersonList)->Arg(persons)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("ScrollPersonListToTheEnd", ScrollPersonListToTheEnd)
            ->Arg(persons)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

} // namespace
