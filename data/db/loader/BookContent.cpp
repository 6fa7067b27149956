/*
 * Builds the content of the 64 hexagrams. Each row starts as a skeleton from the built-in tables
 * (name, trigrams, governing month, line names and natures); load then parses each que-NN.txt in a
 * folder with FileParser, which splits the file into a head section and six @HAO sections, checks
 * the fields that must equal the skeleton and takes the texts within their column lengths. A
 * malformed or misnamed file, or a missing folder, throws BookContentError; a hexagram without a
 * file keeps its skeleton.
 */
#include "BookContent.h"

#include "TrigramTables.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace {

// The lunar month each hexagram governs (quái khí: each month opens with its hầu hexagram, then
// đại phu, khanh, công and the sovereign hexagram of the month; the cardinal hexagrams Khảm, Chấn,
// Ly and Đoài join the middle month of their season), by number.
constexpr std::array<int, 64> GoverningMonth{
    4, 10, 12, 1, 2, 3, 4, 4, 4, 6, 1, 7, 7, 5, 12, 3,       // 1-16
    2, 3, 12, 8, 10, 8, 9, 11, 9, 8, 11, 10, 11, 5, 5, 7,    // 17-32
    6, 2, 2, 9, 5, 12, 11, 2, 7, 1, 3, 5, 8, 12, 9, 5,       // 33-48
    3, 6, 2, 10, 1, 9, 6, 4, 8, 8, 6, 7, 11, 1, 10, 11,      // 49-64
};

constexpr int NameLength = 255;
// Limits, in characters as counted by characters(), of the text columns; text() rejects a longer
// field.
constexpr int ShortTextLength = 255;
constexpr int LongTextLength = 2047;

const QStringList& linePlaces()
{
    static const QStringList places{QStringLiteral("Sơ"), QStringLiteral("Nhị"), QStringLiteral("Tam"),
                                    QStringLiteral("Tứ"), QStringLiteral("Ngũ"), QStringLiteral("Thượng")};
    return places;
}

// "Sơ Cửu", "Lục Nhị" … "Thượng Lục": the place and the nature (Cửu yang, Lục yin) of a line.
QString lineName(int line, bool yang)
{
    const QString nature = yang ? QStringLiteral("Cửu") : QStringLiteral("Lục");
    const QString place = linePlaces().at(line - 1);
    if (line == 1 || line == 6)
        return place + u' ' + nature;
    return nature + u' ' + place;
}

int lineYang(const HexagramRow& row, int line)
{
    const TTrigramCode trigram = TTrigramCode(line <= 3 ? row.lower : row.upper);
    return TrigramLineTable[trigram].Lines[std::size_t((line - 1) % 3)];
}

// Firebird counts characters as code points.
qsizetype characters(const QString& text)
{
    qsizetype count = 0;
    // A surrogate pair counts once: a letter followed by one emoji has size 3 but counts 2.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!text.at(i).isLowSurrogate())
            ++count;
    return count;
}

struct Field
{
    QString value;
    int line = 0;
};

struct Section
{
    int line = 0; // of its "@HAO" line; 0 for the hexagram's own fields
    QHash<QString, Field> fields;
};

// Parses one hexagram file: readSections fills m_sections, then parse checks them and copies their
// texts onto the skeleton.
class FileParser
{
public:
    FileParser(const QString& path, int number) : m_path(path), m_number(number) {}

