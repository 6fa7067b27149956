#pragma once
// The desktop's plain message box: a text, an icon and push buttons under the window's title. Its
// frame has the close box only, as the desktop's own message boxes have; since some window managers
// add a minimise and a maximise box to any title bar (FrameHints.h), it paints its own caption bar.
#include <QMessageBox>

class PlainMessageBox : public QMessageBox
{
public:
    PlainMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons = NoButton,
                    QWidget* owner = nullptr);

    // A box with the critical icon and one "OK" push button, run modally.
    static void showCritical(QWidget* owner, const QString& title, const QString& text);
};
