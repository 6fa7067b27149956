/*
 * Holds the program-wide interface state: the settings key, the active style index and the active
 * menu style. ReadInterfaceSettings loads the stored settings into InterfaceDM's style controller
 * and into these globals. ApplyInterfaceStyle collects every object under a window, skipping the
 * windows it owns, and passes each one to styleComponent. styleComponent picks a routine by
 * component kind, which takes its colours from GridStyles and Styles by style index.
 * SetInterfaceRegKey has to run before ReadInterfaceSettings, and InterfaceDM must exist before
 * reading and before layout controls or month views are styled.
 */
#include "GlobalInterface.h"

#include "BarManager.h"
#include "DBEdit.h"
#include "DMInterface.h"
#include "DataGrid.h"
#include "DateEdit.h"
#include "Dice.h"
#include "EditStyleController.h"
#include "GradientLabel.h"
#include "GradientPanel.h"
#include "LayoutControl.h"
#include "LayoutLookAndFeel.h"
#include "MonthView.h"
#include "PlainMessageBox.h"
#include "PlannerCalendar.h"
#include "Registry.h"
#include "SystemErrorText.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <optional>

const QString ProgramTitle = QStringLiteral("QUAVEL ORVEN 2.0");
QString InterfaceRegKey;
// Only values 0 to 6 pick style colours. Any other value leaves each component's colours
// unchanged, although grids still get their footer and display settings.
int ActiveStyleIndex = 0;
// Applied to a BarManager only when it lies between BarManager::Standard and BarManager::Flat,
// whatever the style index is.
int ActiveMenuStyle = 0;

