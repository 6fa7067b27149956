// The window's pictures are the ones QIcon reads from the resources.
#include "WindowPictures.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Compares two icons by their list of sizes and, at each size, by the rendered image.
void expectSameIcon(const QIcon& icon, const QIcon& reference)
{
    // An empty reference would make the loop check nothing, so any icon would pass.
    ASSERT_FALSE(reference.availableSizes().isEmpty());
    EXPECT_EQ(icon.availableSizes(), reference.availableSizes());
    for (const QSize& size : reference.availableSizes()) {
        SCOPED_TRACE(size.width());
        const QImage expected = reference.pixmap(size).toImage();
        // Guards against two null images comparing equal when a resource is missing.
        EXPECT_FALSE(expected.isNull());
        EXPECT_EQ(icon.pixmap(size).toImage(), expected);
    }
}

TEST(WindowPictures, AreTheResourcesPictures)
{
    for (const char* name : {"hide", "calendar", "maihoa", "battu", "donque", "hocdich", "hoi", "gioithieu", "thoat",
                             "logo", "now", "open", "save"}) {
        SCOPED_TRACE(name);
        expectSameIcon(WindowPictures::picture(name), QIcon(QStringLiteral(":/main/%1.png").arg(QLatin1String(name))));
    }
    // The program icon is built from seven files, each registered at its own square size so
    // availableSizes lists all seven.
    QIcon emblem;
    for (int size : {16, 22, 24, 32, 48, 64, 128})
        emblem.addFile(QStringLiteral(":/main/quavel-orven-%1.png").arg(size), QSize(size, size));
    expectSameIcon(WindowPictures::programIcon(), emblem);
}

} // namespace
