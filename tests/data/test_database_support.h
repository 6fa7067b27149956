#pragma once
// A data module on a fresh copy of the built database, for one test, plus a few reads of the
// database that do not go through the module's shared queries.
#include "TempDatabase.h"
#include "TrigramTables.h"
#include "frmDMIChing.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

class DataModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_db.isValid()) << qPrintable(m_db.error());
        dm = std::make_unique<TIchingDM>(nullptr, m_db.folder());
        ASSERT_TRUE(dm->ConnectionDB->isConnected());
    }

    // Runs a statement of the test's own; throws DatasetError when the database refuses it.
    QSqlQuery sql(const QString& statement, const QVariantList& values = {})
    {
        return dm->ConnectionDB->execute(statement, values);
    }

    QVariant scalar(const QString& statement, const QVariantList& values = {})
    {
        QSqlQuery q = sql(statement, values);
        return q.next() ? q.value(0) : QVariant();
    }

    // Reopens the module on the same file, as the next start of the program would.
    void restart()
    {
        dm.reset();
        dm = std::make_unique<TIchingDM>(nullptr, m_db.folder());
        ASSERT_TRUE(dm->ConnectionDB->isConnected());
    }

    TempDatabase m_db;
    std::unique_ptr<TIchingDM> dm;
};

// Yin (0) or yang (1) of line 1 to 6 of the hexagram (upper, lower), from the engine's tables.
inline int lineOf(int upper, int lower, int line)
{
    const int trigram = line <= 3 ? lower : upper;
    return TrigramLineTable[std::size_t(trigram)].Lines[std::size_t((line - 1) % 3)];
}

// The trigram code of three lines, bottom first.
inline int trigramOf(int bottom, int middle, int top)
{
    for (int code = 1; code <= 9; ++code) {
        const auto& entry = TrigramLineTable[std::size_t(code)];
        if (entry.Valid && entry.Lines[0] == bottom && entry.Lines[1] == middle && entry.Lines[2] == top)
            return code;
    }
    return 0;
}

inline constexpr int TrigramCodes[] = {1, 2, 3, 4, 6, 7, 8, 9};

// The page size of the book and of the other program's database the start-up tests make.
inline constexpr int PageSize = 8192;

// The engine keeps its own account of attachments and transactions in the header page and the
// transaction inventory pages, whatever the program does; no other page of a file refused at
// start-up may change (the first byte of a page names its kind: 1 header, 3 transaction inventory).
inline void expectOnlyEngineAccountsWritten(const QByteArray& before, const QByteArray& after)
{
    EXPECT_EQ(after.size(), before.size());
    for (qsizetype at = 0; at < std::min(after.size(), before.size()); at += PageSize) {
        if (after.mid(at, PageSize) == before.mid(at, PageSize))
            continue;
        const char kind = before.at(at);
        EXPECT_TRUE(kind == 1 || kind == 3) << "page " << at / PageSize << " of kind " << int(kind) << " was written";
    }
}
