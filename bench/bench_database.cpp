// What the database adds to start-up. The measured time runs from starting a process to the
// moment its connection to a copy of the built KINHDICH.GDB is open, seen from outside (so loading
// the program, Qt and the embedded engine counts); the counters give the part after main() began
// and the first shared query that follows.
//
//   bench_database [--benchmark_...]     needs QO_BIN_DIR (the build's bin folder) or runs beside it
#include "frmDMIChing.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

QString builtDatabase()
{
    const QString bin = qEnvironmentVariableIsSet("QO_BIN_DIR") ? qEnvironmentVariable("QO_BIN_DIR")
                                                                 : QCoreApplication::applicationDirPath();
    return QDir(bin).filePath(QStringLiteral("KINHDICH.GDB"));
}

// The measured process: a GUI application, the data module on `folder`, one shared query.
int openOnce(int argc, char** argv, const char* folder)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    TIchingDM dm(nullptr, QString::fromLocal8Bit(folder));
    if (!dm.ConnectionDB->isConnected())
        return 1;
    std::printf("connected %lld\n", sinceMain.nsecsElapsed());
    std::fflush(stdout);
    dm.qryQueChuMaiHoa->setParam(QStringLiteral("THUONG_QUAI"), 6);
    dm.qryQueChuMaiHoa->setParam(QStringLiteral("HA_QUAI"), 6);
    dm.qryQueChuMaiHoa->open();
    std::printf("queried %lld\n", sinceMain.nsecsElapsed());
    std::fflush(stdout);
    return dm.qryQueChuMaiHoa->recordCount() == 1 ? 0 : 1;
}

void StartToOpenConnection(benchmark::State& state)
{
    QTemporaryDir folder;
    if (!QFile::copy(builtDatabase(), QDir(folder.path()).filePath(QStringLiteral("KINHDICH.GDB")))) {
        state.SkipWithError("the built KINHDICH.GDB was not found; set QO_BIN_DIR");
        return;
    }
    double inMain = 0, query = 0;
    for (auto _ : state) {
        QProcess child;
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open-once"), folder.path()});
        // The first line comes the moment the connection is open.
        QByteArray output;
        while (!output.contains('\n') && child.waitForReadyRead(30000))
            output += child.readAllStandardOutput();
        const qint64 toConnection = clock.nsecsElapsed();
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            state.SkipWithError("the measured process failed");
            return;
        }
        output += child.readAllStandardOutput();
        const QList<QByteArray> lines = output.trimmed().split('\n');
        const double connected = lines.value(0).split(' ').value(1).toDouble() / 1e9;
        const double queried = lines.value(1).split(' ').value(1).toDouble() / 1e9;
        inMain += connected;
        query += queried - connected;
        state.SetIterationTime(double(toConnection) / 1e9);
    }
    state.counters["connect_in_main_ms"] = benchmark::Counter(inMain * 1000 / double(state.iterations()));
    state.counters["first_query_ms"] = benchmark::Counter(query * 1000 / double(state.iterations()));
}
BENCHMARK(StartToOpenConnection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--open-once") == 0)
        return openOnce(argc, argv, argv[2]);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
