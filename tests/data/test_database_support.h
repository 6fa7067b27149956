#pragma once
// A data module on a fresh copy of the built database, for one test, plus a few reads of the
// database that do not go through the module's shared queries.
#include "TempDatabase.h"
#include "TrigramTables.h"
#include "frmDMIChing.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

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
