/*
 * Builds and drives the annual reading window. The constructor sets up a master query of years and
 * a detail query of each year's lines, linked on STT_QUE. It also sets up two statement templates
 * (nine and six years), the grid columns, the report and the monthly action. LoadLuuNien picks a
 * template by FHaoDuong, fills its numbered parameters from LuuNienRows9 or LuuNienRows6 and opens
 * both queries; after that, each change of the current year re-shows the line and the signs. From
 * a current line, the monthly action opens TfrmNguyetVan filled with that year's trigrams, line,
 * age and the birth fields.
 */
#include "LuuNien.h"

#include "BattuHaLac.h"
#include "DataGrid.h"
#include "DatasetQuery.h"
#include "DatasetSource.h"
#include "LuuNienReport.h"
#include "Report.h"
#include "NguyetVan.h"
#include "frmDMIChing.h"

#include <QAction>
#include <QMenu>
#include <QTableView>

#include <stdexcept>

TfrmLuuNien::TfrmLuuNien(QWidget* owner)
    : TPeriodReadingWindow(owner, {u"Thông tin chi tiết Quẻ Lưu Niên", "frmLuuNien", QStringLiteral(u"Các Quẻ Lưu niên"),
                                   QStringLiteral("dxgLuuNien"), QStringLiteral(u"Nội dung Quẻ Lưu niên"),
                                   QStringLiteral(u"Nội dung lời hào Quẻ Lưu niên")})
{
    // The year query starts with no statement; LoadLuuNien gives it one of the two templates
    // before opening it.
    qryQueLuuNien = addQuery("qryQueLuuNien", dsQueLuuNien, "dsQueLuuNien", {});
    qryHaoLuuNien = addQuery("qryHaoLuuNien", dsHaoLuuNien, "dsHaoLuuNien",
                             {QStringLiteral("select * from hao"), QStringLiteral("where hao.stt_que = :STT_QUE")});
    // Each year row's STT_QUE selects its lines, so the line query can only show rows once the
    // year query is open.
    qryHaoLuuNien->setMasterSource(dsQueLuuNien, {QStringLiteral("STT_QUE")});
    // The detail query closes before its master.
    setCloseOrder({qryHaoLuuNien, qryQueLuuNien});
    // Statement templates, never opened themselves.
    DatasetSource* unused = nullptr;
    qrySQLTmp9 = addQuery("qrySQLTmp9", unused, "dsSQLTmp9",
                          groupStatement(QStringLiteral("tinh_luu_nien_9"), QStringLiteral("tuoi"), 9));
    qrySQLTmp6 = addQuery("qrySQLTmp6", unused, "dsSQLTmp6",
                          groupStatement(QStringLiteral("tinh_luu_nien_6"), QStringLiteral("tuoi"), 6));

    // The number columns THUONG_QUAI_QUE and HA_QUAI_QUE are read back in PrepareNguyetVan to
    // build the monthly reading.
    buildWindow(qryQueLuuNien, dsQueLuuNien, qryHaoLuuNien, dsHaoLuuNien,
                {{QStringLiteral("TUOI_QUE"), QStringLiteral(u"Tuổi"), 40, true, Qt::AlignCenter},
                 {QStringLiteral("TEN_QUE"), QStringLiteral(u"Quẻ Lưu niên"), 160},
                 {QStringLiteral("NGUYEN_QUE"), QStringLiteral(u"Lời quẻ"), 150, false},
                 {QStringLiteral("DICH_QUE"), QStringLiteral(u"Dịch"), 150, false},
                 {QStringLiteral("THUONG_QUAI_QUE"), QStringLiteral(u"Thượng quái"), 60, false},
                 {QStringLiteral("HA_QUAI_QUE"), QStringLiteral(u"Hạ Quái"), 60, false}},
                QStringLiteral("TUOI_QUE"));
    // Read only after buildWindow, which makes the grid.
    dxgLuuNien = periodGrid();
    setReport(CreateLuuNienReport(this));
    buildAnnualParts();
    // Runs last, once the queries, grid, report and actions all exist.
    FormCreate();
}

TfrmLuuNien::~TfrmLuuNien()
{
    FormClose();
}

void TfrmLuuNien::LoadLuuNien()
{
    // Only 0 and 1 pass; a value of 2, for example, throws before any query is touched, so the
    // years already shown stay open.
    if (FHaoDuong > 1)
        throw std::invalid_argument(
            QStringLiteral(u"Không xem được lưu niên: hào của đại vận phải là hào Âm hoặc hào Dương.").toStdString());
    // Closed first so the statement and its parameters change on a closed query.
    qryQueLuuNien->close();
    const bool nine = FHaoDuong == 1;
    // The templates only lend their text and stay closed.
    qryQueLuuNien->setSql((nine ? qrySQLTmp9 : qrySQLTmp6)->sql());
    const int years = nine ? 9 : 6;
    // Rows are numbered from 1. For a yang line, n runs from 1 to 9 and sets THUONG_1 through
    // TUOI_9, 36 parameters; for a yin line it runs from 1 to 6, 24 parameters.
    for (int n = 1; n <= years; ++n) {
        const TLuuNienRow& row = nine ? LuuNienRows9[n] : LuuNienRows6[n];
        qryQueLuuNien->setParam(QStringLiteral("THUONG_%1").arg(n), row.Upper);
        qryQueLuuNien->setParam(QStringLiteral("HA_%1").arg(n), row.Lower);
        qryQueLuuNien->setParam(QStringLiteral("ND_%1").arg(n), row.Line);
        qryQueLuuNien->setParam(QStringLiteral("TUOI_%1").arg(n), row.Age);
    }
    // Opening the years can move the current row while the line query is still closed. The guard
    // in buildAnnualParts skips that change, so showLine is called here once both queries are
    // open.
    qryQueLuuNien->open();
    qryHaoLuuNien->open();
    showLine();
}

