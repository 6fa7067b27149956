#pragma once
// The application object with the program's one catching point: whatever a command throws while an
// event is delivered is shown in a message box with its own text, and the program goes on.
#include <QApplication>

class GuardedApplication : public QApplication
{
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows what went wrong, in the platform's words; used by the catching point.
    static void showError(const QString& message);
};
