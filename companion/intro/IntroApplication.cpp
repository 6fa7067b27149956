/*
 * Gives the application its internal name, displayed name and window icon, then installs the
 * platform translation, all before any window exists.
 */
#include "IntroApplication.h"

#include "PlatformTranslation.h"

#include <QApplication>
#include <QIcon>

void PrepareIntroApplication(QApplication& application)
{
    application.setApplicationName(QStringLiteral("QUAVELIntro"));
    application.setApplicationDisplayName(QStringLiteral("QUAVEL ORVEN 2.0"));
    application.setWindowIcon(QIcon(QStringLiteral(":/intro/icon.svg")));
    InstallPlatformTranslation();
}
