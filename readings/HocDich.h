#pragma once
// The study window: the list of the 64 hexagrams (or the eight of one upper trigram, or the eight
// doubled ones), the picture and texts of the current hexagram and its six lines. A click on a line
// of the picture flips that line and moves to the hexagram that results; the arrows step through
// the list. Opened from the main window as it is, or by the asking and pop-up windows placed on a
// hexagram and line (PlaceOn).
#include "GlobalUnit.h"
#include "ReadingWindow.h"

class DBEdit;
class LayoutGroup;
class LayoutItem;
class QAction;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class TfrmHocDich : public ReadingWindow
{
    Q_OBJECT
public:
    explicit TfrmHocDich(QWidget* owner = nullptr);

    // Reloads the list for the two choices.
    void RefreshQueList();
    // Flips line `Line` (1 to 6) of the current hexagram and moves the full list to the result.
    void FlipLineAndGo(quint8 Line);
    // What the asking and pop-up windows do after creating the window: the hexagram (upper, lower)
    // current in the list and line `line` current in the line grid.
    void PlaceOn(TTrigramCode upper, TTrigramCode lower, TLineNumber line);

    // The trigram code of an item of pkListQuai.
    static TTrigramCode TrigramOfItem(int itemIndex);

    DatasetQuery* qryQueDich;
    DatasetSource* dsQueDich;
    DatasetQuery* qryHaoDich;
    DatasetSource* dsHaoDich;

    LayoutControl* lcQueDich;
    LayoutGroup* lcQueDichGroupDanhSach;
    LayoutGroup* lcQueDichGroupNoiDung;
    LayoutGroup* lcQueDichGroupLoiHao;
    QComboBox* pkLishQue;
    QComboBox* pkListQuai;
    LayoutItem* lcQueDichItemQuai;
    DataGrid* dxgQueDich;
    QAction* DataSetPrior1;
    QAction* DataSetNext1;
    QToolButton* btnPrior;
    QToolButton* btnNext;
    DBGraphicEdit* edHinhQueDich;
    DBEdit* dxDBEdit2;
    QPushButton* btnBack;
    DBEdit* dxDBEdit1;
    QPlainTextEdit* dxDBMemo3;
    QPlainTextEdit* dxDBMemo4;
    DataGrid* dxgHaoDich;
    QPlainTextEdit* dxDBMemo1;
    QPlainTextEdit* dxDBMemo2;
    QWidget* pnHaoBien;
    QLabel* lb1;
    QLabel* lb2;
    QLabel* lb3;
    QLabel* lb4;
    QLabel* lb5;
    QLabel* lb6;

public slots:
    // The window's own creation steps (styling among them).
    void FormCreate();
    void pkLishQueChange();
    void pkListQuaiChange();
    void lb1Click();
    void lb2Click();
    void lb3Click();
    void lb4Click();
    void lb5Click();
    void lb6Click();
    void edHinhQueDichGetGraphicClass(PictureKinds::Decoder& GraphicClass);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLineLabels();
    void updateStepActions();

    bool FInitializing = false;
};

// The study commands: the main window's opens the window as it is; the asking and pop-up windows'
// open it placed on a hexagram and line. Both under the hour-glass while it is built.
void ShowHocDich(QWidget* owner);
void ShowHocDichOn(QWidget* owner, TTrigramCode upper, TTrigramCode lower, TLineNumber line);
