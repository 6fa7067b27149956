#pragma once
// The pop-up reading: a small window that comes once in each two-hour period with a hexagram cast
// from words picked at random, shown as the hexagram its moving line makes of it: the picture, the
// judgement and its translation, the moving line's text and translation and the name. Its study
// command opens the study window on that hexagram and line.
#include "GlobalUnit.h"
#include "ReadingWindow.h"

class DBEdit;
class LayoutGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmThongtinDichly : public ReadingWindow
{
    Q_OBJECT
public:
    explicit TfrmThongtinDichly(QWidget* owner = nullptr);
    ~TfrmThongtinDichly() override;

    // The words that carry the draw, never shown; a word's position gives its trigram or line.
    static const QStringList TrigramWords;
    static const QStringList LineWords;

    // The opener calls these two in this order.
    void CastRandomTip();
    void ShowTipQueSe();

    DatasetQuery* qryQueSe;
    DatasetSource* dsQueSe;
    DatasetQuery* qryHaoBienSe;
    DatasetSource* dsHaoBienSe;

    LayoutControl* lcHoiQUAVEL;
    DBGraphicEdit* edHinhQueSe;
    QLabel* lbHaoBienSe;
    DBEdit* dxDBEdit2;
    QPlainTextEdit* dxDBMemo1;
    DBEdit* dxDBEdit3;
    QPlainTextEdit* dxDBMemo2;
    QLabel* lbTenQueTuckhac;
    QPushButton* btnHocDich;
    QPushButton* btnBack;

public slots:
    void edHinhQueSeGetGraphicClass(PictureKinds::Decoder& GraphicClass);
    void btnHocDichClick();

private:
    quint8 FThuongQuaiDang = 0;
    quint8 FHaQuaiDang = 0;
    quint8 FThuongQuaiSe = 0;
    quint8 FHaQuaiSe = 0;
    quint8 FHaoBienSe = 0;
};

// The pop-up while one is open, else nullptr: one pop-up at a time.
extern TfrmThongtinDichly* frmThongtinDichly;
