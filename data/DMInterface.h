#pragma once
// The interface data module: the shared editor style controller, the layout look-and-feels of the
// seven colour styles and the five trigram image lists of the month calendars.
#include "ColorValue.h"

#include <QList>
#include <QObject>
#include <QPixmap>

class EditStyleController;
class LayoutLookAndFeel;

class TInterfaceDM : public QObject
{
    Q_OBJECT
public:
    // Becomes the program's InterfaceDM and loads the interface settings.
    explicit TInterfaceDM(QObject* owner = nullptr);
    ~TInterfaceDM() override;

    EditStyleController* StyleController;

    // The look-and-feels of styles 0 to 6, in that order.
    QList<LayoutLookAndFeel*> dxLayoutLookAndFeelListGobal;
    LayoutLookAndFeel* StyleShadow;
    LayoutLookAndFeel* StyleWeb;
    LayoutLookAndFeel* StyleDetrong;
    LayoutLookAndFeel* StylePhang;
    LayoutLookAndFeel* StyleStandard;
    LayoutLookAndFeel* StyleMacDinh;
    LayoutLookAndFeel* StyleQuavel;

    // Nine 24x24 pictures each: the trigrams by day-trigram index, then Khôn again.
    QList<QPixmap> ilHexagramBlue;
    QList<QPixmap> ilHexagramGray;
    QList<QPixmap> ilHeagramMaroon;
    QList<QPixmap> ilHexagramTeal;
    QList<QPixmap> ilHexagramOrange;

    // The month-calendar pictures of a style; empty outside 0 to 6.
    QList<QPixmap> StyleImages(int styleIndex) const;

    // The look-and-feel of a style as designed; nothing for an index outside 0 to 6.
    static LayoutLookAndFeel* CreateStyleLookAndFeel(int styleIndex, QObject* parent);
    static QList<QPixmap> DrawTrigramImages(ColorValue barColor);

public slots:
    void DataModuleCreate();
};

extern TInterfaceDM* InterfaceDM;
