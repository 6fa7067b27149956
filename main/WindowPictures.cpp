#include "WindowPictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

namespace {

const int IconSizes[] = {16, 22, 24, 32, 48, 64, 128};

QString picturePath(const QString& name)
{
    return QStringLiteral(":/main/%1.png").arg(name);
}

QString iconPath(int size)
{
    return QStringLiteral(":/main/quavel-orven-%1.png").arg(size);
}

// QIcon reads a picture's @2x drawing where the screen has twice the pixels or more.
bool highDensity()
{
    return qRound(qApp->devicePixelRatio()) >= 2;
}

void addDecoded(QIcon& icon, const QString& path)
{
    const QImage image(path);
    if (!image.isNull())
        icon.addPixmap(QPixmap::fromImage(image));
}

} // namespace

namespace WindowPictures {

QIcon picture(const char* name)
{
    QIcon icon;
    addDecoded(icon, picturePath(QLatin1String(name)));
    if (highDensity())
        addDecoded(icon, picturePath(QLatin1String(name) + QLatin1String("@2x")));
    return icon;
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : IconSizes)
        addDecoded(icon, iconPath(size));
    return icon;
}

} // namespace WindowPictures
