// The about window: its picture and frame, and what each click area hands to the desktop.
#include "Giothieu.h"
#include "ReadingFixture.h"

#include "MakerAddress.h"
#include "ShellOpen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>

namespace {

// Sends a left press and release straight to the child under the point, or to the window when
// there is none, with the point mapped into that widget's coordinates. The button state is
// LeftButton on press and NoButton on release.
void clickAt(QWidget* window, const QPoint& point)
{
    QWidget* target = window->childAt(point);
    if (!target)
        target = window;
    const QPointF local = target->mapFrom(window, QPointF(point));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

class AboutWindowTest : public ::testing::Test
{
protected:
    // The recording handler is set before the window exists, so every hand-off from the window is
    // captured instead of opened.
    void SetUp() override
    {
        ShellOpen::setHandler([this](const ShellOpen::Request& request) {
            requests.append(request);
            return true;
        });
        window = std::make_unique<TfrmGioithieu>();
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        // The window goes before the handler is cleared, so nothing it does while closing reaches
        // the desktop.
        ShellOpen::setHandler({});
    }

    QList<ShellOpen::Request> requests;
    std::unique_ptr<TfrmGioithieu> window;
};

TEST_F(AboutWindowTest, IsABorderlessPictureWithTheVersionDigit)
{
    TfrmGioithieu& w = *window;
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(w.size(), QSize(402, 253));
    // The 401 by 251 picture inside the 402 by 253 window leaves a strip of the window's colour,
    // which is checked at two opposite corners below.
    EXPECT_EQ(TfrmGioithieu::DrawAboutPicture().size(), QSize(401, 251));
    EXPECT_EQ(w.ElLabel1->text(), QStringLiteral("2"));
    EXPECT_EQ(w.ElLabel1->geometry(), QRect(134, 139, 6, 14));
    const QImage shown = w.grab().toImage();
    // The window's own colour (red 20, green 101, blue 252) frames the picture.
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(20, 101, 252));
    EXPECT_EQ(shown.pixelColor(401, 252), QColor(20, 101, 252));
    // The digit label sits on the picture's light ground, so it reads as part of the version line.
    EXPECT_EQ(shown.pixelColor(134, 139), QColor(0xF0, 0xF4, 0xF7));
}

TEST_F(AboutWindowTest, ClickAreasHandTheMakersAddressesToTheDesktop)
{
    const struct
    {
        QPoint at;
        ShellOpen::Kind kind;
        QString target;
    } cases[] = {
        {{140, 165}, ShellOpen::Kind::Address, QStringLiteral("mailto:lienhe@velmoria.example")},
        {{140, 182}, ShellOpen::Kind::Address, QStringLiteral("http://www.velmoria.example")},
    };
    for (const auto& c : cases) {
        requests.clear();
        clickAt(window.get(), c.at);
        // Each click must give exactly one request; on failure, the point is printed to show which
        // area misfired.
        ASSERT_EQ(requests.size(), 1) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(requests.first().kind, c.kind);
        EXPECT_EQ(requests.first().target, c.target);
        EXPECT_EQ(requests.first().mode, ShellOpen::ShowMode::Normal);
        // A click on an address area leaves the window open.
        EXPECT_TRUE(window->isVisible());
    }
}

// The about document is found beside the program, not in the current folder.
TEST_F(AboutWindowTest, InformationSignAndCalligraphyOpenTheAboutDocumentBesideTheProgram)
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("VELMORIAAbout.pdf"));
    // The document is made only when absent and removed only in that case, so a real file beside
    // the program is left alone.
    const bool made = !QFile::exists(beside);
    if (made) {
        QFile file(beside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    // With an empty temporary folder as the current folder, a lookup relative to the current
    // folder would not find the document.
    QDir::setCurrent(elsewhere.path());
    for (const QPoint at : {QPoint(382, 232), QPoint(320, 120)}) {
        requests.clear();
        clickAt(window.get(), at);
        ASSERT_EQ(requests.size(), 1) << at.x() << "," << at.y();
        EXPECT_EQ(requests.first().kind, ShellOpen::Kind::Document);
        // Canonical paths are compared so that two spellings of the same file still match.
        EXPECT_EQ(QFileInfo(requests.first().target).canonicalFilePath(), QFileInfo(beside).canonicalFilePath());
    }
    // The current folder belongs to the whole process, so it is restored for later tests.
    QDir::setCurrent(before);
    if (made)
        QFile::remove(beside);
}

TEST_F(AboutWindowTest, AClickElsewhereOnThePictureClosesIt)
{
    // This point lies on the picture outside every click area.
    clickAt(window.get(), QPoint(40, 60));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(requests.isEmpty());
}

TEST(AboutWindowAddressTest, OnlyWebAndMailAddressesAreEverOpened)
{
    const struct
    {
        const char* given;
        const char* opened; // empty: never opened
    } cases[] = {
        {"www.velmoria.example", "http://www.velmoria.example"},
        {"https://velmoria.example/gioi-thieu", "https://velmoria.example/gioi-thieu"},
        {"mailto:lienhe@velmoria.example", "mailto:lienhe@velmoria.example"},
        {"file:///etc/passwd", ""},
        {"/etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"", ""},
    };
    // SafeAddress returns an empty address for anything but web and mail addresses, and a bare www
    // name gains the http scheme.
    for (const auto& c : cases)
        EXPECT_EQ(TfrmGioithieu::SafeAddress(QString::fromLatin1(c.given)).toString(), QString::fromLatin1(c.opened)) << c.given;
}

} // namespace
