#pragma once
// The asking window: a hexagram cast from words picked at random answers the user's question. It
// shows what is ("Đang ...", the cast hexagram) and what will be ("Và sẽ ...", the hexagram its
// moving line turns it into) with their pictures and texts and the text of the moving line, and
// opens the study window on the cast hexagram and the moving line.
#include "GlobalUnit.h"
#include "ReadingWindow.h"

class DBEdit;
class LayoutGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmHoiQUAVEL : public ReadingWindow
{
    Q_OBJECT
public:
    explicit TfrmHoiQUAVEL(QWidget* owner = nullptr);

    // The words that carry the draw, never shown; a word's position gives its trigram or line.
    static const QStringList TrigramWords;
    static const QStringList LineWords;

    // The opener calls these three in this order.
    void CastRandomQue();
    void ShowQueDang();
    void ShowQueSe();

    DatasetQuery* qryQueDang;
    DatasetSource* dsQueDang;
    DatasetQuery* qryQueSe;
    DatasetSource* dsQueSe;
    DatasetQuery* qryHaoBienSe;
    DatasetSource* dsHaoBienSe;

    LayoutControl* lcHoiQUAVEL;
    LayoutGroup* lcHoiQUAVELGroupSE;
    LayoutGroup* lcHoiQUAVELGroupDANG;
    DBGraphicEdit* edHinhQueSe;
    QLabel* lbHaoBienSe;
    DBEdit* dxDBEdit2;
    QPlainTextEdit* dxDBMemo1;
    DBEdit* dxDBEdit3;
    QPlainTextEdit* dxDBMemo2;
    DBGraphicEdit* edHinhQueDang;
    DBEdit* dxDBEdit1;
    QPlainTextEdit* dxDBMemo3;
    QPushButton* btnHocDich;
    QPushButton* btnBack;

public slots:
    void edHinhQueDangGetGraphicClass(PictureKinds::Decoder& GraphicClass);
    void edHinhQueSeGetGraphicClass(PictureKinds::Decoder& GraphicClass);
    void btnHocDichClick();

private:
    quint8 FThuongQuaiDang = 0;
    quint8 FHaQuaiDang = 0;
    quint8 FThuongQuaiSe = 0;
    quint8 FHaQuaiSe = 0;
    quint8 FHaoBienSe = 0;
};

// The main window's asking command: a new cast in a new window, shown modally.
void ShowHoiQUAVEL(QWidget* owner);
