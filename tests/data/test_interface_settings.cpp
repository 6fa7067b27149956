// Loading the interface settings at start-up and storing them from the customisation window.
#include "CustumizeIntefaceForm.h"
#include "EditStyleController.h"
#include "test_interface_support.h"

#include <QCheckBox>

namespace {
// The exact text expected when reading fails; it is compared whole, so any change to the message
// must be made here as well.
const QString FailureText = QStringLiteral("Doc thong so he thong bi loi. Xin lien he nguoi quan tri he thong");
using Settings = EditStyleController::Settings;
}

TEST_F(InterfaceTest, FirstStartWithoutKeyShowsNoMessageAndUsesStyle6)
{
    QtMessageBoxes watcher;
    TInterfaceDM* dm = createModule();
    // With no key at all, no message is shown.
    EXPECT_TRUE(watcher.messages.isEmpty());
    EXPECT_EQ(ActiveStyleIndex, 6);
    EXPECT_EQ(ActiveMenuStyle, 0);
    EXPECT_EQ(dm->StyleController->settings(), Settings{}); // B4D3DE, single, simple, none, all edges, hot track
    // The default border colour is also checked explicitly, in case Settings{} itself changes.
    EXPECT_EQ(dm->StyleController->settings().borderColor, ColorValue(0xB4D3DE));
}

TEST_F(InterfaceTest, AllValuesStoredAreRead)
{
    storeSettings(allSettings());
    QtMessageBoxes watcher;
    TInterfaceDM* dm = createModule();
    EXPECT_TRUE(watcher.messages.isEmpty());
    const Settings s = dm->StyleController->settings();
    EXPECT_EQ(s.borderColor, ColorValue(0x112233));
    EXPECT_EQ(s.borderStyle, EditStyleController::Border3D);
    EXPECT_EQ(s.buttonStyle, EditStyleController::ButtonFlat);
    EXPECT_EQ(s.buttonTransparence, EditStyleController::TransparenceInactive);
    // The stored edges are left and top only, which clears right and bottom.
    EXPECT_EQ(s.edges, EditStyleController::EdgeLeft | EditStyleController::EdgeTop);
    EXPECT_FALSE(s.hotTrack);
    EXPECT_TRUE(s.shadow);
    EXPECT_EQ(ActiveMenuStyle, 1);
    EXPECT_EQ(ActiveStyleIndex, 3);
}

// A value missing or of another kind: the message once, style 6, what was read before it stays.
TEST_F(InterfaceTest, BrokenValueShowsMessageOnceAndKeepsEarlierValues)
{
    struct Case
    {
        const char* broken;
        bool asText; // stored as text instead of left out
        // The expected values show the read order: with BorderColor missing, neither value is
        // read; with BorderStyle broken, the colour is read but not the menu style; with
        // PosActiveStyle missing, both are read. So the reading stops at the first bad value.
        int menuStyleAfter;
        ColorValue borderAfter;
    };
    const Case cases[] = {
        {"PosActiveStyle", false, 1, ColorValue(0x112233)},
        {"BorderStyle", true, 0, ColorValue(0x112233)},
        {"BorderColor", false, 0, ColorValue(0xB4D3DE)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.broken);
        QFile::remove(Registry::storeFilePath(RegistryRoot::CurrentUser));
        // Reset, because an earlier case can leave the global at 1.
        ActiveMenuStyle = 0;
        auto values = allSettings();
        values.removeIf([&](const auto& v) { return v.first == QLatin1String(c.broken); });
        storeSettings(values);
        // The value is rewritten as the text "4" where an integer is expected, so it exists but
        // has the wrong kind.
        if (c.asText) {
            Registry reg;
            ASSERT_TRUE(reg.openKey(InterfaceRegKey, false));
            reg.writeString(QString::fromLatin1(c.broken), QStringLiteral("4"));
        }
        QtMessageBoxes watcher;
        TInterfaceDM* dm = createModule();
        // The list holds exactly one entry, so the message must come once and only once.
        EXPECT_EQ(watcher.messages, QStringList{FailureText});
        EXPECT_EQ(watcher.titles, QStringList{QStringLiteral("QUAVEL ORVEN 2.0")});
        // A failed read always falls back to style 6, whatever was read before it.
        EXPECT_EQ(ActiveStyleIndex, 6);
        EXPECT_EQ(ActiveMenuStyle, c.menuStyleAfter);
        EXPECT_EQ(dm->StyleController->settings().borderColor, c.borderAfter);
    }
}

