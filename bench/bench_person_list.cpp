// The person list window over 10,000 persons, on a copy of the built KINHDICH.GDB, offscreen:
// opening it (the person query opened, the window built and shown), and scrolling its grid from
// the first row to the last. The grid is a view over a model, so scrolling must not build widgets
// per row: the counter "widgetsAdded" is the number of widgets the grid holds after scrolling to
// the end minus those it held before, and should stay 0.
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
#include <QSqlDatabase>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Persons = 10000;

QString builtDatabase()
{
    const QString bin = qEnvironmentVariableIsSet("QO_BIN_DIR") ? qEnvironmentVariable("QO_BIN_DIR")
                                                                 : QCoreApplication::applicationDirPath();
    return QDir(bin).filePath(QStringLiteral("KINHDICH.GDB"));
}

// A copy of the database holding `Persons` persons, made once for all the benchmarks.
struct PeopleDatabase
{
    QTemporaryDir folder;
    std::unique_ptr<TInterfaceDM> interfaceModule;
    std::unique_ptr<TIchingDM> dm;
    QString error;

    PeopleDatabase()
    {
        if (!QFile::copy(builtDatabase(), QDir(folder.path()).filePath(QStringLiteral("KINHDICH.GDB")))) {
            error = QStringLiteral("the built KINHDICH.GDB was not found; set QO_BIN_DIR");
            return;
        }
        interfaceModule = std::make_unique<TInterfaceDM>();
        dm = std::make_unique<TIchingDM>(nullptr, folder.path());
        if (!dm->ConnectionDB->isConnected()) {
            error = QStringLiteral("the database did not open");
            return;
        }
        // One statement on the engine's side: 10,000 single inserts from here would take a while.
        // (Two counters of 100, as the engine stops a recursion at 1,024 levels.)
        const QString k = QStringLiteral("(x.i * 100 + y.i)");
        dm->ConnectionDB->execute(
            QStringLiteral("insert into nguoi (stt_nguoi, ho_ten, gio_sinh, phut_sinh, ngay_sinh, thang_sinh, nam_sinh,"
                           " gioi_tinh, duong_lich, dia_chi, so_dienthoai, e_mail, notes)"
                           " with recursive a (i) as (select 0 from rdb$database union all select i + 1 from a where i < 99)"
                           " select gen_id(gen_nguoi, 1), 'Nguyễn Văn Ất ' || %1, mod(%1, 24), mod(%1, 60),"
                           " mod(%1, 28) + 1, mod(%1, 12) + 1, 1901 + mod(%1, 200), mod(%1, 2), 1,"
                           " 'Số ' || %1 || ' đường Lê Lợi, Huế', '0905 ' || %1, 'nguoi' || %1 || '@mail.vn',"
                           " 'Ghi chú về người thứ ' || %1"
                           " from a x cross join a y")
                .arg(k));
        static_assert(Persons == 100 * 100);
    }

    static PeopleDatabase& instance()
    {
        static PeopleDatabase database;
        return database;
    }
};

void OpenPersonList(benchmark::State& state)
{
    PeopleDatabase& database = PeopleDatabase::instance();
    if (!database.error.isEmpty()) {
        state.SkipWithError(qPrintable(database.error));
        return;
    }
    QWidget owner;
    DatasetQuery* query = database.dm->qryNguoi;
    for (auto _ : state) {
        query->open();
        TfrmDSCanhan list(&owner);
        list.show();
        QCoreApplication::processEvents(); // laid out and painted once
        benchmark::DoNotOptimize(list.dxgDSCanhan->view()->model()->rowCount());
        state.PauseTiming();
        if (list.dxgDSCanhan->view()->model()->rowCount() != Persons)
            state.SkipWithError("the grid does not show every person");
        list.hide();
        query->close();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenPersonList)->Unit(benchmark::kMillisecond);

void ScrollPersonListToTheEnd(benchmark::State& state)
{
    PeopleDatabase& database = PeopleDatabase::instance();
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
        for (auto _ : state) {
            for (int value = bar->minimum(); value < bar->maximum(); value += bar->pageStep()) {
                bar->setValue(value);
                view->viewport()->repaint();
            }
            bar->setValue(bar->maximum());
            view->viewport()->repaint();
            state.PauseTiming();
            bar->setValue(bar->minimum());
            state.ResumeTiming();
        }
        state.counters["widgetsAdded"] = double(list.dxgDSCanhan->findChildren<QWidget*>().size() - before);
        state.counters["pages"] = double((bar->maximum() - bar->minimum()) / std::max(1, bar->pageStep()) + 1);
    }
    query->close();
}
BENCHMARK(ScrollPersonListToTheEnd)->Unit(benchmark::kMillisecond);

} // namespace
