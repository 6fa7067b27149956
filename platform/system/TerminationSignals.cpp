#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QPointer>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

int wakeFds[2] = {-1, -1};  // to the event loop
int graceFds[2] = {-1, -1}; // to the watch that ends a program stuck where the loop is not reached
// Set by the handler or by the thread that waits for the signals, read by every other thread: an
// atomic, which a signal handler may set too as long as it needs no lock.
std::atomic<int> requested{0};
static_assert(std::atomic<int>::is_always_lock_free);
// Signals received, and how many of them had been acted on in an orderly way at the last
// ForgetTerminationRequest. The watch compares the two instead of noting when it read a signal: it
// may read one only after the program has already acted on it.
std::atomic<int> received{0};
std::atomic<int> actedOn{0};
// How long an orderly end may take before the process is ended where it stands.
constexpr int GraceMilliseconds = 3000;

// Only async-signal-safe work here: the loop and the watch hear of the signal through pipes.
void onTerminationSignal(int signal)
{
    // Counted before it is requested: whoever sees the request and acts on it must find it counted,
    // or the watch would take it for one never acted on and end the program later.
    ++received;
    requested = 1;
    const char byte = 1;
    [[maybe_unused]] const auto woken = ::write(wakeFds[1], &byte, 1);
    const char number = char(signal);
    [[maybe_unused]] const auto watched = ::write(graceFds[1], &number, 1);
}

// The program ends in an orderly way once its loop hears of the signal, unless it is stuck where
// the loop is not reached (inside a library call that never returns, say): a grace period without
// the end, or a second signal before it, ends the process where it stands.
void watchTheEnd()
{
    // The signals are not taken here either: handlers that others install must never run for them.
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGTERM);
    sigaddset(&held, SIGINT);
    ::pthread_sigmask(SIG_BLOCK, &held, nullptr);
    char signal = 0;
    while (true) {
        if (::read(graceFds[0], &signal, 1) != 1)
            continue;
        // Waits while a signal is not acted on: a second one, or the grace period, ends it all.
        for (int waited = 0; actedOn.load() < received.load(); waited += 100) {
            if (received.load() - actedOn.load() > 1 || waited >= GraceMilliseconds)
                ::_exit(signal != 0 ? 128 + signal : 1); // 0: an end the program began itself
            pollfd again = {graceFds[0], POLLIN, 0};
            if (::poll(&again, 1, 100) > 0) {
                [[maybe_unused]] const auto next = ::read(graceFds[0], &signal, 1);
            }
        }
    }
}

void installHandlers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0 || ::pipe2(graceFds, O_CLOEXEC) != 0)
            return;
        std::thread(watchTheEnd).detach();
    });
    if (wakeFds[0] < 0 || graceFds[0] < 0)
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

void BoundTheEnd()
{
    // An end that a signal began is bounded already, by that signal's grace period.
    if (graceFds[1] < 0 || received.load() != actedOn.load())
        return;
    // Counted as a request not yet acted on, without asking anything of the loops.
    ++received;
    const char itself = 0;
    [[maybe_unused]] const auto watched = ::write(graceFds[1], &itself, 1);
}

void ForgetTerminationRequest()
{
    requested = 0;
    actedOn = received.load();
    char byte;
    while (wakeFds[0] >= 0 && ::read(wakeFds[0], &byte, 1) > 0) {
    }
}
#else
void CatchTerminationSignals() {}
bool TerminationRequested() { return false; }
void QuitOnTerminationSignals() {}
void BoundTheEnd() {}
void ForgetTerminationRequest() {}
#endif
