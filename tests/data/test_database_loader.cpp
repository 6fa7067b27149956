// The build step that loads the book: content files that contradict the tables, or break the
// format, stop the build with the file and line of the fault, before the database is touched.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString loader()
{
    return QDir(qEnvironmentVariable("QO_BIN_DIR")).filePath(QStringLiteral("../tools/kinhdich_loader"));
}

// A complete, valid file for hexagram 63 (Khảm over Ly: lines yang, yin, yang, yin, yang, yin).
QString validFile()
{
    return QStringLiteral(u"@STT_QUE 63\n@TEN_QUE THỦY HỎA KÝ TẾ\n@NGUYET_LENH 10\n@NGUYEN_QUE\nKý tế: Hanh tiểu.\n"
                          u"@DICH_QUE\nĐã xong.\n\nĐại tượng: Nước trên lửa.\n@NOIDUNG_QUE\nBàn.\n"
                          u"@HAO 1\n@TEN_HAO Sơ Cửu\n@NGUYEN_HAO\n@DICH_HAO\n@NOIDUNG_HAO\n@HALAC_GIAI\n"
                          u"@HAO 2\n@TEN_HAO Lục Nhị\n"
                          u"@HAO 3\n@TEN_HAO Cửu Tam\n"
                          u"@HAO 4\n@TEN_HAO Lục Tứ\n"
                          u"@HAO 5\n@TEN_HAO Cửu Ngũ\n"
                          u"@HAO 6\n@TEN_HAO Thượng Lục\n");
}

struct LoaderRun
{
    int exitCode = -1;
    QString errors;
};

// Writes the content into a fresh temporary folder under the given name and runs the loader on
// that folder. The database path points into a "missing" subfolder that is never created, so a run
// that passes every content check still fails once it reaches the database. Returns the exit code
// and the standard error text, decoded as UTF-8.
LoaderRun load(const QString& fileName, const QByteArray& content)
{
    QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath(fileName));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QProcess process;
    process.start(loader(), {QStringLiteral("--content"), folder.path(), QStringLiteral("--database"),
                             QDir(folder.path()).filePath(QStringLiteral("missing/KINHDICH.GDB"))});
    // The loader's path is printed on a timeout, so a wrong QO_BIN_DIR shows up in the failure.
    EXPECT_TRUE(process.waitForFinished(60000)) << qPrintable(loader());
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

TEST(BookLoader, AValidFilePassesTheChecks)
{
    const LoaderRun run = load(QStringLiteral("que-63.txt"), validFile().toUtf8());
    // A non-zero exit is expected even here. Valid content is told apart from faulty content by
    // which name the errors mention: the database path, never the content file.
    EXPECT_NE(run.exitCode, 0) << "the database of this test does not exist";
    EXPECT_FALSE(run.errors.contains(QStringLiteral("que-63.txt"))) << qPrintable(run.errors);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("KINHDICH.GDB"))) << qPrintable(run.errors);
}

TEST(BookLoader, FaultyFilesAreRefusedWithFileAndLine)
{
    const QString good = validFile();
    const struct
    {
        const char* fileName;
        QByteArray content;
        const char* where; // expected "file:line"
    } cases[] = {
        {"que-63.txt", QString(good).replace(QStringLiteral(u"KÝ TẾ"), QStringLiteral(u"KÍ TẾ")).toUtf8(), "que-63.txt:2:"},
        {"que-63.txt", QString(good).replace(QStringLiteral("@STT_QUE 63"), QStringLiteral("@STT_QUE 64")).toUtf8(), "que-63.txt:1:"},
        {"que-63.txt", QString(good).replace(QStringLiteral("@NGUYET_LENH 10"), QStringLiteral("@NGUYET_LENH 11")).toUtf8(), "que-63.txt:3:"},
        {"que-63.txt", QString(good).replace(QStringLiteral(u"Lục Nhị"), QStringLiteral(u"Cửu Nhị")).toUtf8(), "que-63.txt:19:"},
        {"que-63.txt", QString(good).replace(QStringLiteral(u"Hanh tiểu."), QString(256, u'a')).toUtf8(), "que-63.txt:4:"},
        {"que-63.txt", QString(good).replace(QStringLiteral("@HAO 5\n"), QStringLiteral("@HAO 6\n")).toUtf8(), "que-63.txt:24:"},
        {"que-63.txt", QString(good).replace(QStringLiteral("@DICH_QUE"), QStringLiteral("@DICH")).toUtf8(), "que-63.txt:6:"},
        {"que-63.txt", (QStringLiteral("stray text\n") + good).toUtf8(), "que-63.txt:1:"},
        {"que-63.txt", good.toUtf8().replace("Bàn", "B\xFF\xFEn"), "que-63.txt:1:"},
        {"que-63.txt", good.left(good.indexOf(QStringLiteral("@HAO 6"))).toUtf8(), "que-63.txt:"},
        {"que-7.txt", good.toUtf8(), "que-7.txt"},
    };
    for (const auto& c : cases) {
        const LoaderRun run = load(QLatin1String(c.fileName), c.content);
        // Content faults must end with exactly 1. The database failure in the valid case is only
        // required to be non-zero.
        EXPECT_EQ(run.exitCode, 1) << c.where << qPrintable(run.errors);
        EXPECT_TRUE(run.errors.contains(QLatin1String(c.where))) << c.where << " / " << qPrintable(run.errors);
        // If the database path is absent from the errors, the loader stopped at the content check
        // and never tried to open the database.
        EXPECT_FALSE(run.errors.contains(QStringLiteral("KINHDICH.GDB"))) << "the database was not reached";
    }
}

} // namespace
