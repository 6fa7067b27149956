#pragma once
// The pages of a copy of the built book, found by what they hold, for tests that damage one the
// way a failing disk or a careless copy does. Every page starts with its type and, from its 12th
// byte, its own number; the types used here: 2 the page inventory, 4 a table's pointer page (its
// table's number from byte 26), 5 a data page (its table's number from byte 20), 6 a table's index
// root (its table's number from byte 16, then one 12-byte entry an index, each starting with the
// index's top page), 8 a blob page.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

class BookPages
{
public:
    static constexpr qint64 PageSize = 8192;
    // The numbers the engine gave the book's tables, in the order the schema makes them.
    static constexpr quint16 Que = 128;
    static constexpr quint16 Hao = 129;
    static constexpr quint16 Nguoi = 130;
    // The engine's own table of field definitions, read at every attach.
    static constexpr quint16 EngineFields = 2;
    enum Type : quint8 { Inventory = 2, Pointer = 4, Data = 5, IndexRoot = 6, Blob = 8 };

    explicit BookPages(const QString& file) : m_file(file)
    {
        if (m_file.open(QIODevice::ReadWrite))
            m_pages = m_file.size() / PageSize;
    }

    QByteArray read(qint64 number)
    {
        return number >= 0 && m_file.seek(number * PageSize) ? m_file.read(PageSize) : QByteArray();
    }
    bool write(qint64 number, const QByteArray& page)
    {
        return page.size() == PageSize && m_file.seek(number * PageSize) && m_file.write(page) == PageSize
            && m_file.flush();
    }

    // The first page of `type` (of table `table` for data and index root pages); -1 when none.
    qint64 find(Type type, quint16 table = 0)
    {
        for (qint64 number = 0; number < m_pages; ++number) {
            const QByteArray page = read(number);
            if (quint8(page.at(0)) != type)
                continue;
            if (type == Pointer && qFromLittleEndian<quint16>(page.constData() + 26) != table)
                continue;
            if (type == Data && qFromLittleEndian<quint16>(page.constData() + 20) != table)
                continue;
            if (type == IndexRoot && qFromLittleEndian<quint16>(page.constData() + 16) != table)
                continue;
            return number;
        }
        return -1;
    }

    // The top page of index `index` (0 the first made) of table `table`; -1 when none.
    qint64 indexTop(quint16 table, int index)
    {
        const QByteArray root = read(find(IndexRoot, table));
        if (root.isEmpty() || index >= qFromLittleEndian<quint16>(root.constData() + 18))
            return -1;
        return qFromLittleEndian<quint32>(root.constData() + 20 + 12 * index);
    }

    // A page that keeps the type and number of page `number` and is random beyond (splitmix64
    // from `seed`, so every run writes the same bytes).
    QByteArray garbled(qint64 number, quint64 seed)
    {
        QByteArray page = read(number);
        for (qint64 at = 16; at + 8 <= PageSize; at += 8) {
            quint64 z = (seed += 0x9E3779B97F4A7C15ULL);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            qToLittleEndian(z ^ (z >> 31), page.data() + at);
        }
        return page;
    }

private:
    QFile m_file;
    qint64 m_pages = 0;
};
