// The book as the build stores it in tables QUE and HAO: every hexagram and line complete, in
// agreement with the engine's trigram tables and the calendar of months, its pictures readable,
// no text copied from one hexagram or line to another, and the texts exactly as the book's files
// hold them.
#include "DatasetError.h"
#include "PictureKinds.h"
#include "TempDatabase.h"
#include "TrigramTables.h"
#include "frmDMIChing.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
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

// The fields of one file of the book ($QO_BOOK_DIR/que-NN.txt) as its README lays them out:
// "@NAME value" on one line, or "@NAME" and the lines up to the next "@", blank lines at either end
// dropped. A line's fields are keyed "NAME n" after "@HAO n". Empty when the file does not open.
std::map<QString, QString> readBookFile(int hexagram)
{
    QFile file(QDir(qEnvironmentVariable("QO_BOOK_DIR")).filePath(QStringLiteral("que-%1.txt").arg(hexagram, 2, 10, QLatin1Char('0'))));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QChar(0xfeff)).remove(u'\r');
    std::map<QString, QString> fields;
    QString key;
    QStringList value;
    int line = 0;
    const auto store = [&] {
        while (!value.isEmpty() && value.front().trimmed().isEmpty())
            value.removeFirst();
        while (!value.isEmpty() && value.back().trimmed().isEmpty())
            value.removeLast();
        if (!key.isEmpty())
            fields[key] = value.join(u'\n');
    };
    for (const QString& textLine : text.split(u'\n')) {
        if (!textLine.startsWith(u'@')) {
            value << textLine;
            continue;
        }
        store();
        const QString name = textLine.section(u' ', 0, 0).mid(1);
        const QString rest = textLine.section(u' ', 1).trimmed();
        value = rest.isEmpty() ? QStringList() : QStringList{rest};
        if (name == QLatin1String("HAO")) {
            line = rest.toInt();
            key.clear();
        } else {
            key = line ? QStringLiteral("%1 %2").arg(name).arg(line) : name;
        }
    }
    store();
    return fields;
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

TEST_F(BookTest, TheDatabaseHoldsTheBookFilesWordForWord)
{
    for (const Row& row : hexagrams) {
        const std::map<QString, QString> fields = readBookFile(row.hexagram);
        ASSERT_FALSE(fields.empty()) << row.where() << ": no file in " << qPrintable(qEnvironmentVariable("QO_BOOK_DIR"));
        const auto compare = [&](const Row& stored, const char* column, const QString& key) {
            const auto field = fields.find(key);
            ASSERT_NE(field, fields.end()) << row.where() << ": the file has no " << key.toStdString();
            const QString text = stored.text(column), written = field->second;
            const qsizetype from = std::mismatch(text.begin(), text.end(), written.begin(), written.end()).first - text.begin();
            EXPECT_TRUE(text == written) << stored.where() << " " << column << " from character " << from << ": \""
                                         << text.mid(from, 40).toStdString() << "\" where the file has \""
                                         << written.mid(from, 40).toStdString() << "\"";
        };
        for (const char* column : {"TEN_QUE", "NGUYEN_QUE", "DICH_QUE", "NOIDUNG_QUE"})
            compare(row, column, QLatin1String(column));
        for (int line = 1; line <= 6; ++line)
            for (const char* column : {"TEN_HAO", "NGUYEN_HAO", "DICH_HAO", "NOIDUNG_HAO", "HALAC_GIAI"})
                compare(lineOf(row.hexagram, line), column, QStringLiteral("%1 %2").arg(QLatin1String(column)).arg(line));
    }
}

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
    for (const Row& row : hexagrams) {
        check(row, "DICH_QUE", QStringLiteral("Đại tượng: "));
        // Every translation opens as its judgement does: the short name and a colon.
        const QString name = row.text("NGUYEN_QUE").section(u':', 0, 0);
        EXPECT_TRUE(row.text("DICH_QUE").startsWith(name + QStringLiteral(": "))) << row.where() << " DICH_QUE does not open with " << name.toStdString();
    }
    for (const Row& row : lines)
        check(row, "DICH_HAO", QStringLiteral("Tiểu tượng: "));
}

