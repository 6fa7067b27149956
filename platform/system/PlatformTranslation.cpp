#include "PlatformTranslation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

QTranslator* InstallPlatformTranslation()
{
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
