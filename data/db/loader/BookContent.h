#pragma once
// The rows of tables QUE and HAO as the build loads them: for each of the 64 hexagrams its text
// file in the content folder (see content/README.md) when there is one, else a row with the name
// and the line names only. Trigrams, yin and yang come from the engine's tables; a file that
// contradicts them, or holds a text longer than its column, is refused with its name and line.
#include <QString>

#include <array>
#include <stdexcept>

class BookContentError : public std::runtime_error
{
public:
    explicit BookContentError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct LineRow
{
    int number = 0;   // 1 (bottom) to 6
    int yang = 0;     // AM_DUONG_HAO: 0 yin, 1 yang
    QString name;     // TEN_HAO
    QString original; // NGUYEN_HAO; a null string is stored as NULL, as for every text below
    QString translation;
    QString commentary;
    QString haLac;    // HALAC_GIAI
};

struct HexagramRow
{
    int number = 0;
    QString name;
    int upper = 0;
    int lower = 0;
    int month = 0;    // NGUYET_LENH
    QString original; // NGUYEN_QUE
    QString translation;
    QString commentary;
    std::array<LineRow, 6> lines;
    QString sourceFile; // empty when the row was made without a file
};

class BookContent
{
public:
    // Throws BookContentError naming the file and line of the first fault.
    static BookContent load(const QString& folder);

    const std::array<HexagramRow, 64>& hexagrams() const { return m_hexagrams; }
    int filesRead() const { return m_filesRead; }

    // The row the tables give hexagram `number` before any text is added.
    static HexagramRow skeleton(int number);

private:
    std::array<HexagramRow, 64> m_hexagrams;
    int m_filesRead = 0;
};