TEST_F(BookTest, OneHouseSpellingThroughout)
{
    // The texts a form is avoided in: all of them; the translations and the commentary, which speak
    // as the classic does (the Hà Lạc readings speak to a reader of today: "cấp trên", "nhân viên");
    // the translations alone, which add nothing to the classic (a gloss goes to the commentary).
    enum Texts { All, ClassicVoice, Translations };
    // A form the book does not use, and the one it uses in its place.
    const struct
    {
        const char16_t* avoided;
        const char* house;
        Texts in = All;
    } forms[] = {
        {u"\\b(Sáu|Chín) (Đầu|Hai|Ba|Tư|Năm|Trên)\\b", "Sơ Lục, Cửu Nhị, Lục Tứ, Lục Ngũ, Thượng Cửu"},
        {u"\\bLi\\b", "Ly"},
        {u"\\bhỉ\\b", "hỷ"},
        {u"\\bhỹ\\b", "hĩ"},
        {u"\\bChu Hi\\b", "Chu Hy"},
        {u"\\b(?i:quái|quẻ) (trên|dưới|trong|ngoài)\\b|\\b(?i:nội|ngoại|thượng|hạ) quái\\b", "quái thượng, quái hạ"},
        {u"\\b(?i:quái) (Càn|Khôn|Chấn|Tốn|Khảm|Ly|Cấn|Đoài) (nội|ngoại|(bên|ở|phía) (trên|dưới))\\b", "quái thượng X, quái hạ X"},
        {u"\\bTự quái\\b(?! truyện)", "Tự quái truyện"},
        // The offering of 14/3, 17/6 and 46/4 is one word of the classic.
        {u"\\bdụng hanh vu\\b", "dụng hưởng vu"},
        // Heavenly stems are names, as in "Giáp Tý".
        {u"\\b(?i:tiên|hậu) (giáp|canh)\\b", "tiên Giáp, hậu Canh"},
        {u"\\b(?i:cán bộ|sếp)\\b", "words of the classic's own age"},
        {u"\\b(?i:lãnh đạo|tập thể|cấp trên)\\b", "bậc cầm quyền, người trên, người đứng đầu, số đông", ClassicVoice},
        {u"[()]", "the translation alone, its gloss in the commentary", Translations},
    };
    // The name of hexagram 30 stays as the engine's table spells it.
    const std::map<Texts, std::vector<const char*>> hexagramTexts = {
        {All, {"NGUYEN_QUE", "DICH_QUE", "NOIDUNG_QUE"}},
        {ClassicVoice, {"NGUYEN_QUE", "DICH_QUE", "NOIDUNG_QUE"}},
        {Translations, {"DICH_QUE"}}};
    const std::map<Texts, std::vector<const char*>> lineTexts = {
        {All, {"NGUYEN_HAO", "DICH_HAO", "NOIDUNG_HAO", "HALAC_GIAI"}},
        {ClassicVoice, {"NGUYEN_HAO", "DICH_HAO", "NOIDUNG_HAO"}},
        {Translations, {"DICH_HAO"}}};
    for (const auto& form : forms) {
        const QRegularExpression avoided(QString::fromUtf16(form.avoided), QRegularExpression::UseUnicodePropertiesOption);
        ASSERT_TRUE(avoided.isValid()) << form.house;
        const auto check = [&](const Row& row, const char* column) {
            const QRegularExpressionMatch found = avoided.match(row.text(column));
            EXPECT_FALSE(found.hasMatch()) << row.where() << " " << column << " writes \"" << found.captured().toStdString()
                                           << "\" for " << form.house;
        };
        for (const Row& row : hexagrams)
            for (const char* column : hexagramTexts.at(form.in))
                check(row, column);
        for (const Row& row : lines)
            for (const char* column : lineTexts.at(form.in))
                check(row, column);
    }
}

