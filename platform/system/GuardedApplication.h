#pragma once
// The application object with the program's one catching point: whatever a command throws while an
// event is delivered is shown in a message box with its own text, and the program goes on.
#include <QApplication>
#include <functional>

class GuardedApplication : public QApplication
{
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs `deliver`; what it throws is shown, in the platform's words, and gives false.
    static bool guarded(const std::function<bool()>& deliver);

    // The caption of the error box: the program's title.
    static void setErrorTitle(const QString& title);

    // What shows the error box, owned by `owner` (may be null); a plain critical box by default.
    using ErrorBox = void (*)(QWidget* owner, const QString& title, const QString& message);
    static void setErrorBox(ErrorBox show);
};
