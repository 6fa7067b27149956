// The book as the build stores it in tables QUE and HAO: every hexagram and line complete, in
// agreement with the engine's trigram tables and the calendar of months, its pictures readable,
// and no text copied from one hexagram or line to another.
#include "DatasetError.h"
#include "PictureKinds.h"
#include "TempDatabase.h"
#include "TrigramTables.h"
#include "frmDMIChing.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

struct TextColumn
{
    const char* name;
    int length; // characters
};

constexpr TextColumn HexagramTexts[] = {
    {"TEN_QUE", 255}, {"NGUYEN_QUE", 255}, {"DICH_QUE", 2047}, {"NOIDUNG_QUE", 2047}, {"KIEU_HINH", 31}};
constexpr TextColumn LineTexts[] = {
    {"TEN_HAO", 255}, {"NGUYEN_HAO", 255}, {"DICH_HAO", 2047}, {"NOIDUNG_HAO", 2047}, {"HALAC_GIAI", 2047}};

// One row of QUE (line 0) or HAO: its numbers, its picture, and each text as the bytes stored.
struct Row
{
    int hexagram = 0;
    int line = 0;
    std::map<QString, QVariant> numbers;
    QByteArray picture;
    std::map<QString, QByteArray> raw;  // null when the column is NULL
    std::map<QString, QString> texts;   // the same, decoded

    QString text(const char* column) const { return texts.at(QLatin1String(column)); }
    int number(const char* column) const { return numbers.at(QLatin1String(column)).toInt(); }
    bool isNull(const char* column) const { return numbers.at(QLatin1String(column)).isNull(); }
    std::string where() const
    {
        return line ? QStringLiteral("hexagram %1 line %2").arg(hexagram).arg(line).toStdString()
                    : QStringLiteral("hexagram %1").arg(hexagram).toStdString();
    }
};

