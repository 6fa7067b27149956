// Start-up of the program against an empty Qt main window, measured in pairs in one run: from
// starting a process to the first paint of its main window on screen, seen from outside (loading
// the program, Qt and the embedded database engine counts). The program runs its real start-up on
// a copy of the built KINHDICH.GDB, with settings of its own; the empty window is a QMainWindow and
// nothing else. Run it under a virtual display inside a session message bus, as on a desktop
// (dbus-run-session -- xvfb-run -a bench_startup), to measure what a user sees: without a bus,
// Qt's accessibility support tries to start one when the first text is set, which no desktop
// start pays. Without a display it falls back to the offscreen platform.
//
// Two cases, 25 pairs each: a first start (a home no session has used) and a later start (a home
// whose last session ended cleanly). Every start comes after a pause of a fifth of a second: right
// after another process has ended, the next start is slower by a varying amount. Each case reports
// the medians of both starts with their quartiles, and the ratio of the medians.
//
// Beside it, the book's check that every start runs in a process of its own, timed alone on the
// built book and on the book with 100,000 persons: it reads no person record, so it costs the same.
//
//   bench_startup [--benchmark_...]     needs QO_BIN_DIR (the build's bin folder) or runs beside it
#include "DatasetConnection.h"
#include "ProgramBlock.h"
#include "frmDMIChing.h"
#include "frmDMIChingCheck.h"

#include "GuardedApplication.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

QString binFolder()
{
    return qEnvironmentVariableIsSet("QO_BIN_DIR") ? qEnvironmentVariable("QO_BIN_DIR")
                                                   : QCoreApplication::applicationDirPath();
}

QString builtDatabase()
{
    return QDir(binFolder()).filePath(QStringLiteral("KINHDICH.GDB"));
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
        if (event->type() == QEvent::Paint && widget && widget->isVisible() && widget->windowHandle()
            && widget->windowHandle()->isExposed() && watched->objectName() == QLatin1String(m_windowName)
            && !m_seen) {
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

// Milliseconds from starting `arguments` of this program to its "painted" line, after the pause.
double startToPaint(const QStringList& arguments, const QProcessEnvironment& environment, bool& failed)
{
    QThread::msleep(200);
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

// The value below which `share` of `values` lie, linearly between neighbours.
double quantile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = share * double(values.size() - 1);
    const std::size_t below = std::size_t(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

void report(benchmark::State& state, const char* name, const std::vector<double>& values)
{
    state.counters[std::string(name) + "_q1_ms"] = quantile(values, 0.25);
    state.counters[std::string(name) + "_median_ms"] = quantile(values, 0.5);
    state.counters[std::string(name) + "_q3_ms"] = quantile(values, 0.75);
}

enum class Session { First, Later };

void StartToFirstPaint(benchmark::State& state, Session session)
{
    QTemporaryDir folder;
    if (!QFile::copy(builtDatabase(), QDir(folder.path()).filePath(QStringLiteral("KINHDICH.GDB")))) {
        state.SkipWithError("the built KINHDICH.GDB was not found; set QO_BIN_DIR");
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("DISPLAY")) && !environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    std::unique_ptr<QTemporaryDir> home;
    const auto useNewHome = [&] {
        home = std::make_unique<QTemporaryDir>();
        for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(QLatin1String(var), home->path());
    };
    const QStringList programArguments{QStringLiteral("--program"), folder.path()};
    useNewHome();
    bool failed = false;
    if (session == Session::Later)
        startToPaint(programArguments, environment, failed); // the session before, which ends cleanly

    std::vector<double> program, empty, ratio;
    for (auto _ : state) {
        if (session == Session::First)
            useNewHome();
        // One of each, in turn, so both see the same machine.
        bool emptyFailed = false;
        empty.push_back(startToPaint({QStringLiteral("--empty-window")}, environment, emptyFailed));
        program.push_back(startToPaint(programArguments, environment, failed));
        if (failed || emptyFailed) {
            state.SkipWithError("a measured process failed");
            return;
        }
        ratio.push_back(program.back() / empty.back());
        state.SetIterationTime(program.back() / 1000);
    }
    report(state, "program", program);
    report(state, "empty_window", empty);
    report(state, "pair_ratio", ratio);
    state.counters["ratio_of_medians"] = quantile(program, 0.5) / quantile(empty, 0.5);
}
// Adds `count` persons to the book `file`, in one statement.
void addPersons(const QString& file, qint64 count)
{
    DatasetConnection connection;
    connection.setDatabaseName(file);
    connection.setUserName(BookCheck::User);
    connection.setPassword(TIchingDM::databasePassword());
    connection.connect();
    connection.execute(QStringLiteral(
        "execute block as declare i integer = 1000000; begin while (i < 1000000 + %1) do begin"
        " insert into nguoi (stt_nguoi, ho_ten, gio_sinh, phut_sinh, ngay_sinh, thang_sinh, nam_sinh,"
        " gioi_tinh, duong_lich, dia_chi, notes) values (:i, 'Nguoi ' || :i, 5, 30, 12, 7, 1980, 1, 1,"
        " 'So ' || :i || ' duong Le Loi', 'Ghi chu ' || :i); i = i + 1; end end").arg(count));
    connection.disconnect();
}

// Milliseconds the check of `book` takes, from starting its process to its end; negative when
// it refused the book.
double checkTime(const QString& book, const QProcessEnvironment& environment)
{
    QThread::msleep(200);
    QProcess check;
    check.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    check.start(QDir(binFolder()).filePath(BookCheck::ProgramName), {book});
    const bool passed =
        check.waitForFinished(60000) && check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0;
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    return passed ? elapsed : -1;
}

// The built book and the book with 100,000 persons, in turn.
void CheckOfTheBook(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString built = QDir(folder.path()).filePath(QStringLiteral("built.gdb"));
    const QString filled = QDir(folder.path()).filePath(QStringLiteral("filled.gdb"));
    for (const QString& book : {built, filled}) {
        if (!QFile::copy(builtDatabase(), book)) {
            state.SkipWithError("the built KINHDICH.GDB was not found; set QO_BIN_DIR");
            return;
        }
        QFile::setPermissions(book, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    addPersons(filled, 100000);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(BookCheck::PasswordVariable), TIchingDM::databasePassword());
    std::vector<double> builtTimes, filledTimes;
    for (auto _ : state) {
        builtTimes.push_back(checkTime(built, environment));
        filledTimes.push_back(checkTime(filled, environment));
        if (builtTimes.back() < 0 || filledTimes.back() < 0) {
            state.SkipWithError("the check refused a book");
            return;
        }
        state.SetIterationTime(builtTimes.back() / 1000);
    }
    report(state, "built_book", builtTimes);
    report(state, "with_100000_persons", filledTimes);
    state.counters["built_book_megabytes"] = double(QFileInfo(built).size()) / (1 << 20);
    state.counters["with_100000_persons_megabytes"] = double(QFileInfo(filled).size()) / (1 << 20);
}
BENCHMARK(CheckOfTheBook)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(25);

BENCHMARK_CAPTURE(StartToFirstPaint, first_start, Session::First)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(25);
BENCHMARK_CAPTURE(StartToFirstPaint, later_start, Session::Later)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(25);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--program") == 0)
        return runProgram(argc, argv, argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "--empty-window") == 0)
        return runEmptyWindow(argc, argv);
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the user's own settings are never read
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
