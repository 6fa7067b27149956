// The files that lie beside the program: the two documents the build writes and the introduction
// program.
#include "IntroApplication.h"
#include "IntroPage.h"
#include "IntroWindow.h"
#include "MonthView.h"
#include "PlannerItem.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Joins the name to the folder in QO_BIN_DIR. If that variable is unset, QDir of an empty string
// is the current directory, so the file is looked for there.
QString besideProgram(const char* name)
{
    return QDir(qEnvironmentVariable("QO_BIN_DIR")).filePath(QString::fromLatin1(name));
}

// The introduction's pages, as its program reads them.
QList<IntroPage> introPages()
{
    QFile source(QStringLiteral(QO_INTRO_DIR "/pages.md"));
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void. If the open fails, readAll gives an empty array and parse receives an empty string.
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    return IntroPage::parse(QString::fromUtf8(source.readAll()));
}

TEST(CompanionFiles, DocumentsAreWholePdfFilesWithTheirPages)
{
    // Each document is paired with the fewest pages it may have.
    const struct { const char* name; int minimumPages; } documents[] = {{"VELMORIAHelp.pdf", 5}, {"VELMORIAAbout.pdf", 1}};
    for (const auto& document : documents) {
        QFile file(besideProgram(document.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << document.name;
        const QByteArray content = file.readAll();
        EXPECT_TRUE(content.startsWith("%PDF-")) << document.name;
        // Trimmed first, so whitespace after the %%EOF trailer is still accepted.
        EXPECT_TRUE(content.trimmed().endsWith("%%EOF")) << document.name;
        // fromLatin1 maps every byte to one character, so binary streams in the file never break
        // decoding. Only the first "/Count N" found anywhere in the bytes is read.
        const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("/Count (\\d+)")).match(QString::fromLatin1(content));
        ASSERT_TRUE(pages.hasMatch()) << document.name;
        EXPECT_GE(pages.captured(1).toInt(), document.minimumPages) << document.name;
        EXPECT_TRUE(content.contains("/Title")) << document.name;
    }
}

TEST(CompanionFiles, IntroductionProgramStartsAndStaysUp)
{
    const QString program = besideProgram("QUAVELIntro.exe");
    ASSERT_TRUE(QFileInfo(program).isExecutable());
    QProcess intro;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program start without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QO_SHOW_MODE"), QStringLiteral("maximized"));
    intro.setProcessEnvironment(environment);
    intro.start(program, {});
    ASSERT_TRUE(intro.waitForStarted(5000));
    // waitForFinished returns false while the process is still running when 1500 ms run out. If it
    // ended sooner, its standard error is printed with the failure.
    EXPECT_FALSE(intro.waitForFinished(1500)) << "it ended by itself: " << intro.readAllStandardError().toStdString();
    // The child is killed and reaped, so it is gone before the QProcess goes out of scope.
    intro.kill();
    intro.waitForFinished(5000);
}

// On an English system the introduction's calendar still names the month in Vietnamese.
TEST(CompanionFiles, IntroductionSpeaksVietnameseOnAnEnglishSystem)
{
    const QLocale before;
    // English is the default only while the window is built. The previous default is restored
    // before any assertion, so a failing check cannot leave it changed for later tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    PrepareIntroApplication(*qApp);
    const IntroWindow window(introPages());
    QLocale::setDefault(before);
    const QList<MonthView*> calendars = window.findChildren<MonthView*>();
    ASSERT_EQ(calendars.size(), 1);
    // Index 11 is the twelfth month. value() returns an empty string for a shorter list, so a
    // short list fails the comparison instead of reading out of range.
    EXPECT_EQ(calendars.first()->monthNames().value(11), QStringLiteral(u"Tháng 12"));
}

// Whether on a small screen (1024 by 768) or at the window's own size (1000 by 680), the
// introduction's calendar shows every day's trigram, can-chi and lunar day whole.
TEST(CompanionFiles, IntroductionCalendarShowsEveryDayWhole)
{
    IntroWindow window(introPages());
    const QList<MonthView*> calendars = window.findChildren<MonthView*>();
    ASSERT_EQ(calendars.size(), 1);
    const MonthView& calendar = *calendars.first();
    for (const QSize size : {QSize(1024, 768), QSize(1000, 680)}) {
        window.resize(size);
        window.show();
        window.showPage(1);
        // Lets the resize, show and page change settle before any item geometry is read.
        QCoreApplication::processEvents();
        const QFontMetrics metrics(calendar.itemFont());
        int checked = 0;
        for (int day = 0; day < MonthView::ShownDays; ++day) {
            for (const PlannerItem* item : calendar.itemsOn(calendar.firstShownDate().addDays(day))) {
                const QRect room = calendar.itemRect(item);
                // The trigram's picture, as high as the room, stands left of the text.
                const int textRoom = room.width() - 4 - std::min(24, room.height() - 2) - 1;
                // CRLF comes first in the alternation, so it counts as one break, not two.
                for (const QString& line : item->text().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
                    EXPECT_LE(metrics.horizontalAdvance(line), textRoom) << qPrintable(line) << " at " << size.width();
                    ++checked;
                }
            }
        }
        // The total of text lines checked must equal three per shown day. A day with fewer items
        // or lines lowers the count.
        EXPECT_EQ(checked, MonthView::ShownDays * 3);
    }
}

} // namespace
