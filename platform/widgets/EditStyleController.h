#pragma once
// A style shared by editors bound to it: their border (colour, kind, which edges), the look of
// their buttons (the drop-down of a pick list or date editor), hot tracking and a shadow. Bound
// editors follow every change at once.
#include "ColorValue.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class EditStyleController : public QObject
{
    Q_OBJECT
public:
    enum BorderStyle { BorderNone, BorderSingle, BorderThick, BorderFlat, Border3D };
    enum ButtonStyle { ButtonDefault, Button3D, ButtonFlat, ButtonSimple, ButtonHotFlat };
    enum ButtonTransparence { TransparenceNone, TransparenceInactive, TransparenceAlways, TransparenceHideInactive };
    enum Edge { EdgeLeft = 1, EdgeTop = 2, EdgeRight = 4, EdgeBottom = 8, AllEdges = 15 };

    struct Settings
    {
        ColorValue borderColor{0xB4D3DE};
        BorderStyle borderStyle = BorderSingle;
        ButtonStyle buttonStyle = ButtonSimple;
        ButtonTransparence buttonTransparence = TransparenceNone;
        int edges = AllEdges;
        bool hotTrack = true;
        bool shadow = false;
        friend bool operator==(const Settings&, const Settings&) = default;
    };

    explicit EditStyleController(QObject* parent = nullptr);

    const Settings& settings() const { return m_settings; }
    void setSettings(const Settings& settings);
    // Takes every setting of another controller.
    void assign(const EditStyleController& other) { setSettings(other.settings()); }

    void setBorderColor(ColorValue color);
    void setBorderStyle(BorderStyle style);
    void setButtonStyle(ButtonStyle style);
    void setButtonTransparence(ButtonTransparence transparence);
    void setEdge(Edge edge, bool on);
    void setHotTrack(bool on);
    void setShadow(bool on);

    // Binds an editor (line edit, pick list, date or spin editor) to this style, once it stands in
    // its window.
    void bind(QWidget* editor);

    // The style sheet that bound editors of this kind of widget get.
    QString styleSheetFor(const QWidget* editor) const;

private:
    void restyle();

    Settings m_settings;
    QList<QPointer<QWidget>> m_editors;
};
