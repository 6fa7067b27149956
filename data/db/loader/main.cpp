// Build step: loads the hexagram and line rows, with their pictures, into a database file that
// isql has just created from schema.sql and procedures.sql.
//
//   kinhdich_loader --content <folder of que-NN.txt> --database <file>
//
// Every content file is read and checked before the database is touched; all rows go in within
// one transaction.
#include "BookContent.h"
#include "HexagramPicture.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

QVariant text(const QString& value)
{
    return value.isEmpty() ? QVariant() : QVariant(value);
}

void run(QSqlQuery& query, const QVariantList& values)
{
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw BookContentError(query.lastError().text());
}

void load(const BookContent& content, const QString& databasePath)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"));
    db.setDatabaseName(databasePath);
    db.setUserName(QStringLiteral("SYSDBA"));
    if (!db.open())
        throw BookContentError(QStringLiteral("%1: %2").arg(databasePath, db.lastError().text()));
    if (!db.transaction())
        throw BookContentError(db.lastError().text());
    {
        QSqlQuery hexagram(db);
        hexagram.prepare(QStringLiteral("insert into QUE (STT_QUE, TEN_QUE, NGUYEN_QUE, DICH_QUE, NOIDUNG_QUE, "
                                        "THUONG_QUAI_QUE, HA_QUAI_QUE, HINH_QUE, KIEU_HINH, NGUYET_LENH) "
                                        "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        QSqlQuery line(db);
        line.prepare(QStringLiteral("insert into HAO (STT_QUE, STT_HAO, TEN_HAO, NGUYEN_HAO, DICH_HAO, "
                                    "NOIDUNG_HAO, AM_DUONG_HAO, HALAC_GIAI) values (?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const HexagramRow& row : content.hexagrams()) {
            const QString kind = HexagramPicture::kindFor(row.number);
            run(hexagram, {row.number, row.name, text(row.original), text(row.translation), text(row.commentary),
                           row.upper, row.lower, HexagramPicture::encode(row, kind), kind, row.month});
            for (const LineRow& l : row.lines)
                run(line, {row.number, l.number, l.name, text(l.original), text(l.translation),
                           text(l.commentary), l.yang, text(l.haLac)});
        }
    }
    if (!db.commit())
        throw BookContentError(db.lastError().text());
    db.close();
}

} // namespace

int main(int argc, char* argv[])
{
    // Fonts for the pictures' names need a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption contentOption(QStringLiteral("content"), QStringLiteral("Folder of que-NN.txt files."), QStringLiteral("folder"));
    const QCommandLineOption databaseOption(QStringLiteral("database"), QStringLiteral("Database file to fill."), QStringLiteral("file"));
    parser.addOptions({contentOption, databaseOption});
    parser.process(app);
    if (!parser.isSet(contentOption) || !parser.isSet(databaseOption)) {
        std::fprintf(stderr, "usage: kinhdich_loader --content <folder> --database <file>\n");
        return 2;
    }
    try {
        const BookContent content = BookContent::load(parser.value(contentOption));
        load(content, parser.value(databaseOption));
        std::printf("Loaded 64 hexagrams and 384 lines (%d from content files)\n", content.filesRead());
        return 0;
    } catch (const BookContentError& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
