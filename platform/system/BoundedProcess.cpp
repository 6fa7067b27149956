/*
 * Runs a child process through posix_spawn and waits for it in a loop. start spawns it and, where
 * the system offers pidfd_open, keeps a descriptor that becomes readable when the child ends. wait
 * reaps with WNOHANG, checking the stop callback and the deadline between short polls or sleeps.
 * killAndReap sends SIGKILL and reaps. The pid and descriptor are shared by all three and reset to
 * -1 after each reap, so start, wait and the destructor leave no unreaped child or open descriptor
 * behind.
 */
#include "BoundedProcess.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

BoundedProcess::~BoundedProcess()
{
    killAndReap();
}

bool BoundedProcess::start(const QString& program, const QStringList& arguments, const QStringList& environment)
{
    // A child still running from an earlier start is killed and reaped first, so only one child is
    // ever tracked.
    killAndReap();
    std::vector<QByteArray> storage;
    storage.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    // argv and envp both point into one storage vector: entries before argumentCount are the
    // program and its arguments, the rest are the environment. The pointers are taken only after
    // every push, so no reallocation leaves them dangling.
    const std::size_t argumentCount = storage.size();
    for (char** variable = environ; *variable; ++variable)
        storage.emplace_back(*variable);
    // The extra entries come after the inherited ones, so a name present in both appears twice in
    // envp.
    for (const QString& variable : environment)
        storage.push_back(variable.toLocal8Bit());
    std::vector<char*> argv;
    std::vector<char*> envp;
    for (std::size_t i = 0; i < storage.size(); ++i)
        (i < argumentCount ? argv : envp).push_back(storage[i].data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    // The child starts with no signal held back and the usual handling of the signals that end
    // it, whatever this program has set up for itself.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : {SIGTERM, SIGINT, SIGPIPE, SIGHUP})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so program must be a path; a nonzero result means it
    // failed and m_pid stays -1.
    const int failed = ::posix_spawn(&pid, argv[0], nullptr, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    if (failed != 0)
        return false;
    m_pid = pid;
#ifdef SYS_pidfd_open
    // pidfd_open gives -1 where it fails, and wait then falls back to sleeping.
    m_exitFd = int(::syscall(SYS_pidfd_open, pid, 0));
#endif
    return true;
}

BoundedProcess::Outcome BoundedProcess::wait(const QDeadlineTimer& deadline, const std::function<bool()>& stop)
{
    if (m_pid <= 0)
        return Outcome::Failed;
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(pid_t(m_pid), &status, WNOHANG);
        // Either the child was reaped here, or waitpid failed for a reason other than an
        // interrupting signal, such as there being no such child; both cases end the tracking.
        if (ended == pid_t(m_pid) || (ended < 0 && errno != EINTR)) {
            m_pid = -1;
            if (m_exitFd >= 0)
                ::close(m_exitFd);
            m_exitFd = -1;
            // Only a normal exit with status 0 is Succeeded; death by a signal or a waitpid error
            // is Failed.
            return ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome::Succeeded : Outcome::Failed;
        }
        if (stop && stop()) {
            killAndReap();
            return Outcome::Stopped;
        }
        if (deadline.hasExpired()) {
            killAndReap();
            return Outcome::TimedOut;
        }
        // Woken when the process ends; in short steps all the same, so that `stop` is heard.
        const qint64 longest = m_exitFd >= 0 ? 20 : 2;
        // Example: with 7 ms left and a pidfd, the step is min(7, 20) = 7 ms; without a pidfd it
        // is at most 2 ms.
        const int step = int(deadline.isForever() ? longest : std::min(deadline.remainingTime(), longest));
        if (m_exitFd >= 0) {
            pollfd exit = {m_exitFd, POLLIN, 0};
            ::poll(&exit, 1, step);
        } else {
            ::usleep(useconds_t(step) * 1000);
        }
    }
}

void BoundedProcess::killAndReap()
{
    if (m_pid > 0) {
        ::kill(pid_t(m_pid), SIGKILL);
        // SIGKILL cannot be caught, so the blocking waitpid returns once the child has died; it is
        // retried only when a signal interrupts it.
        while (::waitpid(pid_t(m_pid), nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    m_pid = -1;
    if (m_exitFd >= 0)
        ::close(m_exitFd);
    m_exitFd = -1;
}