namespace {
constexpr ColorValue ButtonFace = ColorValue::buttonFace();

// Each row of GridStyles lists the fields in this declaration order.
struct GridColors
{
    ColorValue header, groupPanel, groupPanelFont;
    std::optional<ColorValue> groupNode; // empty: left as it is
    ColorValue highlight, hideSelection, highlightText;
};

// Styles 0 to 6; style 5 shares the grid colours of style 0.
const GridColors GridStyles[7] = {
    {rgb(0xC0EAFE), rgb(0xBDD0DD), rgb(0x000000), rgb(0xD7F4FF), rgb(0xFAE3D2), rgb(0xFAE3D2), rgb(0x000000)},
    {rgb(0xE1E1E1), rgb(0xD7D7D7), rgb(0x000000), rgb(0xF0F0F0), rgb(0xEFF3F3), rgb(0xEFF3F3), rgb(0x000000)},
    {rgb(0xB9D7FF), rgb(0xC2D7EB), rgb(0x000000), rgb(0xE6F0FF), rgb(0xEDF1EB), rgb(0xEDF1EB), rgb(0x000000)},
    {rgb(0xD9E2D3), rgb(0xBDCEB3), rgb(0x000000), rgb(0xEDF1EB), rgb(0xF0FBFF), rgb(0xF0FBFF), rgb(0x000000)},
    {ButtonFace, ColorValue::buttonShadow(), ButtonFace, std::nullopt, ColorValue::highlight(), ColorValue::highlight(), ColorValue::highlightText()},
    {rgb(0xC0EAFE), rgb(0xBDD0DD), rgb(0x000000), rgb(0xD7F4FF), rgb(0xFAE3D2), rgb(0xFAE3D2), rgb(0x000000)},
    {rgb(0xB4E0FE), rgb(0xDFF2FF), rgb(0x000000), rgb(0xDFF2FF), rgb(0x20F2EFE7), rgb(0x20DCD5BC), rgb(0x000000)},
};

// Each row of Styles holds twelve values, in the order of the fields declared here.
struct StyleColors
{
    ColorValue calendarStart, calendarEnd;
    ColorValue panelStart, panelEnd;
    ColorValue monthViewStart, monthViewEnd; // gradient, month gradient and caption alike
    ColorValue inverseBackground;
    ColorValue editColor, editBorder;
    ColorValue dice;
    ColorValue labelColor, labelColorTo;
};

const StyleColors Styles[7] = {
    {rgb(0xFFC093), rgb(0xFEF4EB), rgb(0xF2D8C2), rgb(0xFBF2EA), rgb(0xF2D8C2), rgb(0xFBF2EA), rgb(0xFDFAF7),
     rgb(0xFBF2EA), rgb(0xF2D8C2), rgb(0xFBF2EA), rgb(0xA86024), rgb(0xFFFFFF)},
    {rgb(0xE1E1E1), rgb(0xF8F8F8), rgb(0xE1E1E1), rgb(0xF8F8F8), rgb(0xE1E1E1), rgb(0xF8F8F8), rgb(0xFBFBFB),
     rgb(0xF8F8F8), rgb(0xE1E1E1), rgb(0xF8F8F8), rgb(0x6E6E6E), rgb(0xFFFFFF)},
    {rgb(0xCCE0FF), rgb(0xECF4FF), rgb(0xCCE0FF), rgb(0xECF4FF), rgb(0xCCE0FF), rgb(0xECF4FF), rgb(0xF4F9FF),
     rgb(0xECF4FF), rgb(0xCCE0FF), rgb(0xECF4FF), rgb(0x004FC4), rgb(0xFFFFFF)},
    {rgb(0xCCDBC1), rgb(0xF5F8F3), rgb(0xCCDBC1), rgb(0xF5F8F3), rgb(0xCCDBC1), rgb(0xF5F8F3), rgb(0xFCFDFB),
     rgb(0xF5F8F3), rgb(0xCCDBC1), rgb(0xF5F8F3), rgb(0x808040), rgb(0xFFFFFF)},
    {ButtonFace, rgb(0xFFFFFF), ButtonFace, ButtonFace, ButtonFace, ButtonFace, rgb(0xF8F8F8),
     ButtonFace, rgb(0x808080), ButtonFace, rgb(0x808080), rgb(0xFFFFFF)},
    {rgb(0xA6E7FF), rgb(0xF0FBFF), rgb(0xA6E7FF), rgb(0xF0FBFF), rgb(0xA6E7FF), rgb(0xF0FBFF), rgb(0xF0FDFF),
     rgb(0xF0FBFF), rgb(0xA6E7FF), rgb(0xF0FBFF), rgb(0x478AA0), rgb(0xFFFFFF)},
    {rgb(0x20DCD5BC), rgb(0x20F2EFE7), rgb(0x20DCD5BC), rgb(0x20F2EFE7), rgb(0x20DCD5BC), rgb(0x20F2EFE7), rgb(0xFAF9F5),
     rgb(0x20F2EFE7), rgb(0x20DCD5BC), rgb(0x20F2EFE7), rgb(0x808040), rgb(0xFFFFFF)},
};

// These three colours are the same for every style.
const ColorValue MonthViewInverseText = rgb(0x808080);
const ColorValue RowFooterColor = rgb(0xFFFFFF);
const ColorValue RowFooterTextColor = rgb(0x800000);

bool styleInRange(int index)
{
    return index >= 0 && index <= 6;
}

// A control with a tag of zero or more is pointed at the shared look-and-feel object, so it shares
// that object with every other such control. A tag of -2 keeps the control's own look-and-feel and
// copies in only the style's group colour. Any other negative tag leaves the control untouched.
void styleLayoutControl(LayoutControl* control, int index)
{
    if (!InterfaceDM || !styleInRange(index))
        return;
    LayoutLookAndFeel* styleLook = InterfaceDM->dxLayoutLookAndFeelListGobal[index];
    if (control->tag() >= 0)
        control->setLookAndFeel(styleLook);
    else if (control->tag() == -2 && control->lookAndFeel())
        control->lookAndFeel()->setGroupColor(styleLook->options().groupColor);
}

// The style colours are set only for an index in range. The row footer colours and the
// switched-off filter, summary footer and grid lines are set on every call. The hide-selection
// text reuses the highlight text colour.
void styleGrid(DataGrid* grid, int index)
{
    if (styleInRange(index)) {
        const GridColors& c = GridStyles[index];
        grid->setHeaderColor(c.header);
        grid->setGroupPanelColor(c.groupPanel);
        grid->setGroupPanelFontColor(c.groupPanelFont);
        // An empty groupNode, as in style 4, leaves the grid's current group node colour in place.
        if (c.groupNode)
            grid->setGroupNodeColor(*c.groupNode);
        grid->setHighlightColor(c.highlight);
        grid->setHideSelectionColor(c.hideSelection);
        grid->setHighlightTextColor(c.highlightText);
        grid->setHideSelectionTextColor(c.highlightText);
    }
    grid->setRowFooterColor(RowFooterColor);
    grid->setRowFooterTextColor(RowFooterTextColor);
    grid->setFilterActive(false);
    grid->setShowSummaryFooter(false);
    grid->setShowGridLines(false);
}

void styleMonthView(MonthView* view, int index)
{
    if (!styleInRange(index))
        return;
    const StyleColors& c = Styles[index];
    // The plain gradient, the month gradient and the caption all take the same start and end pair.
    view->setGradientStart(c.monthViewStart);
    view->setGradientEnd(c.monthViewEnd);
    view->setMonthGradientStart(c.monthViewStart);
    view->setMonthGradientEnd(c.monthViewEnd);
    view->setCaptionStart(c.monthViewStart);
    view->setCaptionEnd(c.monthViewEnd);
    view->setInverseBackground(c.inverseBackground);
    view->setInverseText(MonthViewInverseText);
    // The pictures change only while InterfaceDM exists; the colours above are set either way.
    if (InterfaceDM)
        view->setImages(InterfaceDM->StyleImages(index));
    view->update();
}

// Applies one style to one component; a component is of one kind at most.
void styleComponent(QObject* component, int index)
{
    const bool inRange = styleInRange(index);
    // A null c, for an out-of-range index, makes every colour-only branch below do nothing.
    const StyleColors* c = inRange ? &Styles[index] : nullptr;
    // qobject_cast also matches subclasses and the first matching branch wins, so a class derived
    // from one listed earlier is styled as that earlier kind.
    if (auto* control = qobject_cast<LayoutControl*>(component)) {
        styleLayoutControl(control, index);
    } else if (auto* grid = qobject_cast<DataGrid*>(component)) {
        styleGrid(grid, index);
    } else if (auto* dateEdit = qobject_cast<DateEdit*>(component)) {
        // A date edit gets no colours here, only a text refresh.
        dateEdit->refreshText();
    } else if (auto* calendar = qobject_cast<PlannerCalendar*>(component)) {
        if (c) {
            calendar->setGradientStart(c->calendarStart);
            calendar->setGradientEnd(c->calendarEnd);
            calendar->setMonthGradientStart(c->calendarStart);
            calendar->setMonthGradientEnd(c->calendarEnd);
        }
    } else if (auto* view = qobject_cast<MonthView*>(component)) {
        styleMonthView(view, index);
    } else if (auto* panel = qobject_cast<GradientPanel*>(component)) {
        if (c) {
            panel->setGradientStart(c->panelStart);
            panel->setGradientEnd(c->panelEnd);
        }
    } else if (auto* label = qobject_cast<GradientLabel*>(component)) {
        if (c) {
            label->setColor(c->labelColor);
            label->setColorTo(c->labelColorTo);
        }
    } else if (auto* edit = qobject_cast<DBEdit*>(component)) {
        if (c) {
            edit->setColor(c->editColor);
            edit->setBorderColor(c->editBorder);
        }
    } else if (auto* dice = qobject_cast<Dice*>(component)) {
        if (c)
            dice->setColor(c->dice);
    } else if (auto* bars = qobject_cast<BarManager*>(component)) {
        if (ActiveMenuStyle >= BarManager::Standard && ActiveMenuStyle <= BarManager::Flat)
            bars->setStyle(BarManager::Style(ActiveMenuStyle));
    }
}

// Everything the owner holds, however deeply nested, but not the windows it owns nor theirs.
void collectOwned(QObject* owner, QList<QObject*>& owned)
{
    // A child that is a window is skipped together with all its descendants, because the recursion
    // never enters it. A dialog owned by the main window is therefore restyled only by its own
    // call.
    for (QObject* child : owner->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->isWindow())
            continue;
        owned << child;
        collectOwned(child, owned);
    }
}

