/*
 * Builds and drives the monthly reading window. The constructor sets up a master query of six
 * months from one fixed tinh_nguyet_van template, a calculated TUOI_QUE column filled from FTuoi,
 * a line query linked on STT_QUE, the grid, the report and print. The opener sets FTuoi and the
 * birth fields, then calls LoadNguyetVan, which fills the month parameters from NguyetVanRows and
 * opens both queries. After that, row changes re-show the line and the signs.
 */
#include "NguyetVan.h"

#include "BattuHaLac.h"
#include "DatasetQuery.h"
#include "DatasetSource.h"
#include "NguyetVanReport.h"
#include "Report.h"
#include "frmDMIChing.h"

#include <QAction>
#include <QMetaType>

TfrmNguyetVan::TfrmNguyetVan(QWidget* owner)
    : TPeriodReadingWindow(owner, {u"Thông tin chi tiết Quẻ Nguyệt Vận (Vận tháng)", "frmNguyetVan",
                                   QStringLiteral(u"Các Quẻ Nguyệt Vận"), QStringLiteral("dxgNguyetVan"),
                                   QStringLiteral(u"Nội dung quẻ Nguyệt Vận"),
                                   QStringLiteral(u"Nội dung lời hào Quẻ Nguyệt Vận")})
{
    qryQueNguyetVan = addQuery("qryQueNguyetVan", dsQueNguyetVan, "dsQueNguyetVan",
                               groupStatement(QStringLiteral("tinh_nguyet_van"), QStringLiteral("thang"), 6));
    // TUOI_QUE has no grid column; the report prints it in the title box.
    qryQueNguyetVan->addCalculatedField(QStringLiteral("TUOI_QUE"), QMetaType::fromType<int>());
    // The handler gives every row the same FTuoi, so FTuoi must be set before LoadNguyetVan opens
    // the query.
    qryQueNguyetVan->setCalcFieldsHandler([this] { qryQueNguyetVanCalcFields(); });
    qryHaoNguyetVan = addQuery("qryHaoNguyetVan", dsHaoNguyetVan, "dsHaoNguyetVan",
                               {QStringLiteral("select * from hao"), QStringLiteral("where hao.stt_que = :STT_QUE")});
    // The lines follow the current month by STT_QUE and are opened after the months.
    qryHaoNguyetVan->setMasterSource(dsQueNguyetVan, {QStringLiteral("STT_QUE")});
    // The detail query closes before its master.
    setCloseOrder({qryHaoNguyetVan, qryQueNguyetVan});

    // There is no age column: the age is one value for the whole window and shows in its caption.
    buildWindow(qryQueNguyetVan, dsQueNguyetVan, qryHaoNguyetVan, dsHaoNguyetVan,
                {{QStringLiteral("TEN_THANG_QUE"), QStringLiteral(u"Tháng"), 60},
                 {QStringLiteral("TEN_QUE"), QStringLiteral(u"Quẻ Nguyệt Vận"), 160},
                 {QStringLiteral("NGUYEN_QUE"), QStringLiteral(u"Lời quẻ"), 150, false},
                 {QStringLiteral("DICH_QUE"), QStringLiteral(u"Dịch"), 150, false},
                 {QStringLiteral("THUONG_QUAI_QUE"), QStringLiteral(u"Thượng quái"), 60, false},
                 {QStringLiteral("HA_QUAI_QUE"), QStringLiteral(u"Hạ Quái"), 60, false}},
                QStringLiteral("TEN_THANG_QUE"));
    dxgNguyetVan = periodGrid();
    setReport(CreateNguyetVanReport(this));
    buildMonthlyParts();
    FormCreate();
}

TfrmNguyetVan::~TfrmNguyetVan()
{
    FormClose();
}

void TfrmNguyetVan::LoadNguyetVan()
{
    // Closed so the new parameters apply on the next open; unlike the annual window, the statement
    // itself never changes here.
    qryQueNguyetVan->close();
    // Six groups of four parameters, THUONG_1 through THANG_6, come from NguyetVanRows[1] to
    // NguyetVanRows[6]; index 0 is not read.
    for (int n = 1; n <= 6; ++n) {
        const TNguyetVanRow& row = NguyetVanRows[n];
        qryQueNguyetVan->setParam(QStringLiteral("THUONG_%1").arg(n), row.Upper);
        qryQueNguyetVan->setParam(QStringLiteral("HA_%1").arg(n), row.Lower);
        qryQueNguyetVan->setParam(QStringLiteral("ND_%1").arg(n), row.Line);
        qryQueNguyetVan->setParam(QStringLiteral("THANG_%1").arg(n), row.Month);
    }
    // Opening the months can move the row while the lines are still closed. The guard in
    // buildMonthlyParts skips that change, so showLine runs here.
    qryQueNguyetVan->open();
    qryHaoNguyetVan->open();
    showLine();
}

void TfrmNguyetVan::ShowNguyetVanSigns()
{
    showSigns();
}

void TfrmNguyetVan::dxgNguyetVanChangeNode()
{
    showLine();
    ShowNguyetVanSigns();
}

void TfrmNguyetVan::qryQueNguyetVanCalcFields()
{
    // For example, an FTuoi of 24 puts 24 on all six months.
    qryQueNguyetVan->setValue(QStringLiteral("TUOI_QUE"), FTuoi);
}

void TfrmNguyetVan::edHinhQueChuGetGraphicClass(PictureKinds::Decoder& GraphicClass)
{
    ChooseHexagramPictureKind(edHinhQueChu, GraphicClass);
}

bool TfrmNguyetVan::dxgHaoChuCustomDrawCell(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index)
{
    return paintMarkedLine(painter, option, index);
}

void TfrmNguyetVan::buildMonthlyParts()
{
    connect(acPrint, &QAction::triggered, this, &TfrmNguyetVan::acPrintExecute);
    // The line grid opens nothing here: no menu, no double click.
    connect(dsQueNguyetVan, &DatasetSource::currentRowChanged, this, [this] {
        // Skips row changes while the line query is closed, such as while LoadNguyetVan opens the
        // months.
        if (qryHaoNguyetVan->isActive() && qryQueNguyetVan->currentRow() >= 0)
            dxgNguyetVanChangeNode();
    });
}

void TfrmNguyetVan::acPrintExecute()
{
    printReport();
}