// The texts are fetched as binary blobs so that what is checked is the bytes the file holds, not
// what the driver made of them. `keys` selects the hexagram and the line (0 for a hexagram's own
// row).
std::vector<Row> readRows(const DatasetConnection& db, const QString& table, const QString& keys,
                          const QStringList& numberColumns, bool withPicture, const auto& textColumns)
{
    QStringList select{keys};
    select << numberColumns;
    if (withPicture)
        select << QStringLiteral("HINH_QUE");
    for (const TextColumn& column : textColumns)
        select << QStringLiteral("cast(%1 as blob sub_type binary)").arg(QLatin1String(column.name));
    QSqlQuery q = db.execute(QStringLiteral("select %1 from %2 order by 1, 2").arg(select.join(QStringLiteral(", ")), table));
    std::vector<Row> rows;
    while (q.next()) {
        Row row;
        row.hexagram = q.value(0).toInt();
        row.line = q.value(1).toInt();
        int index = 2;
        for (const QString& name : numberColumns)
            row.numbers[name] = q.value(index++);
        if (withPicture)
            row.picture = q.value(index++).toByteArray();
        for (const TextColumn& column : textColumns) {
            const QVariant value = q.value(index++);
            const QString name = QLatin1String(column.name);
            row.raw[name] = value.isNull() ? QByteArray() : value.toByteArray();
            row.texts[name] = QString::fromUtf8(row.raw[name]);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

class BookTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        TempDatabase copy;
        if (!copy.isValid()) {
            loadError = copy.error();
            return;
        }
        TIchingDM dm(nullptr, copy.folder());
        if (!dm.ConnectionDB->isConnected()) {
            loadError = QStringLiteral("the database copy does not open");
            return;
        }
        try {
            hexagrams = readRows(*dm.ConnectionDB, QStringLiteral("QUE"), QStringLiteral("STT_QUE, 0"),
                                 {QStringLiteral("THUONG_QUAI_QUE"), QStringLiteral("HA_QUAI_QUE"), QStringLiteral("NGUYET_LENH")},
                                 true, HexagramTexts);
            lines = readRows(*dm.ConnectionDB, QStringLiteral("HAO"), QStringLiteral("STT_QUE, STT_HAO"),
                             {QStringLiteral("AM_DUONG_HAO")}, false, LineTexts);
        } catch (const DatasetError& error) {
            loadError = error.message();
        }
    }

    void SetUp() override
    {
        ASSERT_TRUE(loadError.isEmpty()) << qPrintable(loadError);
        ASSERT_EQ(hexagrams.size(), 64u);
    }

    const Row& lineOf(int hexagram, int line) const
    {
        return lines.at(std::size_t((hexagram - 1) * 6 + line - 1));
    }

    static inline QString loadError;
    static inline std::vector<Row> hexagrams;
    static inline std::vector<Row> lines;
};

TEST_F(BookTest, EveryHexagramHasExactlySixLines)
{
    std::map<int, std::set<int>> found;
    for (const Row& line : lines)
        found[line.hexagram].insert(line.line);
    const std::set<int> six{1, 2, 3, 4, 5, 6};
    for (int number = 1; number <= 64; ++number) {
        EXPECT_EQ(hexagrams.at(std::size_t(number - 1)).hexagram, number);
        EXPECT_EQ(found[number], six) << "hexagram " << number;
    }
    EXPECT_EQ(lines.size(), 384u);
}

TEST_F(BookTest, NoColumnTheBookFillsIsEmpty)
{
    for (const Row& row : hexagrams) {
        for (const TextColumn& c : HexagramTexts)
            EXPECT_FALSE(row.text(c.name).trimmed().isEmpty()) << row.where() << " " << c.name;
        for (const char* c : {"THUONG_QUAI_QUE", "HA_QUAI_QUE", "NGUYET_LENH"})
            EXPECT_FALSE(row.isNull(c)) << row.where() << " " << c;
        EXPECT_FALSE(row.picture.isEmpty()) << row.where() << " HINH_QUE";
    }
    for (const Row& row : lines) {
        for (const TextColumn& c : LineTexts)
            EXPECT_FALSE(row.text(c.name).trimmed().isEmpty()) << row.where() << " " << c.name;
        EXPECT_FALSE(row.isNull("AM_DUONG_HAO")) << row.where();
    }
}

TEST_F(BookTest, TranslationsCloseWithTheirImageAndOpenWithTheText)
{
    const auto check = [](const Row& row, const char* column, const QString& image) {
        const QString text = row.text(column);
        EXPECT_TRUE(text.contains(QStringLiteral("\n\n") + image)) << row.where() << " " << column << " lacks \"" << image.toStdString() << "\"";
        // The translation itself comes first: no heading such as "Hào Sáu Năm: ".
        EXPECT_FALSE(text.startsWith(QStringLiteral("Hào ")) || text.startsWith(image)) << row.where() << " " << column;
    };
    for (const Row& row : hexagrams)
        check(row, "DICH_QUE", QStringLiteral("Đại tượng: "));
    for (const Row& row : lines)
        check(row, "DICH_HAO", QStringLiteral("Tiểu tượng: "));
}

TEST_F(BookTest, TrigramsAndYinYangFollowTheEngineTables)
{
    ASSERT_EQ(lines.size(), 384u);
    for (const Row& row : hexagrams) {
        const THexagramRow& table = HexagramTable.at(std::size_t(row.hexagram - 1));
        EXPECT_EQ(row.text("TEN_QUE"), QString::fromUtf16(table.Name.data(), qsizetype(table.Name.size()))) << row.where();
        EXPECT_EQ(row.number("THUONG_QUAI_QUE"), table.Upper) << row.where();
        EXPECT_EQ(row.number("HA_QUAI_QUE"), table.Lower) << row.where();
        for (int line = 1; line <= 6; ++line) {
            const int trigram = line <= 3 ? row.number("HA_QUAI_QUE") : row.number("THUONG_QUAI_QUE");
            ASSERT_TRUE(IsTrigramCode(unsigned(trigram))) << row.where();
            EXPECT_EQ(lineOf(row.hexagram, line).number("AM_DUONG_HAO"),
                      TrigramLineTable[std::size_t(trigram)].Lines[std::size_t((line - 1) % 3)])
                << lineOf(row.hexagram, line).where();
        }
    }
}

TEST_F(BookTest, LineNamesSayPlaceAndNature)
{
    // %1 is Cửu for a yang line, Lục for a yin one; the first and the top line put the place first.
    const QString names[] = {QStringLiteral("Sơ %1"), QStringLiteral("%1 Nhị"), QStringLiteral("%1 Tam"),
                             QStringLiteral("%1 Tứ"), QStringLiteral("%1 Ngũ"), QStringLiteral("Thượng %1")};
    for (const Row& row : lines) {
        const int yang = row.number("AM_DUONG_HAO");
        ASSERT_TRUE(yang == 0 || yang == 1) << row.where();
        const QString name = names[row.line - 1].arg(yang ? QStringLiteral("Cửu") : QStringLiteral("Lục"));
        EXPECT_EQ(row.text("TEN_HAO"), name) << row.where();
        EXPECT_TRUE(row.text("NGUYEN_HAO").startsWith(name + QStringLiteral(": "))) << row.where() << " NGUYEN_HAO";
    }
}

TEST_F(BookTest, EveryPictureDecodesAndSeveralKindsAreUsed)
{
    PictureKinds::registerStandardKinds();
    QSet<QString> kinds;
    for (const Row& row : hexagrams) {
        const QString kind = row.text("KIEU_HINH");
        EXPECT_FALSE(PictureKinds::decode(kind, row.picture).isNull()) << row.where() << " as " << kind.toStdString();
        kinds.insert(kind);
    }
    EXPECT_GE(kinds.size(), 2);
}

TEST_F(BookTest, TextsAreValidUtf8WithinTheirColumns)
{
    const auto check = [](const Row& row, const TextColumn& column) {
        const QByteArray& bytes = row.raw.at(QLatin1String(column.name));
        QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = strict.decode(bytes);
        EXPECT_FALSE(strict.hasError()) << row.where() << " " << column.name;
        EXPECT_LE(text.toUcs4().size(), column.length) << row.where() << " " << column.name;
        // Mangled text shows as replacement characters, stray controls or decomposed accents,
        // which the program's searches would not match.
        static const QRegularExpression stray(QStringLiteral("[\\x{0}-\\x{9}\\x{b}-\\x{1f}\\x{fffd}]"));
        EXPECT_FALSE(text.contains(stray)) << row.where() << " " << column.name;
        EXPECT_EQ(text, text.normalized(QString::NormalizationForm_C)) << row.where() << " " << column.name;
    };
    for (const Row& row : hexagrams)
        for (const TextColumn& column : HexagramTexts)
            check(row, column);
    for (const Row& row : lines)
        for (const TextColumn& column : LineTexts)
            check(row, column);
}

TEST_F(BookTest, MonthsFollowTheSovereignAndCardinalHexagrams)
{
    const int sovereign[12] = {11, 34, 43, 1, 44, 33, 12, 20, 23, 2, 24, 19};
    const std::pair<int, int> cardinal[] = {{29, 11}, {51, 2}, {30, 5}, {58, 8}};
    std::map<int, int> perMonth;
    for (const Row& row : hexagrams)
        ++perMonth[row.number("NGUYET_LENH")];
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(hexagrams.at(std::size_t(sovereign[month - 1] - 1)).number("NGUYET_LENH"), month)
            << "sovereign hexagram " << sovereign[month - 1];
        // Five hexagrams a month, six in the middle month of each season, which a cardinal one joins.
        EXPECT_EQ(perMonth[month], month % 3 == 2 ? 6 : 5) << "month " << month;
    }
    for (const auto& [hexagram, month] : cardinal)
        EXPECT_EQ(hexagrams.at(std::size_t(hexagram - 1)).number("NGUYET_LENH"), month) << "hexagram " << hexagram;
}