// Reads an integer and passes it on as Enum only when it lies between 0 and last. A negative or
// larger stored number leaves the setting unchanged.
template <typename Enum>
void readChoice(const Registry& reg, const char* name, int last, const std::function<void(Enum)>& apply)
{
    // A number outside the setting's range keeps the setting as it was.
    const int value = reg.readInteger(QString::fromLatin1(name));
    if (value >= 0 && value <= last)
        apply(Enum(value));
}
}

void SetInterfaceRegKey(const QString& Key)
{
    InterfaceRegKey = Key;
}

// Moves the window so that its own centre lands on the centre of the available area. That area is
// on the owner's screen, or on the primary screen when there is no owner; with no screen the
// window does not move. Example: an available area of 0,0 to 1919,1039 has centre (959, 519), and
// a 400x300 window has rect centre (199, 149), so the window moves to (760, 370).
void CentreOnScreen(QWidget* window)
{
    const QWidget* owner = window->parentWidget();
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen)
        window->move(screen->availableGeometry().center() - window->rect().center());
}

// Returns true after a full read. It returns false with no message when InterfaceDM is missing or
// the key does not exist, and false after a message box for any other failure.
bool ReadInterfaceSettings()
{
    // Shows a message box titled with ProgramTitle and returns false, so that a failure reads the
    // same to the caller as a first start.
    const auto readFailed = [] {
        PlainMessageBox box(QMessageBox::NoIcon, ProgramTitle,
                            QStringLiteral("Doc thong so he thong bi loi. Xin lien he nguoi quan tri he thong"), QMessageBox::Ok);
        box.exec();
        return false;
    };
    Registry reg(RegistryRoot::CurrentUser);
    if (!InterfaceDM)
        return false;
    if (!reg.openKeyReadOnly(InterfaceRegKey)) {
        // No key is a first start; a store that cannot be read (far too large, say) is an error.
        return reg.lastError() == SystemError::FileNotFound ? false : readFailed();
    }
    EditStyleController* controller = InterfaceDM->StyleController;
    // The values are applied one by one, so anything read before a throwing read has already
    // reached the controller.
    try {
        // The colour is stored as an integer and used as a 32-bit colour value.
        controller->setBorderColor(ColorValue(quint32(reg.readInteger(QStringLiteral("BorderColor")))));
        readChoice<EditStyleController::BorderStyle>(reg, "BorderStyle", EditStyleController::Border3D,
                                                     [&](auto v) { controller->setBorderStyle(v); });
        readChoice<EditStyleController::ButtonStyle>(reg, "ButtonStyle", EditStyleController::ButtonHotFlat,
                                                     [&](auto v) { controller->setButtonStyle(v); });
        readChoice<EditStyleController::ButtonTransparence>(reg, "ButtonTransparence", EditStyleController::TransparenceHideInactive,
                                                            [&](auto v) { controller->setButtonTransparence(v); });
        // Any nonzero stored number turns an edge or option on.
        controller->setEdge(EditStyleController::EdgeLeft, reg.readInteger(QStringLiteral("EdgesLeft")) != 0);
        controller->setEdge(EditStyleController::EdgeRight, reg.readInteger(QStringLiteral("EdgesRight")) != 0);
        controller->setEdge(EditStyleController::EdgeTop, reg.readInteger(QStringLiteral("EdgesTop")) != 0);
        controller->setEdge(EditStyleController::EdgeBottom, reg.readInteger(QStringLiteral("EdgesBottom")) != 0);
        controller->setHotTrack(reg.readInteger(QStringLiteral("HotTrack")) != 0);
        controller->setShadow(reg.readInteger(QStringLiteral("Shadow")) != 0);
        // Both numbers are stored without a range check here; the range checks happen where they
        // are used, in styleComponent and the style helpers.
        ActiveMenuStyle = reg.readInteger(QStringLiteral("MenuStyle"));
        ActiveStyleIndex = reg.readInteger(QStringLiteral("PosActiveStyle"));
    } catch (const RegistryError&) {
        return readFailed();
    }
    return true;
}

void ApplyInterfaceStyle(QObject* AOwner)
{
    if (!AOwner)
        return;
    QList<QObject*> owned;
    // The whole tree is collected before any styling starts, and the components are then styled
    // from the end of the list back to the start.
    collectOwned(AOwner, owned);
    // From the last component to the first.
    for (auto it = owned.crbegin(); it != owned.crend(); ++it)
        styleComponent(*it, ActiveStyleIndex);
}
