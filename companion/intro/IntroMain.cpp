// The introduction program that lies beside QUAVEL ORVEN: a few pages presenting its features.
// It comes up maximised when started so (QO_SHOW_MODE=maximized), else at a comfortable size.
#include "IntroApplication.h"
#include "IntroPage.h"
#include "IntroWindow.h"

#include <QApplication>
#include <QFile>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    PrepareIntroApplication(application);

    QFile source(QStringLiteral(":/intro/pages.md"));
    source.open(QIODevice::ReadOnly);
    IntroWindow window(IntroPage::parse(QString::fromUtf8(source.readAll())));
    window.resize(1000, 680);
    if (qEnvironmentVariable("QO_SHOW_MODE") == QLatin1String("maximized"))
        window.showMaximized();
    else
        window.show();
    return application.exec();
}
