#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QPointer>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <csignal>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

namespace {

int wakeFds[2] = {-1, -1};
volatile std::sig_atomic_t requested = 0;

// Only async-signal-safe work here: the loop hears of the signal through the pipe.
void onTerminationSignal(int)
{
    requested = 1;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(wakeFds[1], &byte, 1);
}

void installHandlers()
{
    if (wakeFds[0] < 0 && ::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

void endEveryLoop()
{
    char byte;
    while (::read(wakeFds[0], &byte, 1) > 0) {
    }
    // exit() ends nested loops too (a message box's), where quit() would wait for the windows.
    QCoreApplication::exit(0);
}

} // namespace

void CatchTerminationSignals()
{
    static std::once_flag once;
    std::call_once(once, [] {
        installHandlers(); // for threads that were started before this call
        // From here on the signals are held back in this thread and in every thread it starts (the
        // database engine's among them), and one thread of ours waits for them: no handler that
        // someone else installs later ever runs for them, and none runs in the middle of a call.
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGTERM);
        sigaddset(&held, SIGINT);
        if (::pthread_sigmask(SIG_BLOCK, &held, nullptr) != 0)
            return;
        std::thread([held] {
            while (true) {
                int signal = 0;
                if (::sigwait(&held, &signal) == 0)
                    onTerminationSignal(signal);
            }
        }).detach();
    });
}

bool TerminationRequested()
{
    return requested != 0;
}

void QuitOnTerminationSignals()
{
    installHandlers();
    static QPointer<QSocketNotifier> notifier;
    if (wakeFds[0] < 0 || !QCoreApplication::instance() || notifier)
        return;
    notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, endEveryLoop);
}

void ForgetTerminationRequest()
{
    requested = 0;
    char byte;
    while (wakeFds[0] >= 0 && ::read(wakeFds[0], &byte, 1) > 0) {
    }
}
#else
void CatchTerminationSignals() {}
bool TerminationRequested() { return false; }
void QuitOnTerminationSignals() {}
void ForgetTerminationRequest() {}
#endif
