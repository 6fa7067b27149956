#pragma once
// A copy of the database the build made ($QO_BIN_DIR/KINHDICH.GDB) in a temporary folder of its
// own, for one test. Tests write to the copy freely; the built file is never touched. Give
// folder() to the data module as its program folder:
//
//     TempDatabase db;
//     ASSERT_TRUE(db.isValid()) << qPrintable(db.error());
//     TIchingDM dm(nullptr, db.folder());
#include <QString>
#include <QTemporaryDir>

class TempDatabase
{
public:
    TempDatabase();

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // The folder that holds the copy, named KINHDICH.GDB.
    QString folder() const { return m_dir.path(); }
    QString filePath() const;

    // The database file of the build.
    static QString builtDatabase();

private:
    QTemporaryDir m_dir;
    QString m_error;
};
