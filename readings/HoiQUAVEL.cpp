/*
 * Builds the asking window around three queries: qryQueDang for the cast hexagram and qryQueSe for
 * the one it becomes, both from the same query text selected by an upper and lower trigram, and
 * qryHaoBienSe for qryQueSe's lines, matched on STT_QUE. The opener calls CastRandomQue, which
 * stores the numbers from one word draw in the F fields, then ShowQueDang and ShowQueSe, which
 * open the queries with those numbers and add each hexagram's name to its group caption. ShowQueSe
 * also reloads the lines and captions the moving line. The study button passes the cast hexagram
 * and the moving line to ShowHocDichOn.
 */
#include "HoiQUAVEL.h"

#include "DBEdit.h"
#include "DBFieldLink.h"
#include "DatasetQuery.h"
#include "DatasetSource.h"
#include "HocDich.h"
#include "LayoutControl.h"
#include "LayoutGroup.h"
#include "WordCast.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Used by both hexagram queries. The two parameters select the row of one trigram pair.
const QStringList HexagramSql{
    QStringLiteral("select * from que"),
    QStringLiteral("where que.thuong_quai_que = :THUONG_QUAI and"),
    QStringLiteral("      que.ha_quai_que = :HA_QUAI"),
};
const QStringList LineSql{
    QStringLiteral("select * from hao"),
    QStringLiteral("where hao.stt_que = :STT_QUE"),
};

} // namespace

const QStringList TfrmHoiQUAVEL::TrigramWords{QStringLiteral("BO"), QStringLiteral("TAT"), QStringLiteral("BAT"),
                                              QStringLiteral("NHA"), QStringLiteral("BA"), QStringLiteral("LA"),
                                              QStringLiteral("MAT"), QStringLiteral("DA")};
const QStringList TfrmHoiQUAVEL::LineWords{QStringLiteral("OM"), QStringLiteral("MA"), QStringLiteral("NI"),
                                           QStringLiteral("PAD"), QStringLiteral("ME"), QStringLiteral("HUM")};

TfrmHoiQUAVEL::TfrmHoiQUAVEL(QWidget* owner)
    : ReadingWindow(owner, QStringLiteral("frmHoiQUAVEL"), QStringLiteral(u"QUAVEL hỏi Dịch giùm bạn ..."), QSize(720, 540))
{
    qryQueDang = addQuery("qryQueDang", dsQueDang, "dsQueDang", HexagramSql);
    qryQueSe = addQuery("qryQueSe", dsQueSe, "dsQueSe", HexagramSql);
    qryHaoBienSe = addQuery("qryHaoBienSe", dsHaoBienSe, "dsHaoBienSe", LineSql);
    // The line query reads its :STT_QUE from the current row of dsQueSe, the hexagram that will
    // be.
    qryHaoBienSe->setMasterSource(dsQueSe, {QStringLiteral("STT_QUE")});
    // Closes the line query before the hexagram it depends on.
    setCloseOrder({qryHaoBienSe, qryQueSe, qryQueDang});

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    lcHoiQUAVEL = addLayoutControl("lcHoiQUAVEL", this);
    outer->addWidget(lcHoiQUAVEL);
    LayoutGroup* root = lcHoiQUAVEL->root();

    // What will be, above what is.
    lcHoiQUAVELGroupSE = NamedComponent(root->addGroup(QStringLiteral(u"Và sẽ ..."), Qt::Horizontal, 3), "lcHoiQUAVELGroupSE");
    LayoutGroup* seFigure = lcHoiQUAVELGroupSE->addGroup(QStringLiteral(u"Tượng"), Qt::Vertical);
    edHinhQueSe = HexagramPictureBox("edHinhQueSe");
    seFigure->addWidget(edHinhQueSe, 0, Qt::AlignHCenter);
    seFigure->addWidget(new QLabel(QStringLiteral(u"Hào biến:")));
    lbHaoBienSe = NamedComponent(new QLabel, "lbHaoBienSe");
    seFigure->addWidget(lbHaoBienSe);
    seFigure->addStretch();
    LayoutGroup* seTexts = lcHoiQUAVELGroupSE->addGroup(QStringLiteral(u"Nội dung"), Qt::Vertical, 1);
    dxDBEdit2 = NamedComponent(new DBEdit, "dxDBEdit2");
    seTexts->addItem(QStringLiteral(u"Lời quẻ"), dxDBEdit2);
    dxDBMemo1 = ReadingMemo("dxDBMemo1");
    seTexts->addItem(QStringLiteral(u"Dịch"), dxDBMemo1, 1);
    dxDBEdit3 = NamedComponent(new DBEdit, "dxDBEdit3");
    seTexts->addItem(QStringLiteral(u"Hào biến"), dxDBEdit3);
    dxDBMemo2 = ReadingMemo("dxDBMemo2");
    seTexts->addItem(QStringLiteral(u"Dịch"), dxDBMemo2, 1);

    lcHoiQUAVELGroupDANG = NamedComponent(root->addGroup(QStringLiteral(u"Đang ..."), Qt::Horizontal, 2), "lcHoiQUAVELGroupDANG");
    LayoutGroup* dangFigure = lcHoiQUAVELGroupDANG->addGroup(QStringLiteral(u"Tượng"), Qt::Vertical);
    edHinhQueDang = HexagramPictureBox("edHinhQueDang");
    dangFigure->addWidget(edHinhQueDang, 0, Qt::AlignHCenter);
    dangFigure->addStretch();
    LayoutGroup* dangTexts = lcHoiQUAVELGroupDANG->addGroup(QStringLiteral(u"Nội dung"), Qt::Vertical, 1);
    dxDBEdit1 = NamedComponent(new DBEdit, "dxDBEdit1");
    dangTexts->addItem(QStringLiteral(u"Lời quẻ"), dxDBEdit1);
    dxDBMemo3 = ReadingMemo("dxDBMemo3");
    dangTexts->addItem(QStringLiteral(u"Dịch"), dxDBMemo3, 1);

    LayoutGroup* buttons = root->addGroup(QString(), Qt::Horizontal);
    buttons->addStretch();
    btnHocDich = NamedComponent(new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), QStringLiteral(u"&Học Dịch")), "btnHocDich");
    buttons->addWidget(btnHocDich);
    btnBack = NamedComponent(new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral(u"Đó&ng")), "btnBack");
    buttons->addWidget(btnBack);

    // Each picture and text box is bound to its own section's data: the "Và sẽ" boxes to dsQueSe
    // and dsHaoBienSe, the "Đang" boxes to dsQueDang.
    BindHexagramPicture(edHinhQueSe, dsQueSe, PictureFit::OwnSize, [this](auto& c) { edHinhQueSeGetGraphicClass(c); });
    BindHexagramPicture(edHinhQueDang, dsQueDang, PictureFit::OwnSize, [this](auto& c) { edHinhQueDangGetGraphicClass(c); });
    DBFieldLink::bind(dxDBEdit2, dsQueSe, QStringLiteral("NGUYEN_QUE"));
    DBFieldLink::bind(dxDBMemo1, dsQueSe, QStringLiteral("DICH_QUE"));
    DBFieldLink::bind(dxDBEdit3, dsHaoBienSe, QStringLiteral("NGUYEN_HAO"));
    DBFieldLink::bind(dxDBMemo2, dsHaoBienSe, QStringLiteral("DICH_HAO"));
    DBFieldLink::bind(dxDBEdit1, dsQueDang, QStringLiteral("NGUYEN_QUE"));
    DBFieldLink::bind(dxDBMemo3, dsQueDang, QStringLiteral("DICH_QUE"));

    connect(btnHocDich, &QPushButton::clicked, this, &TfrmHoiQUAVEL::btnHocDichClick);
    connect(btnBack, &QPushButton::clicked, this, &QDialog::accept);
    // Nothing to type: the reader's next step is the study command or closing.
    btnBack->setDefault(true);
    btnBack->setFocus();
    // The queries are still closed here. They open only when the opener calls the Show methods.
    FormCreate();
}