TEST_F(BookTest, ATrigramIsNotCalledAHexagram)
{
    // "quẻ Khôn" is hexagram 2. In a hexagram of two different trigrams, a place in one of its own
    // ("đáy quẻ Khôn", "giữa quẻ Cấn", "chủ của quẻ Đoài") means the trigram, which the book
    // calls "quái hạ Khôn", "quái thượng Cấn".
    const std::map<int, QString> trigramNames = {
        {1, QStringLiteral(u"Khảm")}, {2, QStringLiteral(u"Khôn")}, {3, QStringLiteral(u"Chấn")},
        {4, QStringLiteral(u"Tốn")},  {6, QStringLiteral(u"Càn")},  {7, QStringLiteral(u"Đoài")},
        {8, QStringLiteral(u"Cấn")},  {9, QStringLiteral(u"Ly")}};
    int checked = 0;
    for (const Row& hexagram : hexagrams) {
        const int upper = hexagram.number("THUONG_QUAI_QUE"), lower = hexagram.number("HA_QUAI_QUE");
        if (upper == lower)
            continue;
        ++checked;
        const QRegularExpression place(
            QStringLiteral(u"\\b(?i:đáy|giữa|đầu|cuối|chót|đỉnh|cùng|của|bên|kề|vào|ở trên) quẻ (%1|%2)\\b")
                .arg(trigramNames.at(upper), trigramNames.at(lower)),
            QRegularExpression::UseUnicodePropertiesOption);
        const auto check = [&](const Row& row, const char* column) {
            const QRegularExpressionMatch found = place.match(row.text(column));
            EXPECT_FALSE(found.hasMatch()) << row.where() << " " << column << " writes \"" << found.captured().toStdString() << "\"";
        };
        check(hexagram, "DICH_QUE");
        check(hexagram, "NOIDUNG_QUE");
        for (int line = 1; line <= 6; ++line) {
            check(lineOf(hexagram.hexagram, line), "DICH_HAO");
            check(lineOf(hexagram.hexagram, line), "NOIDUNG_HAO");
        }
    }
    EXPECT_EQ(checked, 56); // all but the eight doubled trigrams
}