    HexagramRow parse()
    {
        readSections();
        HexagramRow row = BookContent::skeleton(m_number);
        row.sourceFile = m_path;
        // Always present, because readSections pushes the head section before reading any line.
        const Section& head = m_sections.front();

        const Field number = required(head, QStringLiteral("STT_QUE"));
        // Number, name and month are not taken from the file but must equal the skeleton's, so a
        // file under the wrong name fails here.
        if (number.value != QString::number(m_number))
            fail(number.line, QStringLiteral("STT_QUE is %1, the file name says %2").arg(number.value).arg(m_number));
        const Field name = required(head, QStringLiteral("TEN_QUE"));
        if (name.value != row.name)
            fail(name.line, QStringLiteral("TEN_QUE is \"%1\", hexagram %2 is \"%3\"").arg(name.value).arg(m_number).arg(row.name));
        const Field month = required(head, QStringLiteral("NGUYET_LENH"));
        if (month.value != QString::number(row.month))
            fail(month.line, QStringLiteral("NGUYET_LENH is %1, hexagram %2 governs month %3").arg(month.value).arg(m_number).arg(row.month));
        row.original = text(head, QStringLiteral("NGUYEN_QUE"), ShortTextLength);
        row.translation = text(head, QStringLiteral("DICH_QUE"), LongTextLength);
        row.commentary = text(head, QStringLiteral("NOIDUNG_QUE"), LongTextLength);

        // The @HAO numbering is checked to run 1, 2, 3 as read, so seven sections means exactly
        // blocks 1 to 6; a shortfall is reported at the file's last line.
        if (m_sections.size() != 7)
            fail(m_lastLine, QStringLiteral("%1 line blocks (@HAO), expected 6").arg(m_sections.size() - 1));
        for (int line = 1; line <= 6; ++line) {
            const Section& section = m_sections.at(std::size_t(line));
            LineRow& target = row.lines[std::size_t(line - 1)];
            const Field lineName = required(section, QStringLiteral("TEN_HAO"));
            if (lineName.value != target.name)
                fail(lineName.line, QStringLiteral("TEN_HAO of line %1 is \"%2\", the line is \"%3\"")
                                        .arg(line).arg(lineName.value, target.name));
            target.original = text(section, QStringLiteral("NGUYEN_HAO"), ShortTextLength);
            target.translation = text(section, QStringLiteral("DICH_HAO"), LongTextLength);
            target.commentary = text(section, QStringLiteral("NOIDUNG_HAO"), LongTextLength);
            target.haLac = text(section, QStringLiteral("HALAC_GIAI"), LongTextLength);
        }
        return row;
    }

private:
    [[noreturn]] void fail(int line, const QString& message) const
    {
        throw BookContentError(QStringLiteral("%1:%2: %3").arg(m_path).arg(line).arg(message));
    }

    Field required(const Section& section, const QString& name) const
    {
        const auto it = section.fields.constFind(name);
        if (it == section.fields.cend())
            fail(section.line ? section.line : 1, QStringLiteral("@%1 is missing").arg(name));
        return it.value();
    }

    QString text(const Section& section, const QString& name, int length) const
    {
        // An absent field yields an empty Field, so an optional text comes back as a null QString.
        const Field field = section.fields.value(name);
        if (characters(field.value) > length)
            fail(field.line, QStringLiteral("%1 has %2 characters, the column holds %3").arg(name).arg(characters(field.value)).arg(length));
        return field.value.isEmpty() ? QString() : field.value;
    }

    void readSections()
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            throw BookContentError(QStringLiteral("%1: cannot be read: %2").arg(m_path, file.errorString()));
        // Stateless decoding of the whole file lets hasError report any invalid byte sequence at
        // once.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString content = decoder.decode(file.readAll());
        if (decoder.hasError())
            fail(1, QStringLiteral("the file is not valid UTF-8"));
        if (content.startsWith(QChar(0xFEFF)))
            content.remove(0, 1);
        const QStringList lines = content.split(u'\n');

        // A field line is @, capitals or underscores, then optionally blanks and an inline value;
        // @hao or @HAO: does not match.
        static const QRegularExpression fieldLine(QStringLiteral("^@([A-Z_]+)(?:[ \\t]+(.*))?$"));
        static const QStringList headFields{QStringLiteral("STT_QUE"), QStringLiteral("TEN_QUE"), QStringLiteral("NGUYET_LENH"),
                                            QStringLiteral("NGUYEN_QUE"), QStringLiteral("DICH_QUE"), QStringLiteral("NOIDUNG_QUE")};
        static const QStringList lineFields{QStringLiteral("TEN_HAO"), QStringLiteral("NGUYEN_HAO"), QStringLiteral("DICH_HAO"),
                                            QStringLiteral("NOIDUNG_HAO"), QStringLiteral("HALAC_GIAI")};

