#pragma once
// A program run beside this one and waited for with a deadline: started at once (also before the
// application object exists, so that it runs while this program starts) and waited for later. One
// that has not ended by its deadline, or that is still running when the object goes, is killed.
// Its standard output and error are this program's.
#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

#include <functional>

class BoundedProcess
{
public:
    BoundedProcess() = default;
    ~BoundedProcess();
    BoundedProcess(const BoundedProcess&) = delete;
    BoundedProcess& operator=(const BoundedProcess&) = delete;

    // Starts `program` with `arguments` and this program's environment plus `environment`
    // ("NAME=value" entries). False when it could not be started.
    bool start(const QString& program, const QStringList& arguments, const QStringList& environment = {});

    enum class Outcome { Succeeded, Failed, TimedOut, Stopped };
    // Waits until the process ends or `deadline` passes (it is then killed: TimedOut), giving up
    // early when `stop` says so (killed too: Stopped). Succeeded when it exited with status 0;
    // Failed for any other end, and when it was never started.
    Outcome wait(const QDeadlineTimer& deadline, const std::function<bool()>& stop = {});

private:
    void killAndReap();

    qint64 m_pid = -1;
    int m_exitFd = -1; // readable once the process has ended, where the system offers one
};
