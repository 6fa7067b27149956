// The files that lie beside the program: the two documents the build writes and the introduction
// program.
#include "IntroApplication.h"
#include "IntroPage.h"
#include "IntroWindow.h"
#include "MonthView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString besideProgram(const char* name)
{
    return QDir(qEnvironmentVariable("QO_BIN_DIR")).filePath(QString::fromLatin1(name));
}

TEST(CompanionFiles, DocumentsAreWholePdfFilesWithTheirPages)
{
    const struct { const char* name; int minimumPages; } documents[] = {{"VELMORIAHelp.pdf", 5}, {"VELMORIAAbout.pdf", 1}};
    for (const auto& document : documents) {
        QFile file(besideProgram(document.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << document.name;
        const QByteArray content = file.readAll();
        EXPECT_TRUE(content.startsWith("%PDF-")) << document.name;
        EXPECT_TRUE(content.trimmed().endsWith("%%EOF")) << document.name;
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
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QO_SHOW_MODE"), QStringLiteral("maximized"));
    intro.setProcessEnvironment(environment);
    intro.start(program, {});
    ASSERT_TRUE(intro.waitForStarted(5000));
    EXPECT_FALSE(intro.waitForFinished(1500)) << "it ended by itself: " << intro.readAllStandardError().toStdString();
    intro.kill();
    intro.waitForFinished(5000);
}

// On an English system the introduction's calendar still names the month in Vietnamese.
TEST(CompanionFiles, IntroductionSpeaksVietnameseOnAnEnglishSystem)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    PrepareIntroApplication(*qApp);
    QFile source(QStringLiteral(QO_INTRO_DIR "/pages.md"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const IntroWindow window(IntroPage::parse(QString::fromUtf8(source.readAll())));
    QLocale::setDefault(before);
    const QList<MonthView*> calendars = window.findChildren<MonthView*>();
    ASSERT_EQ(calendars.size(), 1);
    EXPECT_EQ(calendars.first()->monthNames().value(11), QStringLiteral(u"Tháng 12"));
}

} // namespace