// One draw gives both hexagrams and the moving line, so the "Và sẽ" hexagram is always the one
// that belongs to this cast.
void TfrmHoiQUAVEL::CastRandomQue()
{
    // The program's one generator, seeded once by the main window.
    const WordCast cast = DrawWordCast(TrigramWords, LineWords, DrawSeeding::GeneratorAsIs);
    FThuongQuaiDang = cast.upperNow;
    FHaQuaiDang = cast.lowerNow;
    FHaoBienSe = cast.line;
    FThuongQuaiSe = cast.upperThen;
    FHaQuaiSe = cast.lowerThen;
}

void TfrmHoiQUAVEL::ShowQueDang()
{
    OpenHexagramQuery(qryQueDang, FThuongQuaiDang, FHaQuaiDang);
    // The name is read after the query opens, so it is the name of the hexagram just selected.
    lcHoiQUAVELGroupDANG->setCaption(QStringLiteral(u"Đang ... ") + qryQueDang->asString(QStringLiteral("TEN_QUE")));
}

void TfrmHoiQUAVEL::ShowQueSe()
{
    OpenHexagramQuery(qryQueSe, FThuongQuaiSe, FHaQuaiSe);
    lcHoiQUAVELGroupSE->setCaption(QStringLiteral(u"Và sẽ ... ") + qryQueSe->asString(QStringLiteral("TEN_QUE")));
    // The line query is reopened after qryQueSe has moved, so it reads the new hexagram's STT_QUE
    // and not the old one.
    qryHaoBienSe->close();
    qryHaoBienSe->open();
    // The moving line's number and the hexagram's number (STT_QUE) give the text shown under the
    // "Và sẽ" picture.
    lbHaoBienSe->setText(LocateLineCaption(qryHaoBienSe, FHaoBienSe, LineCaptionIndented(),
                                           THexagramNumber(qryQueSe->asInteger(QStringLiteral("STT_QUE")))));
}

void TfrmHoiQUAVEL::btnHocDichClick()
{
    // The study window opens on the cast hexagram, with the moving line current.
    ShowHocDichOn(this, FThuongQuaiDang, FHaQuaiDang, FHaoBienSe);
}

// The picture kind is chosen from each picture box itself.
void TfrmHoiQUAVEL::edHinhQueDangGetGraphicClass(PictureKinds::Decoder& GraphicClass)
{
    ChooseHexagramPictureKind(edHinhQueDang, GraphicClass);
}

void TfrmHoiQUAVEL::edHinhQueSeGetGraphicClass(PictureKinds::Decoder& GraphicClass)
{
    ChooseHexagramPictureKind(edHinhQueSe, GraphicClass);
}

void ShowHoiQUAVEL(QWidget* owner)
{
    // CastRandomQue must come first, because both Show methods read the F fields it fills. Each
    // open makes a new cast.
    ShowReadingWindow<TfrmHoiQUAVEL>(owner, BuildCursor::HourGlass, [](TfrmHoiQUAVEL& w) {
        w.CastRandomQue();
        w.ShowQueDang();
        w.ShowQueSe();
    });
}
