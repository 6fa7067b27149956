#pragma once
// A FIFO in place of a file the program reads: opening it for reading waits for a writer, for
// good. The FIFO made here frees whoever waits on it after a few seconds, so that a test of a
// program that blocks there ends, and says whether it had to.
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class StuckReader
{
public:
    explicit StuckReader(const QString& path) : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        m_watch = std::thread([this] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!m_done && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // From then on every reader is freed: a writer that opens succeeds only while a reader
            // has the FIFO open, and closing gives that reader the end of the file.
            for (; !m_done; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_freed = true;
                    ::close(fd);
                }
            }
        });
    }
    ~StuckReader()
    {
        m_done = true;
        if (m_watch.joinable())
            m_watch.join();
        ::unlink(m_path.constData());
    }
    StuckReader(const StuckReader&) = delete;
    StuckReader& operator=(const StuckReader&) = delete;

    bool made() const { return m_made; }
    // Whether a reader was found waiting on the FIFO and had to be freed.
    bool freed()
    {
        m_done = true;
        if (m_watch.joinable())
            m_watch.join();
        return m_freed;
    }

private:
    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_freed{false};
    std::thread m_watch;
};