TEST_F(InterfaceTest, AnyNonZeroNumberReadsAsTrueAndOutOfRangeChoicesAreIgnored)
{
    auto values = allSettings();
    for (auto& [name, value] : values) {
        // Values 2 and -1 are both non-zero and must read as true.
        if (name == QLatin1String("EdgesLeft"))
            value = 2;
        if (name == QLatin1String("EdgesRight"))
            value = -1;
        // BorderStyle 9 is outside the known choices and must be ignored without any message.
        if (name == QLatin1String("BorderStyle"))
            value = 9;
    }
    storeSettings(values);
    QtMessageBoxes watcher;
    TInterfaceDM* dm = createModule();
    EXPECT_TRUE(watcher.messages.isEmpty());
    // Only the left and right bits are compared; the other edges come from allSettings.
    EXPECT_EQ(dm->StyleController->settings().edges & (EditStyleController::EdgeLeft | EditStyleController::EdgeRight),
              EditStyleController::EdgeLeft | EditStyleController::EdgeRight);
    EXPECT_EQ(dm->StyleController->settings().borderStyle, EditStyleController::BorderSingle); // kept as before
}

// Every edge cleared on its own survives saving and starting again, the top one like the others.
TEST_F(InterfaceTest, ClearedEdgeIsStoredAndRestored)
{
    struct Edge
    {
        const char* box;
        const char* value;
        int bit;
    };
    // Each row pairs a check box's object name, the name of its stored value and its bit in the
    // edges mask.
    const Edge edges[] = {{"cbTop", "EdgesTop", EditStyleController::EdgeTop},
                          {"cbLeft", "EdgesLeft", EditStyleController::EdgeLeft},
                          {"cbRight", "EdgesRight", EditStyleController::EdgeRight},
                          {"cbBottom", "EdgesBottom", EditStyleController::EdgeBottom}};
    for (const Edge& cleared : edges) {
        SCOPED_TRACE(cleared.box);
        // The store is deleted so each edge starts from defaults, with every edge set.
        QFile::remove(Registry::storeFilePath(RegistryRoot::CurrentUser));
        QtMessageBoxes watcher;
        createModule();
        {
            TfrmCustomizeInterface window;
            window.findChild<QCheckBox*>(QString::fromLatin1(cleared.box))->setChecked(false);
            window.btnOKClick();
        }
        Registry reg;
        ASSERT_TRUE(reg.openKeyReadOnly(InterfaceRegKey));
        for (const Edge& e : edges)
            EXPECT_EQ(reg.readInteger(QString::fromLatin1(e.value)), e.bit == cleared.bit ? 0 : 1) << e.value;
        // Creating the module again stands in for restarting the program: it reads the store that
        // was just written.
        TInterfaceDM* restarted = createModule();
        EXPECT_TRUE(watcher.messages.isEmpty());
        EXPECT_EQ(restarted->StyleController->settings().edges, EditStyleController::AllEdges & ~cleared.bit);
    }
}

TEST_F(InterfaceTest, SettingsFileIsReadableText)
{
    // A single value is enough to see the file's text form.
    storeSettings({{QStringLiteral("PosActiveStyle"), 2}});
    const QString text = QString::fromUtf8(storeBytes());
    // The key path appears as a bracketed section header.
    EXPECT_TRUE(text.contains(QStringLiteral("[SoftWare\\QUAVEL\\ORVEN\\Interface]"))) << qPrintable(text);
    // Integers are written in dword form with eight hex digits.
    EXPECT_TRUE(text.contains(QStringLiteral("\"PosActiveStyle\"=dword:00000002"))) << qPrintable(text);
}
