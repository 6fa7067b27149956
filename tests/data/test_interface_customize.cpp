// The customisation window: presets, the editor-style controls, the colour box, OK and cancel.
#include "BarManager.h"
#include "CustumizeIntefaceForm.h"
#include "DataGrid.h"
#include "DateEdit.h"
#include "EditStyleController.h"
#include "GradientPanel.h"
#include "GraphicButton.h"
#include "LayoutControl.h"
#include "LayoutLookAndFeel.h"
#include "Tuychon.h"
#include "test_msgdlg_support.h"
#include "test_interface_support.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStyleOptionToolButton>
#include <QToolButton>

namespace {
using ESC = EditStyleController;

struct PresetCase
{
    const char* button;
    int index;
    quint32 borderColor;
    int borderStyle, buttonStyle, transparence;
    bool shadow, hotTrack;
    ColorValue header, groupPanel, groupNode, groupPanelFont, gradientStart, gradientEnd;
};

const PresetCase Presets[] = {
    {"BSample", 0, 0xFFC093, 1, 3, 0, true, true, rgb(0xC0EAFE), rgb(0xBDD0DD), rgb(0xD7F4FF), rgb(0), rgb(0xF2D8C2), rgb(0xFBF2EA)},
    {"BWeb", 1, 0x9FA7AA, 1, 1, 0, false, true, rgb(0xE1E1E1), rgb(0xD7D7D7), rgb(0xF0F0F0), rgb(0), rgb(0x9FA7AA), rgb(0xF8F8F8)},
    {"BRealBlank", 2, 0xB7C0DB, 1, 1, 3, false, true, rgb(0xB9D7FF), rgb(0xC2D7EB), rgb(0xE6F0FF), rgb(0), rgb(0xCCE0FF), rgb(0xECF4FF)},
    {"BFlat", 3, 0xBABEA7, 3, 0, 0, false, false, rgb(0xD9E2D3), rgb(0xBDCEB3), rgb(0xEDF1EB), rgb(0), rgb(0xCCDBC1), rgb(0xF2F5EF)},
    {"BStandard", 4, 0xF0CAA6, 3, 0, 0, false, false, ColorValue::buttonFace(), ColorValue::buttonShadow(), ColorValue::buttonFace(),
     rgb(0), ColorValue::buttonShadow(), ColorValue::buttonFace()},
    {"BCustomize", 5, 0xB4D3DE, 1, 3, 0, false, true, rgb(0xC0EAFE), rgb(0xBDD0DD), rgb(0xD7F4FF), rgb(0), rgb(0xA6E7FF), rgb(0xF0FBFF)},
    {"BQuavel", 6, 0x209C860C, 1, 3, 0, true, true, rgb(0xC0EAFE), rgb(0xBDD0DD), rgb(0xD7F4FF), rgb(0x209C860C), rgb(0x20DCD5BC),
     rgb(0x20F2EFE7)},
};

// Another open window of the program, styled at its creation.
struct OpenWindow
{
    QWidget window;
    LayoutControl* layout = new LayoutControl(&window);
    OpenWindow()
    {
        ApplyInterfaceStyle(&window);
        window.show();
    }
};
}

