#pragma once
// The hour-glass while a command works: shown for the guard's lifetime and taken away however the
// scope ends, by return or by exception, so no command can leave it behind.
#include <QCursor>
#include <QGuiApplication>

class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { release(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // Takes the hour-glass away early (before a message box, say); the destructor then does nothing.
    void release()
    {
        if (m_held) {
            m_held = false;
            QGuiApplication::restoreOverrideCursor();
        }
    }

private:
    bool m_held = true;
};
