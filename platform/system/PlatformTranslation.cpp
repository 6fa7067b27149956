#include "PlatformTranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

QTranslator* InstallPlatformTranslation()
{
    // Names of months and days, and numbers, in Qt's own widgets (the calendar pop-up of a date
    // box, the margins of page set-up) as a Vietnamese system writes them.
    QLocale::setDefault(QLocale(QLocale::Vietnamese, QLocale::Vietnam));
    static QPointer<QTranslator> installed;
    if (installed)
        return installed;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/translations/qt_vi.qm"))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return translator;
}