// Every preset is clicked in table order on one window, so each row also checks that the previous
// preset's state is fully replaced and not merged with the new one.
TEST_F(InterfaceTest, EachPresetSetsControllerSamplesAndLook)
{
    QtMessageBoxes watcher;
    // The data module is created before the window in every test here, since the window is
    // compared against the module's shared controller and looks.
    createModule();
    // A single window is reused across all seven rows, so each row also checks that the previous
    // preset's state is fully replaced.
    TfrmCustomizeInterface window;
    for (const PresetCase& p : Presets) {
        SCOPED_TRACE(p.button);
        // Spoil the edges first: a preset sets all four.
        window.cbTop->setChecked(false);
        window.cbLeft->setChecked(false);
        // The button is found by its object name, so a renamed button gives a null pointer here
        // and the test crashes instead of failing.
        window.findChild<GraphicButton*>(QString::fromLatin1(p.button))->click();
        const ESC::Settings s = window.ActiveStyleController->settings();
        EXPECT_EQ(s.borderColor, rgb(p.borderColor));
        EXPECT_EQ(s.borderStyle, p.borderStyle);
        EXPECT_EQ(s.buttonStyle, p.buttonStyle);
        EXPECT_EQ(s.buttonTransparence, p.transparence);
        EXPECT_EQ(s.shadow, p.shadow);
        EXPECT_EQ(s.hotTrack, p.hotTrack);
        EXPECT_EQ(s.edges, ESC::AllEdges);
        EXPECT_EQ(window.dxgSample->headerColor(), p.header);
        EXPECT_EQ(window.dxgSample->groupPanelColor(), p.groupPanel);
        EXPECT_EQ(window.dxgSample->groupNodeColor(), p.groupNode);
        EXPECT_EQ(window.dxgSample->groupPanelFontColor(), p.groupPanelFont);
        EXPECT_EQ(window.pnTop->gradientStart(), p.gradientStart);
        EXPECT_EQ(window.pnTop->gradientEnd(), p.gradientEnd);
        // Pointer identity is checked, not contents: the sample layout must use the window's own
        // look object at the preset's index.
        EXPECT_EQ(window.dxLayoutControl->lookAndFeel(), window.dxLayoutLookAndFeelListGobal[p.index]);
        EXPECT_EQ(window.styleIndex(), p.index);
        // The controls show the controller.
        EXPECT_EQ(window.ieBorderStyle->currentData().toInt(), p.borderStyle);
        EXPECT_EQ(window.ieButtonViewStyle->currentData().toInt(), p.buttonStyle);
        EXPECT_EQ(window.ieButtonTransparence->currentData().toInt(), p.transparence);
        EXPECT_EQ(window.cbShadow->isChecked(), p.shadow);
        EXPECT_EQ(window.cbHotTrack->isChecked(), p.hotTrack);
        EXPECT_TRUE(window.cbTop->isChecked() && window.cbLeft->isChecked());
        // The chosen border colour is shown as the Base colour of the colour box's palette.
        EXPECT_EQ(window.edBorderColor->palette().color(QPalette::Base), rgb(p.borderColor).toQColor());
        // Only the pressed preset stays down.
        for (const PresetCase& other : Presets)
            EXPECT_EQ(window.findChild<GraphicButton*>(QString::fromLatin1(other.button))->isChecked(), other.index == p.index);
    }
    // Clicking presets changes only the window's working state; the global style stays 6, the
    // value used when nothing is stored.
    EXPECT_EQ(ActiveStyleIndex, 6); // nothing applied yet
}

TEST_F(InterfaceTest, OpensWithActiveStyleLookButSavedEditorSettings)
{
    auto values = allSettings(); // style 3, border 112233, 3D border, flat buttons, menu style 1
    storeSettings(values);
    QtMessageBoxes watcher;
    createModule();
    TfrmCustomizeInterface window;
    // The window opens on the stored style 3, which is the BFlat row of the preset table.
    EXPECT_EQ(window.styleIndex(), 3);
    // Trucxanh is the window's own look object for index 3.
    EXPECT_EQ(window.dxLayoutControl->lookAndFeel(), window.Trucxanh);
    // The header and gradient colours are those of the BFlat preset row, so the look follows the
    // stored style index.
    EXPECT_EQ(window.dxgSample->headerColor(), rgb(0xD9E2D3));
    EXPECT_EQ(window.pnTop->gradientEnd(), rgb(0xF2F5EF));
    const ESC::Settings s = window.ActiveStyleController->settings();
    // The working controller starts as a copy of the shared controller's settings, not with the
    // preset values of style 3.
    EXPECT_EQ(s, InterfaceDM->StyleController->settings());
    EXPECT_EQ(s.borderColor, rgb(0x112233));
    EXPECT_EQ(window.ieBorderStyle->currentData().toInt(), ESC::Border3D);
    EXPECT_EQ(window.ieMenuStyle->currentData().toInt(), 1);
    // The stored edges are left and top only, so the right box opens unchecked.
    EXPECT_FALSE(window.cbRight->isChecked());
    EXPECT_TRUE(window.BFlat->isChecked());
}

