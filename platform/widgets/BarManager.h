#pragma once
// The manager of a window's menus: it gives every pop-up menu the window owns one of three looks,
// standard, enhanced (a shaded picture column) or flat.
#include <QObject>

class QWidget;

class BarManager : public QObject
{
    Q_OBJECT
public:
    enum Style { Standard = 0, Enhanced = 1, Flat = 2 };

    explicit BarManager(QWidget* owner);

    Style style() const { return m_style; }
    void setStyle(Style style);

    // Gives the owner's menus, also those made after the last change, the current look.
    void restyleMenus() const;
    QString styleSheet() const;

private:
    QWidget* m_owner;
    Style m_style = Standard;
};
