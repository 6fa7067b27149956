#include "WindowPictures.h"

#include "WarmUp.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

const int IconSizes[] = {16, 22, 24, 32, 48, 64, 128};
// In the order the window's building asks for them.
const char* const OpeningPictures[] = {"hide", "calendar", "maihoa", "battu", "donque", "hocdich", "hoi", "gioithieu",
                                       "thoat", "logo"};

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

std::mutex aheadLock;
std::map<QString, std::shared_future<QImage>> ahead; // by resource path, each taken once

QImage decoded(const QString& path)
{
    std::shared_future<QImage> image;
    {
        const std::lock_guard<std::mutex> lock(aheadLock);
        const auto found = ahead.find(path);
        if (found != ahead.end()) {
            image = found->second;
            ahead.erase(found);
        }
    }
    if (image.valid()) {
        try {
            return image.get();
        } catch (const std::future_error&) {
            // The decoding thread never ran: decoded here instead.
        }
    }
    return QImage(path);
}

void addDecoded(QIcon& icon, const QString& path)
{
    const QImage image = decoded(path);
    if (!image.isNull())
        icon.addPixmap(QPixmap::fromImage(image));
}

} // namespace

namespace WindowPictures {

void decodeAhead()
{
    QStringList paths;
    for (int size : IconSizes)
        paths << iconPath(size);
    for (const char* name : OpeningPictures) {
        paths << picturePath(QLatin1String(name));
        if (highDensity())
            paths << picturePath(QLatin1String(name) + QLatin1String("@2x"));
    }
    auto jobs = std::make_shared<std::vector<std::pair<QString, std::promise<QImage>>>>();
    {
        const std::lock_guard<std::mutex> lock(aheadLock);
        for (const QString& path : paths) {
            jobs->emplace_back(path, std::promise<QImage>());
            ahead[path] = jobs->back().second.get_future().share();
        }
    }
    StartWarmUp([jobs] {
        for (auto& [path, image] : *jobs)
            image.set_value(QImage(path));
    });
}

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