TEST_F(InterfaceTest, OkStoresAndRestylesEveryOpenWindow)
{
    QtMessageBoxes watcher;
    // No store exists yet, so the module starts on style 6 and other windows get StyleQuavel.
    TInterfaceDM* dm = createModule(); // no settings: style 6
    OpenWindow other;
    // ASSERT stops the test here, because the restyling check at the end means nothing if the
    // other window did not start on StyleQuavel.
    ASSERT_EQ(other.layout->lookAndFeel(), dm->StyleQuavel);
    TfrmCustomizeInterface window;
    window.BRealBlank->click();
    // The list entry is found by its text; the stored value it maps to is 2, which becomes
    // BarManager::Flat on the sample menu.
    window.ieMenuStyle->setCurrentIndex(window.ieMenuStyle->findText(QStringLiteral(u"Phẳng hơn")));
    EXPECT_EQ(window.barManager->style(), BarManager::Flat);
    EXPECT_EQ(ActiveMenuStyle, 0); // only the sample menu until OK
    // OK's handler is called directly rather than through a button click.
    window.btnOKClick();

    EXPECT_EQ(window.result(), QDialog::Accepted);
    Registry reg;
    ASSERT_TRUE(reg.openKeyReadOnly(InterfaceRegKey));
    // PosActiveStyle is the preset index, 2 for BRealBlank, and ButtonTransparence 3 comes from
    // that preset's row.
    EXPECT_EQ(reg.readInteger(QStringLiteral("PosActiveStyle")), 2);
    EXPECT_EQ(reg.readInteger(QStringLiteral("ButtonTransparence")), 3);
    EXPECT_EQ(reg.readInteger(QStringLiteral("MenuStyle")), 2);
    // The integer is read back and cast to quint32 so the colour's bits compare unsigned.
    EXPECT_EQ(quint32(reg.readInteger(QStringLiteral("BorderColor"))), 0xB7C0DBu);
    EXPECT_EQ(ActiveStyleIndex, 2);
    EXPECT_EQ(ActiveMenuStyle, 2);
    EXPECT_EQ(dm->StyleController->settings(), window.ActiveStyleController->settings());
    // The window opened before the dialog is restyled by OK to index 2's look, StyleDetrong.
    EXPECT_EQ(other.layout->lookAndFeel(), dm->StyleDetrong);
    EXPECT_TRUE(watcher.messages.isEmpty());
}

TEST_F(InterfaceTest, CancelChangesNothingAnywhere)
{
    storeSettings(allSettings());
    QtMessageBoxes watcher;
    TInterfaceDM* dm = createModule();
    // The raw file bytes are snapshotted so any write at all, even one with equal values, shows up
    // as a difference.
    const QByteArray stored = storeBytes();
    const ESC::Settings shared = dm->StyleController->settings();
    OpenWindow other;
    {
        TfrmCustomizeInterface window;
        window.BStandard->click();
        window.cbShadow->setChecked(false);
        window.btnLoaibo->click();
        EXPECT_EQ(window.result(), QDialog::Rejected);
    }
    EXPECT_EQ(storeBytes(), stored);
    // The stored style 3 and menu style 1 stay in effect, and the other window keeps index 3's
    // look, StylePhang.
    EXPECT_EQ(ActiveStyleIndex, 3);
    EXPECT_EQ(ActiveMenuStyle, 1);
    EXPECT_EQ(dm->StyleController->settings(), shared);
    EXPECT_EQ(other.layout->lookAndFeel(), dm->StylePhang);
}

