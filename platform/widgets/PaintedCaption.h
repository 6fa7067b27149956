#pragma once
// A caption bar painted at the top of a window whose frame has no title bar (FrameHints.h): the
// window's title in bold white on a blue gradient, and at its right end the window's own glyph
// buttons, then the border icons the window has, no more. Dragging it moves the window, as a title
// bar would; where the window can be maximised a double click maximises or restores it; a right
// click opens the window's system menu.
#include <QLabel>

class QHBoxLayout;
class QIcon;
class QToolButton;

class PaintedCaption : public QLabel
{
    Q_OBJECT
public:
    enum Button { NoButton = 0, MaximiseButton = 1, CloseButton = 2, MinimiseButton = 4 };
    Q_DECLARE_FLAGS(Buttons, Button)

    // A tool window's bar is thinner, its title in a smaller font.
    enum class Bar { Normal, Thin };

    // Shows the title of `window`, and follows it when it changes; the window's maker places it.
    explicit PaintedCaption(QWidget* window, Buttons buttons = NoButton, Bar bar = Bar::Normal);

    // Gives `window` a frame without the window manager's title bar and a caption across its top,
    // above whatever the window lays out, with the border icons `buttons`; the window can be
    // resized by its border or not. The caller sizes the window with the caption's height added to
    // its client area.
    enum class Border { Fixed, Resizable };
    static PaintedCaption* acrossTheTop(QWidget* window, Buttons buttons, Border border, Bar bar = Bar::Normal);

    Buttons buttons() const { return m_buttons; }

    // Adds a glyph button of the window's own left of the border icons, after those added before.
    QToolButton* addButton(const QIcon& glyph, const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void toggleMaximised();
    void showWindowState();

    Buttons m_buttons;
    bool m_acrossTheTop = false;
    QHBoxLayout* m_row = nullptr; // stretch, the window's own buttons, the border icons
    int m_ownButtons = 0;
    QToolButton* m_maximise = nullptr;
    QToolButton* m_close = nullptr;
    QPoint m_grab; // where the window was held, from its top left; null when not dragged
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PaintedCaption::Buttons)
