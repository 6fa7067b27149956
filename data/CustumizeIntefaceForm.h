#pragma once
// The interface customisation window: seven preset styles, the editor style with sample editors,
// the menu style with a sample menu, and a sample grid. OK stores everything and restyles every
// open window; cancel leaves everything as it was.
#include "ColorValue.h"

#include <QDialog>
#include <QList>
#include <QPixmap>

class BarManager;
class DataGrid;
class DateEdit;
class EditStyleController;
class GradientPanel;
class GraphicButton;
class LayoutControl;
class LayoutLookAndFeel;
class PaintedCaption;
class QCheckBox;
class QColorDialog;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

class TfrmCustomizeInterface : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCustomizeInterface(QWidget* owner = nullptr);

    EditStyleController* ActiveStyleController;
    QList<LayoutLookAndFeel*> dxLayoutLookAndFeelListGobal;
    LayoutLookAndFeel* Mayco;
    LayoutLookAndFeel* Khoisuong;
    LayoutLookAndFeel* Banmai;
    LayoutLookAndFeel* Trucxanh;
    LayoutLookAndFeel* Codien;
    LayoutLookAndFeel* Bongtrang;
    LayoutLookAndFeel* Thuythien;

    PaintedCaption* ElFormCaption1; // with the close box only
    GradientPanel* pnTop;
    GraphicButton* BQuavel;
    GraphicButton* BSample;
    GraphicButton* BWeb;
    GraphicButton* BRealBlank;
    GraphicButton* BFlat;
    GraphicButton* BCustomize;
    GraphicButton* BStandard;

    LayoutControl* dxLayoutControl;
    QLineEdit* edName;
    DateEdit* dxDateEdit1;
    QComboBox* ieNoiSinh;
    QComboBox* ieNgheNghiep;
    QComboBox* ieMenuStyle;
    QToolButton* btnTestMenu;
    DataGrid* dxgSample;

    QWidget* pnCustomize;
    QLineEdit* edBorderColor;
    QComboBox* ieBorderStyle;
    QComboBox* ieButtonViewStyle;
    QComboBox* ieButtonTransparence;
    QCheckBox* cbLeft;
    QCheckBox* cbRight;
    QCheckBox* cbTop;
    QCheckBox* cbBottom;
    QCheckBox* cbHotTrack;
    QCheckBox* cbShadow;
    QPushButton* btnOK;
    QPushButton* btnLoaibo;

    QColorDialog* ColorDialog;
    BarManager* barManager;
    QMenu* barppSample;
    QList<QPixmap> ImageList;

    int styleIndex() const { return FStyleIndex; }

public slots:
    void FormCreate();
    void BSampleClick();
    void BWebClick();
    void BRealBlankClick();
    void BFlatClick();
    void BStandardClick();
    void BCustomizeClick();
    void BQuavelClick();
    void edBorderColorButtonClick();
    void edBorderColorDblClick();
    void cbLeftClick();
    void cbTopChange();
    void cbRightChange();
    void cbBottomChange();
    void cbHotTrackClick();
    void cbShadowClick();
    void ieBorderStyleChange();
    void ieButtonViewStyleChange();
    void ieButtonTransparenceChange();
    void ieMenuStyleChange();
    void btnTestMenuClick();
    void btnTestMenuArrowClick();
    void btnOKClick();
    // Stores the settings shown and makes them current; false, after saying so, when they could
    // not be stored (nothing then changes).
    bool WriteRegistry(const QString& Key);
    void ApplyInterface();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Preset;
    static const Preset Presets[7];

    void buildWindow();
    QWidget* buildCustomizePanel();
    void ApplyPreset(int index);
    void ShowControllerValues();
    void SetSampleColors(const Preset& preset);
    void showPresetDown(int index);
    GraphicButton* presetButton(int index) const;

    int FStyleIndex = 0;
};
