// The pages of the two documents as a reader of their text sees them (search, copy, screen
// readers): each page opens with its running title alone, and no line of the text is written on
// two pages.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

TEST(CompanionPages, EachLineIsWrittenOnce)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is needed to read the documents' text";
    const struct
    {
        const char* file;
        QString title;
    } documents[] = {{"VELMORIAHelp.pdf", QStringLiteral(u"Hướng dẫn sử dụng QUAVEL ORVEN 2.0")},
                     {"VELMORIAAbout.pdf", QStringLiteral(u"Giới thiệu QUAVEL ORVEN 2.0")}};
    for (const auto& document : documents) {
        SCOPED_TRACE(document.file);
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"),
                     {QDir(qEnvironmentVariable("QO_BIN_DIR")).filePath(QString::fromLatin1(document.file)), QStringLiteral("-")});
        ASSERT_TRUE(reader.waitForFinished(60000));
        ASSERT_EQ(reader.exitCode(), 0);
        QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        ASSERT_FALSE(pages.isEmpty());
        QStringList previous;
        for (int number = 1; number <= pages.size(); ++number) {
            QStringList lines;
            for (const QString& line : pages[number - 1].split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty())
                    lines << line.trimmed();
            ASSERT_GE(lines.size(), 2) << "page " << number;
            EXPECT_EQ(lines.first(), document.title) << "page " << number;
            const QString footer = QStringLiteral("Trang %1 / %2").arg(number).arg(pages.size());
            EXPECT_TRUE(lines.contains(footer)) << "page " << number;
            lines.removeAll(document.title);
            lines.removeAll(footer);
            for (const QString& line : lines)
                EXPECT_FALSE(previous.contains(line)) << "page " << number << " repeats: " << line.toStdString();
            previous = lines;
        }
    }
}

} // namespace