// A settings store that cannot be written (a file in place of its folder), or that is no settings
// file (a folder in its place): OK says in Vietnamese that nothing was stored and why, the window
// stays open with what was chosen, and nothing changes, in the store or in any window.
TEST_F(InterfaceTest, OkThatCannotStoreSaysSoAndChangesNothing)
{
    const QString store = Registry::storeFilePath(RegistryRoot::CurrentUser);
    const QString folder = QFileInfo(store).absolutePath();
    // Each case breaks the store in its own way and names a fragment the single message box must
    // contain.
    const struct
    {
        const char* name;
        // spoil returns whether the breakage could be made, so a setup that failed stops the case
        // instead of testing a working store.
        std::function<bool()> spoil; // makes the store unusable
        // mend undoes the breakage so the next case and later tests start with a usable store.
        std::function<void()> mend;
        const char* why;
    } cases[] = {
        {"folder that is a file",
         [&] {
             // The store's folder is removed and a plain file is written at its path, so the store
             // file can no longer be created inside it.
             QDir(folder).removeRecursively();
             QDir().mkpath(QFileInfo(folder).absolutePath());
             QFile blocker(folder);
             return blocker.open(QIODevice::WriteOnly);
         },
         [&] { QFile::remove(folder); }, "Không ghi được vào tệp thiết lập"},
        {"store that is a folder", [&] { return QDir().mkpath(store); }, [&] { QDir(store).removeRecursively(); },
         "bị hỏng hoặc không phải là một tệp thông thường"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The module loads before the store is spoiled, so it starts on defaults, style 6 and
        // empty settings.
        TInterfaceDM* dm = createModule();
        ASSERT_TRUE(c.spoil());
        OpenWindow other;
        TfrmCustomizeInterface window;
        window.BWeb->click();
        // The box watcher is created only now, so only boxes raised by OK are counted.
        MsgBoxWatcher boxes;
        window.btnOKClick();
        // The store is mended before the assertions, because a failing ASSERT returns at once and
        // would otherwise leave it broken for later tests.
        c.mend();
        ASSERT_EQ(boxes.texts().size(), 1);
        EXPECT_TRUE(boxes.texts().constFirst().startsWith(
            QStringLiteral(u"Chưa lưu được tùy chọn giao diện; giao diện chưa thay đổi.")))
            << qPrintable(boxes.texts().constFirst());
        EXPECT_TRUE(boxes.texts().constFirst().contains(QString::fromUtf8(c.why))) << qPrintable(boxes.texts().constFirst());
        EXPECT_NE(window.result(), QDialog::Accepted);
        // The window stays open on what was chosen, with BWeb still pressed.
        EXPECT_TRUE(window.BWeb->isChecked());
        EXPECT_EQ(ActiveStyleIndex, 6);
        EXPECT_EQ(dm->StyleController->settings(), ESC::Settings{});
        EXPECT_EQ(other.layout->lookAndFeel(), dm->StyleQuavel);
        // Neither case leaves a store file behind after mending: the blocker file and the folder
        // at the store's path are both removed.
        EXPECT_FALSE(QFileInfo(store).isFile());
    }
}

TEST_F(InterfaceTest, ColourBoxTakesTheChosenColour)
{
    QtMessageBoxes watcher;
    // The hook sets the colour and accepts the dialog, standing in for a user's choice.
    ModalWatch<QColorDialog> colourBox([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0x10, 0x80, 0xF0)); // BBGGRR F08010
        dialog.accept();
    });
    createModule();
    TfrmCustomizeInterface window;
    window.edBorderColorButtonClick();
    // ColorValue holds colours as BBGGRR, so red 0x10, green 0x80 and blue 0xF0 become 0xF08010.
    EXPECT_EQ(window.ActiveStyleController->settings().borderColor, rgb(0xF08010));
    EXPECT_EQ(window.edBorderColor->palette().color(QPalette::Base), QColor(0x10, 0x80, 0xF0));
    // The text colour is each component inverted against 0xFF: 0xFF-0x10=0xEF, 0xFF-0x80=0x7F,
    // 0xFF-0xF0=0x0F, so the text stays readable on any chosen colour.
    EXPECT_EQ(window.edBorderColor->palette().color(QPalette::Text), QColor(0xEF, 0x7F, 0x0F));
}

