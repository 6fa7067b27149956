/*
 * Builds one style sheet for the chosen menu look and sets it on every QMenu beneath the owner
 * widget. setStyle stores the look and restyles at once. restyleMenus must be called again for
 * menus created later, since the sheet is set per menu.
 */
#include "BarManager.h"

#include <QGuiApplication>
#include <QMenu>
#include <QPalette>

BarManager::BarManager(QWidget* owner) : QObject(owner), m_owner(owner) {}

void BarManager::setStyle(Style style)
{
    // Changing the look takes effect right away on the menus that exist now.
    m_style = style;
    restyleMenus();
}

QString BarManager::styleSheet() const
{
    // Colours come from the application palette at each call, so a palette change shows at the
    // next restyle.
    const QPalette pal = QGuiApplication::palette();
    const QString highlight = pal.color(QPalette::Highlight).name();
    // lighter(170) gives the selection fill, a paler form of the highlight, with the plain
    // highlight as its border in Enhanced.
    const QString light = pal.color(QPalette::Highlight).lighter(170).name();
    switch (m_style) {
    case Standard:
        // An empty sheet removes any earlier look, so menus fall back to the default style.
        return QString();
    // The gradient jumps from shade to white between stops 0.13 and 0.1301, which draws a
    // hard-edged column over the left 13% where the icons sit.
    case Enhanced:
        return QStringLiteral(
                   "QMenu { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #e3e8f4, stop:0.13 #c8d2e8,"
                   " stop:0.1301 white, stop:1 white); border: 1px solid #8a97b8; padding: 2px; }"
                   " QMenu::item { padding: 4px 24px 4px 30px; background: transparent; }"
                   " QMenu::item:selected { background: %1; border: 1px solid %2; color: black; }"
                   " QMenu::separator { height: 1px; background: #c5c5c5; margin: 3px 4px 3px 30px; }"
                   " QMenu::icon { padding-left: 6px; }")
            .arg(light, highlight);
    case Flat:
        return QStringLiteral("QMenu { background: white; border: 1px solid #808080; padding: 1px; }"
                              " QMenu::item { padding: 4px 24px 4px 26px; }"
                              " QMenu::item:selected { background: %1; color: black; }"
                              " QMenu::separator { height: 1px; background: #a0a0a0; margin: 2px 0; }")
            .arg(light);
    }
    // Reached only for a value outside the three enumerators.
    return QString();
}

void BarManager::restyleMenus() const
{
    const QString sheet = styleSheet();
    // findChildren searches the whole tree under the owner, not only its direct children.
    for (QMenu* menu : m_owner->findChildren<QMenu*>())
        menu->setStyleSheet(sheet);
}
