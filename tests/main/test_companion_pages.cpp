// The pages of the two documents as a reader of their text sees them (search, copy, screen
// readers): each page opens with its running title alone, no line of the text is written on two
// pages, and no page ends with a heading whose text is on the next; each picture is drawn once.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

struct Document
{
    const char* file;
    const char* source;
    QString title;
};

const Document Documents[] = {
    {"VELMORIAHelp.pdf", "help.md", QStringLiteral(u"Hướng dẫn sử dụng QUAVEL ORVEN 2.0")},
    {"VELMORIAAbout.pdf", "about.md", QStringLiteral(u"Giới thiệu QUAVEL ORVEN 2.0")},
};

// The document's pages as their lines of text, blank lines left out.
QList<QStringList> pageLines(const Document& document)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QDir(qEnvironmentVariable("QO_BIN_DIR")).filePath(QString::fromLatin1(document.file)), QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    QList<QStringList> result;
    for (const QString& page : pages) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        result << lines;
    }
    return result;
}

QString pageFooter(int number, int pages)
{
    return QStringLiteral("Trang %1 / %2").arg(number).arg(pages);
}

TEST(CompanionPages, NoPageEndsWithAHeading)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is needed to read the documents' text";
    for (const Document& document : Documents) {
        SCOPED_TRACE(document.file);
        QFile source(QDir(QStringLiteral(QO_DOCS_DIR)).filePath(QString::fromLatin1(document.source)));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QStringList headings;
        for (const QString& line : QString::fromUtf8(source.readAll()).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1Char('#')))
                headings << line.section(QLatin1Char(' '), 1).trimmed();
        const QList<QStringList> pages = pageLines(document);
        ASSERT_FALSE(pages.isEmpty());
        for (int number = 1; number < pages.size(); ++number) {
            QStringList text = pages[number - 1];
            text.removeAll(document.title);
            text.removeAll(pageFooter(number, int(pages.size())));
            EXPECT_FALSE(!text.isEmpty() && headings.contains(text.last()))
                << "page " << number << " ends with " << text.last().toStdString();
        }
    }
}

TEST(CompanionPages, EachLineIsWrittenOnce)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is needed to read the documents' text";
    for (const Document& document : Documents) {
        SCOPED_TRACE(document.file);
        const QList<QStringList> pages = pageLines(document);
        ASSERT_FALSE(pages.isEmpty());
        QStringList previous;
        for (int number = 1; number <= pages.size(); ++number) {
            QStringList lines = pages[number - 1];
            ASSERT_GE(lines.size(), 2) << "page " << number;
            EXPECT_EQ(lines.first(), document.title) << "page " << number;
            const QString footer = pageFooter(number, int(pages.size()));
            EXPECT_TRUE(lines.contains(footer)) << "page " << number;
            lines.removeAll(document.title);
            lines.removeAll(footer);
            for (const QString& line : lines)
                EXPECT_FALSE(previous.contains(line)) << "page " << number << " repeats: " << line.toStdString();
            previous = lines;
        }
    }
}

// A picture that starts a page must not also leave a hairline at the foot of the page before.
TEST(CompanionPages, EachPictureIsDrawnOnce)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        GTEST_SKIP() << "pdfimages is needed to list the documents' pictures";
    for (const Document& document : Documents) {
        SCOPED_TRACE(document.file);
        QFile source(QStringLiteral(QO_DOCS_DIR "/") + QString::fromLatin1(document.source));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const qsizetype pictures = QString::fromUtf8(source.readAll()).count(QStringLiteral("!["));
        QProcess lister;
        lister.start(QStringLiteral("pdfimages"),
                     {QStringLiteral("-list"), QDir(qEnvironmentVariable("QO_BIN_DIR")).filePath(QString::fromLatin1(document.file))});
        ASSERT_TRUE(lister.waitForFinished(60000));
        ASSERT_EQ(lister.exitCode(), 0);
        // Two heading lines, then one line per picture drawn.
        const QStringList lines = QString::fromUtf8(lister.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.size() - 2, pictures);
    }
}

} // namespace
