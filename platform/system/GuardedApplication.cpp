/*
 * Every event delivery of the application passes through guarded, which turns a thrown exception
 * into an error box and a false result. The caption and the function that shows the box are
 * file-wide state set through the static setters; with no caption set, the application name is
 * used.
 */
#include "GuardedApplication.h"

#include <QMessageBox>
#include <exception>

namespace {

QString& errorTitle()
{
    static QString title;
    return title;
}

void showCriticalBox(QWidget* owner, const QString& title, const QString& message)
{
    QMessageBox::critical(owner, title, message);
}

GuardedApplication::ErrorBox errorBox = &showCriticalBox;

void showError(const QString& message)
{
    // One box at a time: an error raised while the box is up is not stacked on it.
    static bool showing = false;
    // Without this flag, an exception thrown by an event delivered while the modal box runs its
    // own loop would open a second box on top of it.
    if (showing)
        return;
    showing = true;
    errorBox(QApplication::activeWindow(), errorTitle().isEmpty() ? QApplication::applicationName() : errorTitle(), message);
    showing = false;
}

} // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void GuardedApplication::setErrorTitle(const QString& title)
{
    errorTitle() = title;
}

void GuardedApplication::setErrorBox(ErrorBox show)
{
    // A null function restores the critical box, so errorBox is never null when showError calls
    // it.
    errorBox = show ? show : &showCriticalBox;
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    return guarded([&] { return QApplication::notify(receiver, event); });
}

bool GuardedApplication::guarded(const std::function<bool()>& deliver)
{
    try {
        return deliver();
    } catch (const std::exception& error) {
        showError(QString::fromUtf8(error.what()));
    } catch (...) {
        showError(QStringLiteral(u"Đã xảy ra một lỗi không rõ nguyên nhân."));
    }
    // Both catch branches end here, so the event counts as not handled.
    return false;
}
