#pragma once
// Tests that need a process of their own (killed, signalled, or ended where it stands) run a
// disabled test of their own program as a child.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// Starts this test program again running only `test` ("DISABLED_Suite.Name"), with
// `databaseFolder` in QO_CHILD_DB_FOLDER when one is given.
inline void StartChildTest(QProcess& child, const QString& test, const QString& databaseFolder = {})
{
    if (!databaseFolder.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QO_CHILD_DB_FOLDER"), databaseFolder);
        child.setProcessEnvironment(env);
    }
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + test});
}
