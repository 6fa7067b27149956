/*
 * Builds the pop-up reading window and fills it from a random cast. The constructor sets up two
 * queries: one finds a hexagram by its upper and lower trigram, and the other holds that
 * hexagram's lines, keyed on STT_QUE from the first query's current row. It then lays out the
 * picture, the moving-line caption, the four texts, the name and the two buttons, and binds each
 * to a column. CastRandomTip must run before ShowTipQueSe, because ShowTipQueSe opens the changed
 * hexagram from the trigrams and line that CastRandomTip stores. The destructor clears the global
 * pointer only when it points at this window.
 */
#include "ThongtinDichly.h"

#include "DBEdit.h"
#include "DBFieldLink.h"
#include "DatasetQuery.h"
#include "DatasetSource.h"
#include "HocDich.h"
#include "LayoutControl.h"
#include "LayoutGroup.h"
#include "WordCast.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmThongtinDichly* frmThongtinDichly = nullptr;


const QStringList TfrmThongtinDichly::TrigramWords{QStringLiteral("NAM"), QStringLiteral("MO"), QStringLiteral("QUAN"),
                                                   QStringLiteral("THE"), QStringLiteral("AM"), QStringLiteral("BO"),
                                                   QStringLiteral("TAT"), QStringLiteral("MAHATAT")};
const QStringList TfrmThongtinDichly::LineWords{QStringLiteral("NAM"), QStringLiteral("MO"), QStringLiteral("A"),
                                                QStringLiteral("DI"), QStringLiteral("DA"), QStringLiteral("PHAT")};

TfrmThongtinDichly::TfrmThongtinDichly(QWidget* owner)
    : ReadingWindow(owner, QStringLiteral("frmThongtinDichly"), QStringLiteral(u"QUAVEL ORVEN - Cùng trôi ..."), QSize(540, 300),
                    Frame::Tool)
{
    // Its opener places it.

    qryQueSe = addQuery("qryQueSe", dsQueSe, "dsQueSe",
                        {QStringLiteral("select * from que"), QStringLiteral("where que.thuong_quai_que = :THUONG_QUAI and"),
                         QStringLiteral("      que.ha_quai_que = :HA_QUAI")});
    qryHaoBienSe = addQuery("qryHaoBienSe", dsHaoBienSe, "dsHaoBienSe",
                            {QStringLiteral("select * from hao"), QStringLiteral("where hao.stt_que = :STT_QUE")});
    // The line query takes its STT_QUE parameter from the current row of dsQueSe, so it always
    // lists the lines of the hexagram shown.
    qryHaoBienSe->setMasterSource(dsQueSe, {QStringLiteral("STT_QUE")});
    // The detail query closes before its master.
    setCloseOrder({qryHaoBienSe, qryQueSe});

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    lcHoiQUAVEL = addLayoutControl("lcHoiQUAVEL", this);
    outer->addWidget(lcHoiQUAVEL);
    LayoutGroup* root = lcHoiQUAVEL->root();

    // The top group gets stretch 1, so extra height goes to the picture and texts, while the
    // bottom row keeps its own height.
    LayoutGroup* top = root->addGroup(QString(), Qt::Horizontal, 1);
    LayoutGroup* figure = top->addGroup(QStringLiteral(u"Tượng"), Qt::Vertical);
    edHinhQueSe = HexagramPictureBox("edHinhQueSe", HexagramPictureSize::Nuclear);
    figure->addWidget(edHinhQueSe, 0, Qt::AlignHCenter);
    figure->addWidget(new QLabel(QStringLiteral(u"Hào động:")));
    lbHaoBienSe = NamedComponent(new QLabel, "lbHaoBienSe");
    figure->addWidget(lbHaoBienSe);
    figure->addStretch();
    LayoutGroup* texts = top->addGroup(QStringLiteral(u"Nội dung"), Qt::Vertical, 1);
    dxDBEdit2 = NamedComponent(new DBEdit, "dxDBEdit2");
    texts->addItem(QStringLiteral(u"Lời quẻ"), dxDBEdit2);
    dxDBMemo1 = ReadingMemo("dxDBMemo1");
    // The two translation memos get stretch 1 and share the group's extra height, while the
    // one-line edits keep theirs.
    texts->addItem(QStringLiteral(u"Dịch"), dxDBMemo1, 1);
    dxDBEdit3 = NamedComponent(new DBEdit, "dxDBEdit3");
    texts->addItem(QStringLiteral(u"Hào động"), dxDBEdit3);
    dxDBMemo2 = ReadingMemo("dxDBMemo2");
    texts->addItem(QStringLiteral(u"Dịch"), dxDBMemo2, 1);

    LayoutGroup* bottom = root->addGroup(QString(), Qt::Horizontal);
    lbTenQueTuckhac = NamedComponent(new QLabel, "lbTenQueTuckhac");
    lbTenQueTuckhac->setAlignment(Qt::AlignCenter);
    QFont nameFont = lbTenQueTuckhac->font();
    nameFont.setBold(true);
    lbTenQueTuckhac->setFont(nameFont);
    bottom->addWidget(lbTenQueTuckhac, 1);
    btnHocDich = NamedComponent(new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), QStringLiteral(u"&Học Dịch")), "btnHocDich");
    bottom->addWidget(btnHocDich);
    btnBack = NamedComponent(new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral(u"Đó&ng")), "btnBack");
    bottom->addWidget(btnBack);

    // The picture kind comes from KIEU_HINH of the hexagram shown, through
    // edHinhQueSeGetGraphicClass.
    BindHexagramPicture(edHinhQueSe, dsQueSe, PictureFit::Stretched, [this](auto& c) { edHinhQueSeGetGraphicClass(c); });
    DBFieldLink::bind(dxDBEdit2, dsQueSe, QStringLiteral("NGUYEN_QUE"));
    DBFieldLink::bind(dxDBMemo1, dsQueSe, QStringLiteral("DICH_QUE"));
    DBFieldLink::bind(dxDBEdit3, dsHaoBienSe, QStringLiteral("NGUYEN_HAO"));
    DBFieldLink::bind(dxDBMemo2, dsHaoBienSe, QStringLiteral("DICH_HAO"));

    connect(btnHocDich, &QPushButton::clicked, this, &TfrmThongtinDichly::btnHocDichClick);
    connect(btnBack, &QPushButton::clicked, this, &QDialog::accept);
    btnBack->setDefault(true);
    btnBack->setFocus();
    // Styling comes last because it reaches the components built above.
    FormCreate();
}

