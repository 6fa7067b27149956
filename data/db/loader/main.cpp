// Build step: loads the hexagram and line rows, with their pictures, into a database file that
// isql has just created from schema.sql and procedures.sql.
//
//   kinhdich_loader --content <folder of que-NN.txt> --database <file> [--people-from <book>]
//
// Every content file is read and checked before the database is touched; all rows go in within
// one transaction. A program run from its build folder saves its person records in the book the
// build made: when the build replaces that book, --people-from names it, and its person records
// and the number the next person gets go into the new book in the same transaction.
#include "BookContent.h"
#include "HexagramPicture.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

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

// The person records of `earlierBook`, with the value of their number generator, into `db`'s
// open transaction: the columns both tables have, so that a column added since keeps its default.
void carryPeople(const QString& earlierBook, QSqlDatabase& db)
{
    const QString connection = QStringLiteral("earlier book");
    {
        QSqlDatabase earlier = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connection);
        earlier.setDatabaseName(earlierBook);
        earlier.setUserName(QStringLiteral("SYSDBA"));
        if (!earlier.open())
            throw BookContentError(QStringLiteral("%1: %2").arg(earlierBook, earlier.lastError().text()));
        QSqlQuery rows(earlier);
        rows.setForwardOnly(true);
        if (!rows.exec(QStringLiteral("select * from NGUOI")))
            throw BookContentError(QStringLiteral("%1: %2").arg(earlierBook, rows.lastError().text()));
        const QSqlRecord columnsNow = db.record(QStringLiteral("NGUOI"));
        QStringList columns;
        for (int i = 0; i < rows.record().count(); ++i)
            if (columnsNow.contains(rows.record().fieldName(i)))
                columns << rows.record().fieldName(i);
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("insert into NGUOI (%1) values (%2)")
                           .arg(columns.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
        while (rows.next()) {
            QVariantList values;
            for (const QString& column : columns)
                values << rows.value(column);
            run(insert, values);
        }
        if (rows.lastError().isValid())
            throw BookContentError(QStringLiteral("%1: %2").arg(earlierBook, rows.lastError().text()));
        QSqlQuery generator(earlier);
        if (!generator.exec(QStringLiteral("select gen_id(GEN_NGUOI, 0) from rdb$database")) || !generator.next())
            throw BookContentError(QStringLiteral("%1: %2").arg(earlierBook, generator.lastError().text()));
        QSqlQuery advance(db);
        // The generator moves when the row is fetched.
        if (!advance.exec(QStringLiteral("select gen_id(GEN_NGUOI, %1) from rdb$database").arg(generator.value(0).toLongLong()))
            || !advance.next())
            throw BookContentError(advance.lastError().text());
        earlier.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

void load(const BookContent& content, const QString& databasePath, const QString& earlierBook)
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
    if (!earlierBook.isEmpty())
        carryPeople(earlierBook, db);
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
    const QCommandLineOption peopleOption(QStringLiteral("people-from"), QStringLiteral("Book whose person records go into the new one."), QStringLiteral("file"));
    parser.addOptions({contentOption, databaseOption, peopleOption});
    parser.process(app);
    if (!parser.isSet(contentOption) || !parser.isSet(databaseOption)) {
        std::fprintf(stderr, "usage: kinhdich_loader --content <folder> --database <file> [--people-from <book>]\n");
        return 2;
    }
    try {
        const BookContent content = BookContent::load(parser.value(contentOption));
        load(content, parser.value(databaseOption), parser.value(peopleOption));
        std::printf("Loaded 64 hexagrams and 384 lines (%d from content files)\n", content.filesRead());
        return 0;
    } catch (const BookContentError& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
