/*
 * Holds one Settings value and a list of bound editors, and after every setter rebuilds and
 * applies a style sheet for each editor, together with an optional drop shadow. styleSheetFor
 * takes a selector from the editor's Qt class and writes the border rule from the border style and
 * edges. It adds a hover and focus colour when hot tracking is on, and for pick lists and spin or
 * date editors it adds rules for the drop-down button, its arrow picture and its transparency.
 * Colours other than the border come from the application palette as it stands at restyle time.
 */
#include "EditStyleController.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QPalette>

namespace {
QString css(const QColor& c)
{
    // Gives "#rrggbb" with no alpha, the form the style sheets below take.
    return c.name(QColor::HexRgb);
}
}

EditStyleController::EditStyleController(QObject* parent) : QObject(parent)
{
    // The arrow picture lives in this library's resources, which a static link would drop unasked.
    Q_INIT_RESOURCE(EditStyleController);
}

void EditStyleController::setSettings(const Settings& settings)
{
    m_settings = settings;
    restyle();
}

void EditStyleController::setBorderColor(ColorValue color)
{
    m_settings.borderColor = color;
    restyle();
}

void EditStyleController::setBorderStyle(BorderStyle style)
{
    m_settings.borderStyle = style;
    restyle();
}

void EditStyleController::setButtonStyle(ButtonStyle style)
{
    m_settings.buttonStyle = style;
    restyle();
}

void EditStyleController::setButtonTransparence(ButtonTransparence transparence)
{
    m_settings.buttonTransparence = transparence;
    restyle();
}

void EditStyleController::setEdge(Edge edge, bool on)
{
    // Sets or clears one bit; e.g. all edges (15) with EdgeTop off gives 13, so the top border
    // width becomes 0.
    m_settings.edges = on ? (m_settings.edges | edge) : (m_settings.edges & ~edge);
    restyle();
}

void EditStyleController::setHotTrack(bool on)
{
    m_settings.hotTrack = on;
    restyle();
}

void EditStyleController::setShadow(bool on)
{
    m_settings.shadow = on;
    restyle();
}

void EditStyleController::bind(QWidget* editor)
{
    // Its window's font, held: once the style sheet is on, Qt would give a pick list the
    // application's font at its next polish.
    editor->setFont(editor->font());
    // Editors are held by QPointer, so one destroyed later is skipped by restyle rather than
    // touched.
    m_editors.append(editor);
    restyle();
}