TEST_F(BookTest, NoTextIsRepeatedAcrossHexagramsOrLines)
{
    const auto distinct = [](const std::vector<Row>& rows, const char* column) {
        std::map<QString, std::string> first;
        for (const Row& row : rows) {
            const auto [it, added] = first.emplace(row.text(column), row.where());
            EXPECT_TRUE(added) << column << " of " << row.where() << " repeats " << it->second;
        }
    };
    for (const char* column : {"NGUYEN_QUE", "DICH_QUE", "NOIDUNG_QUE"})
        distinct(hexagrams, column);
    for (const char* column : {"DICH_HAO", "NOIDUNG_HAO", "HALAC_GIAI"})
        distinct(lines, column);
}

TEST_F(BookTest, NoLongSentenceIsSharedBetweenCommentariesOrReadings)
{
    // Quotations of the classic stand in double quotes and may recur; the prose around them may not.
    static const QRegularExpression quoted(QStringLiteral("\"[^\"\\n]*\""));
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+|\\n+"));
    const auto sentences = [](QString text) {
        text.replace(quoted, QStringLiteral(" "));
        QSet<QString> found;
        for (const QString& part : text.split(sentenceEnd, Qt::SkipEmptyParts)) {
            const QString sentence = part.simplified();
            if (sentence.size() >= 40)
                found.insert(sentence);
        }
        return found;
    };
    const auto unique = [&](const std::vector<std::pair<const Row*, const char*>>& texts) {
        std::map<QString, std::string> first;
        for (const auto& [row, column] : texts)
            for (const QString& sentence : sentences(row->text(column))) {
                const std::string here = row->where() + " " + column;
                const auto [it, added] = first.emplace(sentence, here);
                EXPECT_TRUE(added) << here << " repeats a sentence of " << it->second << ": " << sentence.toStdString();
            }
    };
    std::vector<std::pair<const Row*, const char*>> commentaries, readings;
    for (const Row& row : hexagrams)
        commentaries.emplace_back(&row, "NOIDUNG_QUE");
    for (const Row& row : lines) {
        commentaries.emplace_back(&row, "NOIDUNG_HAO");
        readings.emplace_back(&row, "HALAC_GIAI");
    }
    unique(commentaries);
    unique(readings);
}

} // namespace