        m_sections.push_back(Section{});
        std::optional<QString> open; // the field whose text lines follow
        QStringList body;
        int openLine = 0;
        // Ends a multi-line field: leading and trailing blank lines are dropped, inner ones kept,
        // and the rest joined with LF under the @ line's number; @DICH_QUE, a blank line, two text
        // lines and a blank line store the two text lines.
        const auto closeField = [&] {
            if (!open)
                return;
            while (!body.isEmpty() && body.front().trimmed().isEmpty())
                body.removeFirst();
            while (!body.isEmpty() && body.back().trimmed().isEmpty())
                body.removeLast();
            m_sections.back().fields.insert(*open, Field{body.join(u'\n'), openLine});
            open.reset();
            body.clear();
        };

        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString line = lines.at(i);
            if (line.endsWith(u'\r'))
                line.chop(1);
            const int lineNumber = int(i + 1);
            m_lastLine = lineNumber;
            // While a field is open any line not starting with @ is its text, blank or indented;
            // with none open only blank lines are allowed.
            if (!line.startsWith(u'@')) {
                if (open)
                    body.append(line);
                else if (!line.trimmed().isEmpty())
                    fail(lineNumber, QStringLiteral("text outside a field"));
                continue;
            }
            // Closed first, so an open field goes to the section it was opened in even when this
            // line starts a new @HAO block.
            closeField();
            const QRegularExpressionMatch match = fieldLine.match(line);
            if (!match.hasMatch())
                fail(lineNumber, QStringLiteral("\"%1\" is not a field line").arg(line));
            const QString name = match.captured(1);
            const QString value = match.captured(2).trimmed();
            if (name == QLatin1String("HAO")) {
                // The expected number is the current section count: the first @HAO must be 1, the
                // second 2, and so on.
                const int expected = int(m_sections.size());
                if (value != QString::number(expected))
                    fail(lineNumber, QStringLiteral("@HAO %1 where @HAO %2 was expected").arg(value).arg(expected));
                m_sections.push_back(Section{lineNumber, {}});
                continue;
            }
            // Only the head section, before the first @HAO, takes hexagram fields; every later
            // section takes line fields.
            const QStringList& allowed = m_sections.size() == 1 ? headFields : lineFields;
            if (!allowed.contains(name))
                fail(lineNumber, QStringLiteral("@%1 does not belong here").arg(name));
            if (m_sections.back().fields.contains(name))
                fail(lineNumber, QStringLiteral("@%1 is given twice").arg(name));
            // An @ line without a value opens a multi-line field; one with a value is complete,
            // and a non-blank line after it fails as text outside a field.
            if (value.isEmpty()) {
                open = name;
                openLine = lineNumber;
            } else {
                m_sections.back().fields.insert(name, Field{value, lineNumber});
            }
        }
        closeField();
    }

    QString m_path;
    int m_number;
    std::vector<Section> m_sections;
    int m_lastLine = 1;
};

} // namespace

HexagramRow BookContent::skeleton(int number)
{
    // number must be 1 to 64: the tables are indexed by number - 1.
    const THexagramRow& table = HexagramTable[std::size_t(number - 1)];
    HexagramRow row;
    row.number = number;
    row.name = QString::fromUtf16(table.Name.data(), qsizetype(table.Name.size()));
    row.upper = table.Upper;
    row.lower = table.Lower;
    row.month = GoverningMonth[std::size_t(number - 1)];
    for (int line = 1; line <= 6; ++line) {
        LineRow& target = row.lines[std::size_t(line - 1)];
        target.number = line;
        target.yang = lineYang(row, line);
        target.name = lineName(line, target.yang != 0);
    }
    return row;
}

BookContent BookContent::load(const QString& folder)
{
    BookContent content;
    // Every hexagram gets its skeleton first, so one without a file still has its derived fields.
    for (int number = 1; number <= 64; ++number)
        content.m_hexagrams[std::size_t(number - 1)] = skeleton(number);

    const QDir dir(folder);
    if (!dir.exists())
        throw BookContentError(QStringLiteral("%1: the content folder does not exist").arg(folder));
    static const QRegularExpression fileName(QStringLiteral("^que-(\\d\\d)\\.txt$"));
    // Files are listed by the que-*.txt pattern in name order; each must then match que-NN.txt
    // exactly, so que-7.txt or que-65.txt throws rather than being skipped.
    const QStringList files = dir.entryList({QStringLiteral("que-*.txt")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        const QRegularExpressionMatch match = fileName.match(name);
        const int number = match.hasMatch() ? match.captured(1).toInt() : 0;
        if (number < 1 || number > 64)
            throw BookContentError(QStringLiteral("%1: not a hexagram file name (que-01.txt to que-64.txt)").arg(dir.filePath(name)));
        // A failing file throws out of load, so no partial content is returned.
        content.m_hexagrams[std::size_t(number - 1)] = FileParser(dir.filePath(name), number).parse();
        ++content.m_filesRead;
    }
    return content;
}
