// Start-up of the program against an empty Qt main window, measured in pairs in one run: from
// starting a process to the first paint of its main window, seen from outside (loading the
// program, Qt and the embedded database engine counts). The program runs its real start-up on a
// copy of the built KINHDICH.GDB, with settings of its own; the empty window is a QMainWindow and
// nothing else. Run it under a virtual display inside a session message bus, as on a desktop
// (dbus-run-session -- xvfb-run -a bench_startup), to measure what a user sees: without a bus,
// Qt's accessibility support tries to start one when the first text is set, which no desktop
// start pays. Without a display it falls back to the offscreen platform.
//
//   bench_startup [--benchmark_...]     needs QO_BIN_DIR (the build's bin folder) or runs beside it
#include "ProgramBlock.h"

#include "GuardedApplication.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

QString builtDatabase()
{
    const QString bin = qEnvironmentVariableIsSet("QO_BIN_DIR") ? qEnvironmentVariable("QO_BIN_DIR")
                                                                 : QCoreApplication::applicationDirPath();
    return QDir(bin).filePath(QStringLiteral("KINHDICH.GDB"));
}

// Ends the measured process at the first paint of its main window, after saying so.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const char* windowName) : m_windowName(windowName) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A paint of the window on screen: a window drawn off screen (QWidget::render) is not seen.
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->isVisible()
            && watched->objectName() == QLatin1String(m_windowName) && !m_seen) {
            m_seen = true;
            QMetaObject::invokeMethod(qApp, [] {
                std::printf("painted\n");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    const char* m_windowName;
    bool m_seen = false;
};

int runProgram(int argc, char** argv, const char* folder)
{
    PrepareProgram(QString::fromLocal8Bit(folder));
    GuardedApplication application(argc, argv);
    FirstPaint paint("frmMain");
    RunProgram(application, QString::fromLocal8Bit(folder));
    return 0;
}

int runEmptyWindow(int argc, char** argv)
{
    QApplication application(argc, argv);
    FirstPaint paint("empty");
    QMainWindow window;
    window.setObjectName(QStringLiteral("empty"));
    window.resize(793, 570);
    window.show();
    return application.exec();
}

// Milliseconds from starting `arguments` of this program to its "painted" line.
double startToPaint(const QStringList& arguments, const QProcessEnvironment& environment, bool& failed)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QByteArray output;
    while (!output.contains("painted\n") && child.waitForReadyRead(60000))
        output += child.readAllStandardOutput();
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    failed = !output.contains("painted\n") || !child.waitForFinished(60000) || child.exitCode() != 0;
    return elapsed;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void StartToFirstPaint(benchmark::State& state)
{
    QTemporaryDir folder;
    if (!QFile::copy(builtDatabase(), QDir(folder.path()).filePath(QStringLiteral("KINHDICH.GDB")))) {
        state.SkipWithError("the built KINHDICH.GDB was not found; set QO_BIN_DIR");
        return;
    }
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(QLatin1String(var), home.path());
    if (!environment.contains(QStringLiteral("DISPLAY")) && !environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    std::vector<double> program, empty;
    for (auto _ : state) {
        // One of each, in turn, so both see the same machine.
        bool failed = false;
        empty.push_back(startToPaint({QStringLiteral("--empty-window")}, environment, failed));
        bool programFailed = false;
        program.push_back(startToPaint({QStringLiteral("--program"), folder.path()}, environment, programFailed));
        if (failed || programFailed) {
            state.SkipWithError("a measured process failed");
            return;
        }
        state.SetIterationTime(program.back() / 1000);
    }
    state.counters["program_median_ms"] = median(program);
    state.counters["empty_window_median_ms"] = median(empty);
    state.counters["ratio"] = median(program) / median(empty);
}
BENCHMARK(StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--program") == 0)
        return runProgram(argc, argv, argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "--empty-window") == 0)
        return runEmptyWindow(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
