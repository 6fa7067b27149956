// One cast of the Mai Hoa page and one of the birth-chart page, from the change of an input to the
// labels, the figure and the book's texts set, on a warm connection to a copy of the built
// KINHDICH.GDB. The main window is built offscreen once; each iteration casts once.
//
//   QT_QPA_PLATFORM=offscreen bench_casting [--benchmark_...]   needs QO_BIN_DIR or runs beside it
#include "DMInterface.h"
#include "GlobalInterface.h"
#include "MainUnit.h"
#include "MsgDlgForm.h"
#include "frmDMIChing.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

struct Program
{
    QTemporaryDir folder;
    std::unique_ptr<TInterfaceDM> interfaceModule;
    std::unique_ptr<TIchingDM> dataModule;
    std::unique_ptr<TfrmMain> window;
};

Program* program = nullptr;

bool start()
{
    QStandardPaths::setTestModeEnabled(true); // settings in a folder of their own
    program = new Program;
    const QString bin = qEnvironmentVariableIsSet("QO_BIN_DIR") ? qEnvironmentVariable("QO_BIN_DIR")
                                                                 : QCoreApplication::applicationDirPath();
    if (!QFile::copy(QDir(bin).filePath(QStringLiteral("KINHDICH.GDB")),
                     QDir(program->folder.path()).filePath(QStringLiteral("KINHDICH.GDB"))))
        return false;
    QFile::setPermissions(QDir(program->folder.path()).filePath(QStringLiteral("KINHDICH.GDB")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    SetInterfaceRegKey(QStringLiteral("SoftWare\\QUAVEL\\ORVEN\\Interface"));
    program->interfaceModule = std::make_unique<TInterfaceDM>();
    program->dataModule = std::make_unique<TIchingDM>(nullptr, program->folder.path());
    if (!program->dataModule->ConnectionDB->isConnected())
        return false;
    program->window = std::make_unique<TfrmMain>();
    frmMain = program->window.get();
    SetMsgDlgOwner(frmMain);
    program->window->show();
    return true;
}

void MaihoaCast(benchmark::State& state)
{
    TfrmMain& w = *program->window;
    w.btnMaihoaClick(); // the page, and a first cast that warms the connection
    int hour = 10;
    for (auto _ : state) {
        hour = hour == 10 ? 12 : 10; // another hour branch: another moving line
        w.edtMaihoaHour->setTime(QTime(hour, 0));
        benchmark::DoNotOptimize(w.lblQueDich->text());
    }
    if (w.lbGioCCMH->text().isEmpty())
        state.SkipWithError("the Mai Hoa page did not cast");
}

void BattuCast(benchmark::State& state)
{
    TfrmMain& w = *program->window;
    w.btnBattuClick();
    int sex = 0;
    for (auto _ : state) {
        sex = 1 - sex; // the other sex: another hexagram, and the result hidden first
        w.edtBattuSex->setCurrentIndex(sex);
        w.btnLayQueBattu->click();
        benchmark::DoNotOptimize(w.lbHopmuasinh->text());
    }
    if (w.lbHopmuasinh->text().isEmpty())
        state.SkipWithError("the birth-chart page did not cast");
}

BENCHMARK(MaihoaCast)->Unit(benchmark::kMillisecond);
BENCHMARK(BattuCast)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (!start()) {
        std::fprintf(stderr, "the built KINHDICH.GDB could not be opened; set QO_BIN_DIR\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program->window.reset();
    program->dataModule.reset();
    program->interfaceModule.reset();
    delete program;
    return 0;
}