TEST_F(BookTest, HexagramsStandOnTheirTrigramsWithTheirLines)
{
    // Worked from the King Wen order: name, upper and lower trigram, lines from the bottom (1 yang).
    struct Case
    {
        int hexagram;
        const char16_t* name;
        int upper, lower;
        const char* lines;
    };
    const Case cases[] = {
        {1, u"THUẦN CÀN", 6, 6, "111111"},       {2, u"THUẦN KHÔN", 2, 2, "000000"},
        {3, u"THỦY LÔI TRUÂN", 1, 3, "100010"},  {31, u"TRẠCH SƠN HÀM", 7, 8, "001110"},
        {63, u"THỦY HỎA KÝ TẾ", 1, 9, "101010"}, {64, u"HỎA THỦY VỊ TẾ", 9, 1, "010101"},
    };
    ASSERT_EQ(hexagrams.size(), 64u);
    ASSERT_EQ(lines.size(), 384u);
    for (const Case& c : cases) {
        const Row& row = hexagrams.at(std::size_t(c.hexagram - 1));
        ASSERT_EQ(row.hexagram, c.hexagram);
        EXPECT_EQ(row.text("TEN_QUE"), QString::fromUtf16(c.name)) << row.where();
        EXPECT_EQ(row.number("THUONG_QUAI_QUE"), c.upper) << row.where();
        EXPECT_EQ(row.number("HA_QUAI_QUE"), c.lower) << row.where();
        for (int line = 1; line <= 6; ++line)
            EXPECT_EQ(lineOf(c.hexagram, line).number("AM_DUONG_HAO"), c.lines[line - 1] - '0')
                << lineOf(c.hexagram, line).where();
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

TEST_F(BookTest, ALineWithoutACorrespondentIsNotSaidToCorrespond)
{
    // Lines 1-4, 2-5 and 3-6 correspond only when one is yin and the other yang; "Hào ứng với X"
    // says they do, so it stands only where they do.
    static const QRegularExpression claim(QStringLiteral(u"(?<!\\w)[Hh]ào ứng với "), QRegularExpression::UseUnicodePropertiesOption);
    int unanswered = 0;
    for (const Row& row : lines) {
        const int other = row.line <= 3 ? row.line + 3 : row.line - 3;
        if (row.number("AM_DUONG_HAO") != lineOf(row.hexagram, other).number("AM_DUONG_HAO"))
            continue;
        ++unanswered;
        EXPECT_FALSE(row.text("NOIDUNG_HAO").contains(claim)) << row.where();
    }
    // At each of the three pairs of places half the 64 hexagrams repeat the line: 3 x 32 x 2 lines.
    EXPECT_EQ(unanswered, 192);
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

TEST_F(BookTest, EachHexagramGovernsItsMonthOfTheQuaiKhiTable)
{
    // Each month from its opening term: hầu, đại phu, khanh, công, then the sovereign hexagram;
    // Khảm, Chấn, Ly and Đoài join the middle month of their season.
    const std::map<int, std::vector<int>> months = {
        {11, {64, 39, 27, 61, 24, 29}}, // Vị Tế, Kiển, Di, Trung Phu, Phục; Khảm
        {12, {3, 15, 38, 46, 19}},      // Truân, Khiêm, Khuê, Thăng, Lâm
        {1, {62, 4, 42, 53, 11}},       // Tiểu Quá, Mông, Ích, Tiệm, Thái
        {2, {5, 17, 35, 40, 34, 51}},   // Nhu, Tùy, Tấn, Giải, Đại Tráng; Chấn
        {3, {16, 6, 18, 49, 43}},       // Dự, Tụng, Cổ, Cách, Quải
        {4, {56, 7, 8, 9, 1}},          // Lữ, Sư, Tỷ, Tiểu Súc, Càn
        {5, {14, 37, 48, 31, 44, 30}},  // Đại Hữu, Gia Nhân, Tỉnh, Hàm, Cấu; Ly
        {6, {50, 55, 59, 10, 33}},      // Đỉnh, Phong, Hoán, Lý, Độn
        {7, {32, 60, 13, 41, 12}},      // Hằng, Tiết, Đồng Nhân, Tổn, Bĩ
        {8, {57, 45, 26, 22, 20, 58}},  // Tốn, Tụy, Đại Súc, Bí, Quan; Đoài
        {9, {54, 25, 36, 47, 23}},      // Qui Muội, Vô Vọng, Minh Di, Khốn, Bác
        {10, {52, 63, 21, 28, 2}},      // Cấn, Ký Tế, Phệ Hạp, Đại Quá, Khôn
    };
    std::set<int> seen;
    for (const auto& [month, members] : months)
        for (const int hexagram : members) {
            EXPECT_TRUE(seen.insert(hexagram).second) << "hexagram " << hexagram << " listed twice";
            EXPECT_EQ(hexagrams.at(std::size_t(hexagram - 1)).number("NGUYET_LENH"), month) << "hexagram " << hexagram;
        }
    EXPECT_EQ(seen.size(), 64u);
}

TEST_F(BookTest, EveryCommentaryNamesTheMonthItsHexagramGoverns)
{
    // The book names a hexagram's own month "tháng … âm lịch"; other months it names go without.
    static const QRegularExpression ownMonth(
        QStringLiteral(u"tháng (mười một|mười hai|giêng|hai|ba|tư|năm|sáu|bảy|tám|chín|mười|chạp) âm lịch"));
    const std::map<QString, int> number = {
        {QStringLiteral(u"giêng"), 1}, {QStringLiteral(u"hai"), 2},       {QStringLiteral(u"ba"), 3},
        {QStringLiteral(u"tư"), 4},    {QStringLiteral(u"năm"), 5},       {QStringLiteral(u"sáu"), 6},
        {QStringLiteral(u"bảy"), 7},   {QStringLiteral(u"tám"), 8},       {QStringLiteral(u"chín"), 9},
        {QStringLiteral(u"mười"), 10}, {QStringLiteral(u"mười một"), 11}, {QStringLiteral(u"mười hai"), 12},
        {QStringLiteral(u"chạp"), 12}};
    for (const Row& row : hexagrams) {
        bool names = false;
        for (const QRegularExpressionMatch& m : ownMonth.globalMatch(row.text("NOIDUNG_QUE"))) {
            names = true;
            EXPECT_EQ(number.at(m.captured(1)), row.number("NGUYET_LENH")) << row.where() << " says " << m.captured(0).toStdString();
        }
        EXPECT_TRUE(names) << row.where() << " does not name its month";
    }
    for (const Row& row : lines)
        for (const char* column : {"DICH_HAO", "NOIDUNG_HAO", "HALAC_GIAI"})
            EXPECT_FALSE(row.text(column).contains(ownMonth)) << row.where() << " " << column << " names a month of its hexagram";
}

TEST_F(BookTest, EachJudgementIsItsHexagrams)
{
    // The short names of the classic, in King Wen order: a judgement opens with its hexagram's.
    const char16_t* const names[] = {
        u"Càn",      u"Khôn",      u"Truân",    u"Mông",      u"Nhu",      u"Tụng",     u"Sư",       u"Tỷ",
        u"Tiểu Súc", u"Lý",        u"Thái",     u"Bĩ",        u"Đồng Nhân", u"Đại Hữu", u"Khiêm",    u"Dự",
        u"Tùy",      u"Cổ",        u"Lâm",      u"Quan",      u"Phệ Hạp",  u"Bí",       u"Bác",      u"Phục",
        u"Vô Vọng",  u"Đại Súc",   u"Di",       u"Đại Quá",   u"Tập Khảm", u"Ly",       u"Hàm",      u"Hằng",
        u"Độn",      u"Đại Tráng", u"Tấn",      u"Minh Di",   u"Gia Nhân", u"Khuê",     u"Kiển",     u"Giải",
        u"Tổn",      u"Ích",       u"Quải",     u"Cấu",       u"Tụy",      u"Thăng",    u"Khốn",     u"Tỉnh",
        u"Cách",     u"Đỉnh",      u"Chấn",     u"Cấn",       u"Tiệm",     u"Qui Muội", u"Phong",    u"Lữ",
        u"Tốn",      u"Đoài",      u"Hoán",     u"Tiết",      u"Trung Phu", u"Tiểu Quá", u"Ký Tế",   u"Vị Tế"};
    static_assert(std::size(names) == 64);
    for (const Row& row : hexagrams)
        EXPECT_TRUE(row.text("NGUYEN_QUE").startsWith(QString::fromUtf16(names[row.hexagram - 1]) + QStringLiteral(": ")))
            << row.where() << " NGUYEN_QUE: " << row.text("NGUYEN_QUE").toStdString();
}

TEST_F(BookTest, NoTextIsRepeatedAcrossHexagramsOrLines)
{
    const auto distinct = [](const std::vector<Row>& rows, const char* column, const auto& said) {
        std::map<QString, std::string> first;
        for (const Row& row : rows) {
            const auto [it, added] = first.emplace(said(row.text(column)), row.where());
            EXPECT_TRUE(added) << column << " of " << row.where() << " repeats " << it->second;
        }
    };
    const auto whole = [](const QString& text) { return text; };
    // A judgement or a line statement opens with its name; a text copied under another name is
    // still a repeat.
    const auto afterTheName = [](const QString& text) { return text.section(u':', 1).trimmed(); };
    distinct(hexagrams, "NGUYEN_QUE", afterTheName);
    for (const char* column : {"DICH_QUE", "NOIDUNG_QUE"})
        distinct(hexagrams, column, whole);
    distinct(lines, "NGUYEN_HAO", afterTheName);
    for (const char* column : {"DICH_HAO", "NOIDUNG_HAO", "HALAC_GIAI"})
        distinct(lines, column, whole);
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