TEST_F(InterfaceTest, EditorControlsDriveTheWorkingControllerOnly)
{
    QtMessageBoxes watcher;
    TInterfaceDM* dm = createModule();
    TfrmCustomizeInterface window;
    // Entries are picked by their visible text; if a text is not found, findText gives -1, the box
    // clears its selection and the checks below fail.
    window.ieBorderStyle->setCurrentIndex(window.ieBorderStyle->findText(QStringLiteral(u"Viền đậm")));
    window.ieButtonViewStyle->setCurrentIndex(window.ieButtonViewStyle->findText(QStringLiteral(u"Siêu phẳng")));
    window.ieButtonTransparence->setCurrentIndex(window.ieButtonTransparence->findText(QStringLiteral(u"Luôn luôn nổi")));
    window.cbBottom->setChecked(false);
    window.cbHotTrack->setChecked(false);
    window.cbShadow->setChecked(true);
    const ESC::Settings s = window.ActiveStyleController->settings();
    EXPECT_EQ(s.borderStyle, ESC::BorderThick);
    EXPECT_EQ(s.buttonStyle, ESC::ButtonHotFlat);
    EXPECT_EQ(s.buttonTransparence, ESC::TransparenceAlways);
    EXPECT_EQ(s.edges, ESC::AllEdges & ~ESC::EdgeBottom);
    EXPECT_FALSE(s.hotTrack);
    EXPECT_TRUE(s.shadow);
    // The shared controller keeps its defaults, because only OK copies the working controller into
    // it.
    EXPECT_EQ(dm->StyleController->settings(), ESC::Settings{});
}

// The sample menu shows the style the list shows from the start, before the user picks one.
TEST_F(InterfaceTest, SampleMenuAndMenuStyleListAgreeFromTheStart)
{
    // Each pair is a stored MenuStyle value and the BarManager style the sample menu must show for
    // it.
    for (const auto& [stored, style] : {std::pair{0, BarManager::Standard}, {1, BarManager::Enhanced}, {2, BarManager::Flat}}) {
        auto values = allSettings();
        // Only MenuStyle is replaced; all other stored values stay those of allSettings.
        for (auto& [name, value] : values)
            if (name == QLatin1String("MenuStyle"))
                value = stored;
        storeSettings(values);
        QtMessageBoxes watcher;
        // A new module is created on each pass so the freshly stored MenuStyle is read.
        createModule();
        TfrmCustomizeInterface window;
        EXPECT_EQ(window.ieMenuStyle->currentData().toInt(), stored);
        EXPECT_EQ(window.barManager->style(), style) << stored;
    }
}

// Both parts of "Xem" open the sample menu where the mouse is.
TEST_F(InterfaceTest, XemAndItsArrowOpenTheSampleMenuAtTheMouse)
{
    QtMessageBoxes watcher;
    createModule();
    TfrmCustomizeInterface window;
    // The window is shown and events processed so the style rectangles and mapToGlobal work on
    // real geometry.
    window.show();
    QCoreApplication::processEvents();
    // The option describes a tool button with a split menu arrow, so the style reports separate
    // rectangles for the arrow and the main part.
    QStyleOptionToolButton option;
    option.initFrom(window.btnTestMenu);
    option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    option.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
    const QRect arrow = window.btnTestMenu->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu,
                                                                     window.btnTestMenu);
    const QRect main = window.btnTestMenu->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton,
                                                                    window.btnTestMenu);
    for (const QPoint& at : {arrow.center(), main.center()}) {
        const QPoint mouse(200, 150);
        // The cursor is placed away from the button, so a menu opened at the button instead of the
        // mouse fails the position check.
        QCursor::setPos(mouse);
        const QPointF global = window.btnTestMenu->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window.btnTestMenu, &press);
        // A release is sent only if the press left the button down, so no release goes to a button
        // that is not pressed.
        if (window.btnTestMenu->isDown())
            QApplication::sendEvent(window.btnTestMenu, &release);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.barppSample->isVisible());
        EXPECT_EQ(window.barppSample->pos(), mouse);
        // The menu is closed so the next click starts with it hidden.
        window.barppSample->close();
    }
}

// The two option windows open in the middle of the screen, whoever owns them.
TEST_F(InterfaceTest, OptionWindowsOpenCentredOnTheScreen)
{
    QtMessageBoxes watcher;
    createModule();
    QWidget owner;
    // The owner sits near the screen's top-left corner, so a window centred on its owner would
    // fail the check.
    owner.setGeometry(10, 10, 200, 150);
    owner.show();
    TfrmCustomizeInterface customise(&owner);
    TfrmTuychon options(&owner);
    // Available geometry leaves out the areas the platform reserves, such as panels.
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Both dialogs are cast to QDialog so they fit in one initializer list.
    for (QDialog* window : {static_cast<QDialog*>(&customise), static_cast<QDialog*>(&options)}) {
        window->show();
        QCoreApplication::processEvents();
        const QPoint centre = window->geometry().center();
        // Within the few pixels of the frame the platform adds around the window.
        EXPECT_LE((centre - middle).manhattanLength(), 8) << window->objectName().toStdString();
        window->close();
    }
}