TfrmThongtinDichly::~TfrmThongtinDichly()
{
    // Only this window's own entry is cleared, so a newer pop-up registered in the global pointer
    // is left as it is.
    if (frmThongtinDichly == this)
        frmThongtinDichly = nullptr;
}

void TfrmThongtinDichly::CastRandomTip()
{
    // Seeded from the clock before each of the three picks.
    const WordCast cast = DrawWordCast(TrigramWords, LineWords, DrawSeeding::FromClockEachPick);
    // The Dang pair is the hexagram cast from the words, and the Se pair is the hexagram its
    // moving line makes of it. Only the Se pair is shown.
    FThuongQuaiDang = cast.upperNow;
    FHaQuaiDang = cast.lowerNow;
    FHaoBienSe = cast.line;
    FThuongQuaiSe = cast.upperThen;
    FHaQuaiSe = cast.lowerThen;
}

void TfrmThongtinDichly::ShowTipQueSe()
{
    // This throws ReadingDataMissing when no hexagram has this pair, and ShowReadingWindow then
    // shows the message in place of the window.
    OpenHexagramQuery(qryQueSe, FThuongQuaiSe, FHaQuaiSe);
    qryHaoBienSe->close();
    // Reopening reloads the lines for the STT_QUE just found.
    qryHaoBienSe->open();
    lbHaoBienSe->setText(LocateLineCaption(qryHaoBienSe, FHaoBienSe, LineCaptionPlain(),
                                           THexagramNumber(qryQueSe->asInteger(QStringLiteral("STT_QUE")))));
    lbTenQueTuckhac->setText(qryQueSe->asString(QStringLiteral("TEN_QUE")));
}

void TfrmThongtinDichly::btnHocDichClick()
{
    // The study window opens on the hexagram shown here, with the moving line current.
    ShowHocDichOn(this, FThuongQuaiSe, FHaQuaiSe, FHaoBienSe);
}

void TfrmThongtinDichly::edHinhQueSeGetGraphicClass(PictureKinds::Decoder& GraphicClass)
{
    ChooseHexagramPictureKind(edHinhQueSe, GraphicClass);
}
