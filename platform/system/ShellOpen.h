#pragma once
// Hands documents, programs and web addresses to the desktop, as a shell's "open" does: documents
// go to the user's viewer, programs are started on their own, addresses go to the browser. A file
// that does not exist is not handed on, so no error window of another program pops up.
#include <QString>
#include <functional>

class ShellOpen
{
public:
    enum class Kind { Document, Program, Address };
    enum class ShowMode { Normal, Maximized };

    struct Request
    {
        Kind kind;
        QString target; // a file path or an address
        ShowMode mode;
    };

    static bool openDocument(const QString& path, ShowMode mode = ShowMode::Normal);
    // Starts a program detached. Linux has no show mode to hand a new process, so the mode travels
    // in the child's environment as QO_SHOW_MODE=maximized, which our own programs honour.
    static bool startProgram(const QString& path, ShowMode mode);
    // An address without a scheme is a web address (http).
    static bool openAddress(const QString& address, ShowMode mode = ShowMode::Normal);

    // Tests route every request here instead of to the desktop; an empty handler restores it.
    using Handler = std::function<bool(const Request&)>;
    static void setHandler(Handler handler);
};