void TfrmLuuNien::ShowLuuNienSigns()
{
    showSigns();
}

void TfrmLuuNien::dxgLuuNienChangeNode()
{
    showLine();
    ShowLuuNienSigns();
}

void TfrmLuuNien::dxgHaoChuDblClick()
{
    acXemNguyetVan->trigger();
}

// For example, an empty year query (current row -1) or a line numbered 0 or 7 gives false.
bool TfrmLuuNien::HasCurrentLine() const
{
    if (qryQueLuuNien->currentRow() < 0 || qryHaoLuuNien->currentRow() < 0)
        return false;
    const int line = qryHaoLuuNien->asInteger(QStringLiteral("STT_HAO"));
    return line >= 1 && line <= 6;
}

bool TfrmLuuNien::PrepareNguyetVan(TfrmNguyetVan& window)
{
    if (!HasCurrentLine())
        return false;
    // The trigrams come from the current year row; the line number and the yin-yang flag come from
    // the current line row, with a nonzero AM_DUONG_HAO passed as true.
    const auto upper = TTrigramCode(qryQueLuuNien->asInteger(QStringLiteral("THUONG_QUAI_QUE")));
    const auto lower = TTrigramCode(qryQueLuuNien->asInteger(QStringLiteral("HA_QUAI_QUE")));
    const auto line = TLineNumber(qryHaoLuuNien->asInteger(QStringLiteral("STT_HAO")));
    // Runs before window.LoadNguyetVan, which opens the months this produced.
    FillNguyetVan(upper, lower, line, qryHaoLuuNien->asInteger(QStringLiteral("AM_DUONG_HAO")) != 0);

    const std::int32_t age = qryQueLuuNien->asInteger(QStringLiteral("TUOI_QUE"));
    window.FTuoi = age;
    // For age 24 the caption becomes the window's own caption followed by " - Năm: 24 tuổi".
    window.setWindowTitle(window.windowTitle() + QStringLiteral(u" - Năm: ") + QString::number(age)
                          + QStringLiteral(u" tuổi"));
    // The birth fields are copied before LoadNguyetVan and ShowNguyetVanSigns, whose signs are
    // worked against them.
    window.FNgaySinh = FNgaySinh;
    window.FThangSinh = FThangSinh;
    window.FCanNam = FCanNam;
    window.FChiNam = FChiNam;
    window.LoadNguyetVan();
    window.ShowNguyetVanSigns();
    return true;
}

void TfrmLuuNien::acXemNguyetVanExecute()
{
    // Checked here too, so no monthly window is made without a line; PrepareNguyetVan's result is
    // not used.
    if (!HasCurrentLine())
        return;
    ShowReadingWindow<TfrmNguyetVan>(this, BuildCursor::Unchanged, [this](TfrmNguyetVan& window) { PrepareNguyetVan(window); });
}

void TfrmLuuNien::edHinhQueChuGetGraphicClass(PictureKinds::Decoder& GraphicClass)
{
    ChooseHexagramPictureKind(edHinhQueChu, GraphicClass);
}

bool TfrmLuuNien::dxgHaoChuCustomDrawCell(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index)
{
    return paintMarkedLine(painter, option, index);
}

void TfrmLuuNien::acPrintExecute()
{
    printReport();
}

void TfrmLuuNien::buildAnnualParts()
{
    // acPrint comes from the base window; only its handler is added here.
    connect(acPrint, &QAction::triggered, this, &TfrmLuuNien::acPrintExecute);
    acXemNguyetVan = NamedComponent(new QAction(QStringLiteral(u"Xem Nguyệt Vận"), ActionList1), "acXemNguyetVan");
    connect(acXemNguyetVan, &QAction::triggered, this, &TfrmLuuNien::acXemNguyetVanExecute);
    ElPopupMenu1 = NamedComponent(new QMenu(this), "ElPopupMenu1");
    ElMenuItem1 = ElPopupMenu1->addAction(QStringLiteral(u"Xem Nguyệt Vận"));
    ElMenuItem1->setObjectName(QStringLiteral("ElMenuItem1"));
    // The menu item only forwards to acXemNguyetVan, so the menu, the double click and the action
    // all go through one check.
    connect(ElMenuItem1, &QAction::triggered, acXemNguyetVan, &QAction::trigger);
    dxgHaoChu->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dxgHaoChu, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ElPopupMenu1->popup(dxgHaoChu->mapToGlobal(at)); });
    connect(dxgHaoChu->view(), &QAbstractItemView::doubleClicked, this, &TfrmLuuNien::dxgHaoChuDblClick);
    connect(dsQueLuuNien, &DatasetSource::currentRowChanged, this, [this] {
        // During LoadLuuNien the year query opens before the line query; this guard drops row
        // changes from that moment and from an empty result.
        if (qryHaoLuuNien->isActive() && qryQueLuuNien->currentRow() >= 0)
            dxgLuuNienChangeNode();
    });
}