// Nothing of the window is cut: every caption, check box and button shows its whole text, and the
// sample editors and pick lists their whole value, in every preset and at the smallest size the
// window allows.
TEST_F(InterfaceTest, NothingIsCutInAnyPresetAtTheSmallestSize)
{
    QtMessageBoxes watcher;
    createModule();
    TfrmCustomizeInterface window;
    // The window is resized to its minimum, the smallest size it can take.
    window.resize(window.minimumSize());
    EXPECT_EQ(window.contentsRect().size(), QSize(525, 350)); // below the caption bar
    window.show();
    // Each preset may change the look and fonts, so every check is repeated per preset.
    for (const PresetCase& p : Presets) {
        SCOPED_TRACE(p.button);
        window.findChild<GraphicButton*>(QString::fromLatin1(p.button))->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.contentsRect().size(), QSize(525, 350));
        for (QWidget* w : window.findChildren<QWidget*>()) {
            // Only visible labels and buttons are checked; children of a QLineEdit are skipped as
            // parts of the edit.
            if (!w->isVisible() || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))
                || qobject_cast<QLineEdit*>(w->parentWidget()))
                continue;
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString() << " " << w->metaObject()->className();
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
            // Each widget's rectangle, mapped into the window, must lie wholly inside it.
            EXPECT_TRUE(window.rect().contains(QRect(w->mapTo(&window, QPoint(0, 0)), w->size())))
                << w->objectName().toStdString();
        }
        for (QComboBox* box : window.findChildren<QComboBox*>()) {
            // The option is filled as the box would fill it to paint itself, so the edit field
            // rectangle matches what is drawn.
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = box->isEditable();
            option.currentText = box->currentText();
            const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            // A 4-pixel allowance is kept for the field's inner margins.
            EXPECT_GE(field.width() - 4, box->fontMetrics().horizontalAdvance(box->currentText()))
                << box->objectName().toStdString() << ": " << box->currentText().toStdString();
        }
        const QLineEdit* name = window.edName;
        // The name editor gets the same check, with the same 4-pixel allowance.
        EXPECT_GE(name->contentsRect().width() - 4, name->fontMetrics().horizontalAdvance(name->text()));
    }
}

// The sample editors of "Hiển thị", the menu-style list and the settings panel show their texts in
// the window's font, and the sample date reads as dates are written everywhere in the program.
TEST_F(InterfaceTest, SampleEditorsShareOneFontAndTheDateReadsDayMonthYear)
{
    QtMessageBoxes watcher;
    createModule();
    TfrmCustomizeInterface window;
    window.show();
    QCoreApplication::processEvents();
    // QFontInfo gives the font actually used, not the one requested, so a fallback family would
    // show as a mismatch.
    const QFontInfo name(window.edName->font());
    const QWidget* editors[] = {window.dxDateEdit1, window.ieNoiSinh, window.ieNgheNghiep, window.ieMenuStyle};
    for (const QWidget* editor : editors) {
        const QFontInfo font(editor->font());
        EXPECT_EQ(font.family(), name.family()) << editor->objectName().toStdString();
        EXPECT_EQ(font.pixelSize(), name.pixelSize()) << editor->objectName().toStdString();
        EXPECT_EQ(font.bold(), name.bold()) << editor->objectName().toStdString();
    }
    // The settings panel's captions and headings too, the headings bold.
    for (const QLabel* label : window.pnCustomize->findChildren<QLabel*>())
        EXPECT_EQ(QFontInfo(label->font()).pixelSize(), name.pixelSize()) << label->text().toStdString();
    // The sample date is shown day first, as 01/01/2010.
    EXPECT_EQ(window.dxDateEdit1->text(), QStringLiteral("01/01/2010"));
    // Its calendar pop-up names the month in Vietnamese, whatever the system speaks.
    const auto* month = window.dxDateEdit1->calendarWidget()->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    // ASSERT because the button is dereferenced on the next line.
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), QStringLiteral(u"Tháng 1"));
}