QString EditStyleController::styleSheetFor(const QWidget* editor) const
{
    const Settings& s = m_settings;
    const QPalette pal = QGuiApplication::palette();
    const QColor border = s.borderColor.toQColor();
    const QColor hot = pal.color(QPalette::Highlight);
    const QColor face = pal.color(QPalette::Button);

    // Any editor that is neither a pick list nor a spin box is styled as a QLineEdit and gets no
    // button rules.
    QString cls = QStringLiteral("QLineEdit");
    QString button;
    if (qobject_cast<const QComboBox*>(editor)) {
        cls = QStringLiteral("QComboBox");
        button = QStringLiteral("::drop-down");
    } else if (qobject_cast<const QAbstractSpinBox*>(editor)) {
        cls = QString::fromLatin1(editor->metaObject()->className());
        // Style sheet selectors match Qt class names, so the walk takes the first class up the
        // chain whose name starts with Q; a DateEdit is styled as QDateEdit.
        for (const QMetaObject* m = editor->metaObject(); m; m = m->superClass())
            if (QByteArray(m->className()).startsWith("Q")) {
                cls = QString::fromLatin1(m->className());
                break;
            }
        button = QStringLiteral("::drop-down");
    }

    // The default is a 1px solid line in the border colour; each case below changes only what
    // differs, and Border3D uses the palette's button colour with a 2px inset line.
    int width = 1;
    QString line = QStringLiteral("solid");
    QColor color = border;
    switch (s.borderStyle) {
    case BorderNone: width = 0; break;
    case BorderSingle: break;
    case BorderThick: width = 2; break;
    case BorderFlat: color = border.darker(115); break;
    case Border3D: width = 2; line = QStringLiteral("inset"); color = face; break;
    }
    // An edge switched off gets width 0 whatever the style, and BorderNone makes all four 0.
    auto edgeWidth = [&](Edge e) { return (s.edges & e) ? width : 0; };
    QString sheet = QStringLiteral("%1 { border-style: %2; border-color: %3; background: %4;"
                                   " border-left-width: %5px; border-top-width: %6px; border-right-width: %7px;"
                                   " border-bottom-width: %8px; padding: 1px 2px; }\n")
                        .arg(cls, line, css(color), css(pal.color(QPalette::Base)))
                        .arg(edgeWidth(EdgeLeft))
                        .arg(edgeWidth(EdgeTop))
                        .arg(edgeWidth(EdgeRight))
                        .arg(edgeWidth(EdgeBottom));
    // Without a border there is nothing to recolour, so no hover rule is added.
    if (s.hotTrack && s.borderStyle != BorderNone)
        sheet += QStringLiteral("%1:hover, %1:focus { border-color: %2; }\n").arg(cls, css(hot));

    if (button.isEmpty())
        return sheet;

    // The editor's button.
    QString buttonRule;
    switch (s.buttonStyle) {
    case ButtonDefault: buttonRule = QStringLiteral("border-left: 1px solid %1; background: %2;").arg(css(pal.color(QPalette::Mid)), css(face)); break;
    case Button3D: buttonRule = QStringLiteral("border: 2px outset %1; background: %1;").arg(css(face)); break;
    case ButtonFlat: buttonRule = QStringLiteral("border: 1px solid %1; background: %2;").arg(css(border), css(face)); break;
    case ButtonSimple: buttonRule = QStringLiteral("border: none; border-left: 1px solid %1; background: %2;").arg(css(border), css(face.lighter(104))); break;
    case ButtonHotFlat: buttonRule = QStringLiteral("border: none; background: transparent;"); break;
    }
    // e.g. "QComboBox::drop-down", the subcontrol selector that the button, hover and transparency
    // rules use.
    const QString sub = cls + button;
    sheet += QStringLiteral("%1 { subcontrol-origin: padding; subcontrol-position: top right; width: 16px; %2 }\n").arg(sub, buttonRule);
    sheet += QStringLiteral("%1::down-arrow { image: url(:/editstyle/arrow-down.svg); width: 8px; height: 5px; }\n").arg(cls);
    // The hot flat button is invisible until hovered, when it gets a highlight outline and a light
    // fill.
    if (s.buttonStyle == ButtonHotFlat)
        sheet += QStringLiteral("%1:hover { border: 1px solid %2; background: %3; }\n").arg(sub, css(hot), css(hot.lighter(180)));
    const QString plain = QStringLiteral("background: transparent; border: none;");
    switch (s.buttonTransparence) {
    case TransparenceNone: break;
    // Inactive means neither focused nor hovered; HideInactive also collapses the button and its
    // arrow to zero width then.
    case TransparenceInactive: sheet += QStringLiteral("%1:!focus:!hover { %2 }\n").arg(sub, plain); break;
    case TransparenceAlways: sheet += QStringLiteral("%1 { %2 }\n").arg(sub, plain); break;
    case TransparenceHideInactive:
        sheet += QStringLiteral("%1:!focus:!hover { %2 width: 0px; }\n%3::down-arrow:!focus:!hover { image: none; width: 0px; }\n")
                     .arg(sub, plain, cls);
        break;
    }
    return sheet;
}

void EditStyleController::restyle()
{
    for (const auto& editor : std::as_const(m_editors)) {
        if (!editor)
            continue;
        // The sheet is built per editor because its selector depends on the editor's class.
        editor->setStyleSheet(styleSheetFor(editor));
        if (m_settings.shadow) {
            // An existing drop shadow is kept so repeated restyles do not stack effects; any other
            // kind of effect is replaced.
            if (!qobject_cast<QGraphicsDropShadowEffect*>(editor->graphicsEffect())) {
                auto* shadow = new QGraphicsDropShadowEffect(editor);
                shadow->setOffset(2, 2);
                shadow->setBlurRadius(3);
                shadow->setColor(QColor(0, 0, 0, 90));
                editor->setGraphicsEffect(shadow);
            }
        } else {
            // Clearing the effect lets Qt delete whatever effect the editor had.
            editor->setGraphicsEffect(nullptr);
        }
    }
}
