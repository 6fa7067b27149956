/*
 * Fills the labels of the shared annual and monthly window from the current row of the period
 * query. It reads the nguyên đường line's caption from the line query and tests three signs
 * against the birth data fields. It also builds the text of a statement that calls a procedure for
 * several groups, paints the marked row of the line grid and shows the report. The constructor
 * only stores the texts; buildWindow must run before the other members, because they read the
 * query and source pointers that it sets.
 */
#include "PeriodReadingWindow.h"

#include "BattuHaLac.h"
#include "DatasetQuery.h"
#include "HaLacChart.h"
#include "Report.h"

#include <QLabel>

TPeriodReadingWindow::TPeriodReadingWindow(QWidget* owner, const Texts& texts)
    : ReadingWindow(owner, QLatin1String(texts.name), QString::fromUtf16(texts.caption), QSize(800, 600)),
      m_texts(texts)
{
}

// Example: procedure "P", last "x", groups 2 gives "select * from P(:thuong_1, :ha_1, :nd_1,
// :x_1," and then 30 blanks followed by ":thuong_2, :ha_2, :nd_2, :x_2)". With groups below 1 the
// list is empty.
QStringList TPeriodReadingWindow::groupStatement(const QString& procedure, const QString& last, int groups)
{
    QStringList lines;
    for (int n = 1; n <= groups; ++n) {
        QString line = QStringLiteral(":thuong_%1, :ha_%1, :nd_%1, :%2_%1").arg(n).arg(last);
        line += n == groups ? QStringLiteral(")") : QStringLiteral(",");
        lines << (n == 1 ? QStringLiteral("select * from %1(").arg(procedure) + line : QString(30, u' ') + line);
    }
    return lines;
}

void TPeriodReadingWindow::showLine()
{
    const int line = m_periods->asInteger(QStringLiteral("NGUYENDUONG_QUE"));
    // This moves the line query to the row whose STT_HAO is the period's line, so the AM_DUONG_HAO
    // read just after it belongs to that line.
    m_lines->locate(QStringLiteral("STT_HAO"), {line});
    lbNguyenDuongLuuNien->setText(
        LineCaption(LineCaptionPlain(), line, m_lines->asInteger(QStringLiteral("AM_DUONG_HAO"))));
}

void TPeriodReadingWindow::showSigns()
{
    const auto upper = TTrigramCode(m_periods->asInteger(QStringLiteral("THUONG_QUAI_QUE")));
    const auto lower = TTrigramCode(m_periods->asInteger(QStringLiteral("HA_QUAI_QUE")));
    const auto caption = [](bool found, const QString& name) {
        return SignCaption({found ? SignFound::OnHexagram : SignFound::NotFound, name}, SignIndent::Plain);
    };
    // The same trigram and name outputs serve all three tests; each caption uses only the found
    // flag and the name.
    TTrigramCode trigram = 0;
    QString name;
    bool found = HoaCong(FNgaySinh, FThangSinh, upper, lower, trigram, name);
    lbHoaCongLN->setText(caption(found, name));
    found = ThienNguyenKhi(FCanNam, upper, lower, trigram, name);
    lbTNKLN->setText(caption(found, name));
    found = DiaNguyenKhi(FChiNam, upper, lower, trigram, name);
    lbDNKLN->setText(caption(found, name));
}

bool TPeriodReadingWindow::paintMarkedLine(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    return PaintMarkedLine(painter, option, index, m_periods->asInteger(QStringLiteral("NGUYENDUONG_QUE")));
}

void TPeriodReadingWindow::setReport(Report* report)
{
    frxReportQue = report;
    frxDBDatasetQue = report->masterDataset();
    frxDBDatasetHao = report->detailDataset();
    frxDBDatasetQue->setSource(m_periodsSource);
    frxDBDatasetHao->setSource(m_linesSource);
}

// The sources are bound again before each showing. setReport must have run first, since the report
// pointers start as null.
void TPeriodReadingWindow::printReport()
{
    frxDBDatasetQue->setSource(m_periodsSource);
    frxDBDatasetHao->setSource(m_linesSource);
    frxReportQue->ShowReport();
}
