#pragma once
// Helpers of the interface tests: a clean settings store for each test, and a watcher that closes
// the Qt message boxes a routine opens with OK, keeping their texts.
#include "DMInterface.h"
#include "GlobalInterface.h"
#include "Registry.h"
#include "Wait.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// While it lives, closes every Qt message box with OK and keeps its text and title.
class QtMessageBoxes
{
public:
    QStringList messages;
    QStringList titles;

private:
    ModalWatch<QMessageBox> m_watch{[this](QMessageBox& box) {
        messages << box.text();
        titles << box.windowTitle();
        box.done(QMessageBox::Ok);
    }};
};

// Each test starts with no stored settings, the key the program uses, the globals as at start and
// a machine-wide folder of its own.
class InterfaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile::remove(Registry::storeFilePath(RegistryRoot::CurrentUser));
        ASSERT_TRUE(m_system.isValid());
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_system.path()));
        SetInterfaceRegKey(QStringLiteral("SoftWare\\QUAVEL\\ORVEN\\Interface"));
        ActiveStyleIndex = 0;
        ActiveMenuStyle = 0;
    }
    void TearDown() override
    {
        m_dm.reset();
        QFile::remove(Registry::storeFilePath(RegistryRoot::CurrentUser));
        qunsetenv("XDG_CONFIG_DIRS");
    }

    void storeSettings(const QList<std::pair<QString, qint32>>& values)
    {
        Registry reg;
        ASSERT_TRUE(reg.openKey(InterfaceRegKey, true));
        for (const auto& [name, value] : values)
            reg.writeInteger(name, value);
    }

    static QList<std::pair<QString, qint32>> allSettings()
    {
        return {{QStringLiteral("BorderColor"), 0x112233}, {QStringLiteral("BorderStyle"), 4},
                {QStringLiteral("ButtonStyle"), 2},        {QStringLiteral("ButtonTransparence"), 1},
                {QStringLiteral("EdgesLeft"), 1},          {QStringLiteral("EdgesRight"), 0},
                {QStringLiteral("EdgesTop"), 1},           {QStringLiteral("EdgesBottom"), 0},
                {QStringLiteral("HotTrack"), 0},           {QStringLiteral("Shadow"), 1},
                {QStringLiteral("MenuStyle"), 1},          {QStringLiteral("PosActiveStyle"), 3}};
    }

    // Creates the interface data module the way start-up does (keep a QtMessageBoxes alive).
    TInterfaceDM* createModule()
    {
        m_dm.reset();
        m_dm = std::make_unique<TInterfaceDM>();
        return m_dm.get();
    }

    static QByteArray storeBytes()
    {
        QFile f(Registry::storeFilePath(RegistryRoot::CurrentUser));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<TInterfaceDM> m_dm;
    QTemporaryDir m_system;
};
