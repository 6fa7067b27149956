/*
 * Installs, per window, an event filter that writes Motif window manager hints to the native X11
 * window each time it is shown. The hints give a border as the only decoration and allow moving
 * plus the functions set in FrameFunctions. Built without X11 support the filter does nothing, and
 * at run time a missing X11 connection leaves the window as Qt made it.
 */
#include "FrameHints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb) && defined(QO_HAS_XCB)
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#define QO_FRAME_HINTS_X11 1
#endif

namespace {

#ifdef QO_FRAME_HINTS_X11
// The Motif window manager hints, as window managers still read them.
struct MotifHints
{
    // Five 32-bit fields, matching the count of 5 and format 32 passed to xcb_change_property.
    std::uint32_t flags, functions, decorations;
    std::int32_t inputMode;
    std::uint32_t status;
};
constexpr std::uint32_t FunctionsGiven = 1u << 0;
constexpr std::uint32_t DecorationsGiven = 1u << 1;
constexpr std::uint32_t ResizeFunction = 1u << 1;
constexpr std::uint32_t MoveFunction = 1u << 2;
constexpr std::uint32_t MinimiseFunction = 1u << 3;
constexpr std::uint32_t MaximiseFunction = 1u << 4;
constexpr std::uint32_t CloseFunction = 1u << 5;
constexpr std::uint32_t BorderDecoration = 1u << 1;

void writeHints(QWidget* window, FrameFunctions allowed)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Under a platform plugin other than X11 there is no such interface, so nothing is written.
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    static constexpr char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return;
    // Moving is always allowed; e.g. close alone gives MoveFunction | CloseFunction.
    const std::uint32_t functions = MoveFunction | (allowed.resize ? ResizeFunction : 0u) |
                                    (allowed.minimise ? MinimiseFunction : 0u) | (allowed.maximise ? MaximiseFunction : 0u) |
                                    (allowed.close ? CloseFunction : 0u);
    // Decorations name only the border, so the window manager draws no title bar or border icons.
    const MotifHints hints{FunctionsGiven | DecorationsGiven, functions, BorderDecoration, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom->atom, atom->atom, 32,
                        5, &hints);
    xcb_flush(connection);
    // xcb replies are allocated with malloc and are released with free.
    std::free(atom);
}
#endif

// Qt writes its own hints when it makes the native window; ours go after them, before the window
// is mapped.
class FrameWithoutTitleBar : public QObject
{
public:
    // The filter is a child of the window, so it goes when the window is destroyed.
    FrameWithoutTitleBar(QWidget* window, FrameFunctions functions) : QObject(window), m_functions(functions)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
#ifdef QO_FRAME_HINTS_X11
        if (event->type() == QEvent::Show && watched == parent())
            writeHints(static_cast<QWidget*>(watched), m_functions);
#else
        Q_UNUSED(watched);
        Q_UNUSED(event);
#endif
        // Returning false lets the Show event carry on to the window.
        return false;
    }

private:
    FrameFunctions m_functions;
};

} // namespace

void UseFrameWithoutTitleBar(QWidget* window, FrameFunctions functions)
{
    // The window owns the object through its parent, so no pointer is kept.
    new FrameWithoutTitleBar(window, functions);
}
