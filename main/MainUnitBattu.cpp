// The birth-chart page: the Bát tự Hà Lạc chart of a birth hour, date and sex, with its four
// pillars, Hà Lạc sums, pre-heaven hexagram and nguyên đường line, the three trigram tests, the
// lunar date, the solar term, the Nạp âm element and the fit with the birth month.
#include "MainUnit.h"

#include "ChitietHaLac.h"
#include "LayoutGroup.h"
#include "MsgDlgForm.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>

QString SexRequiredMessage()
{
    return QStringLiteral(u"Giới tính phải là \"Nữ\" hoặc \"Nam\". Vui lòng chọn lại!");
}

QString YearRequiredMessage()
{
    return QStringLiteral(u"Năm phải là một số từ 1901 đến 2100. Vui lòng nhập lại!");
}

int TfrmMain::battuSexIndex() const
{
    // What is typed counts, not the item the list last stood on.
    return edtBattuSex->findText(edtBattuSex->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

bool TfrmMain::refuseTypedBattuYear()
{
    if (edtBattuYear->showsItsValue())
        return false;
    ShowMsgDlg(YearRequiredMessage(), 0, 0);
    edtBattuYear->setFocus();
    return true;
}

void TfrmMain::btnBattuClick()
{
    pgSolvane->setCurrentIndex(2);
    edtBattuHour->setFocus();
    btnLayQueBattu->click();
}

void TfrmMain::ElMenuItem1Click()
{
    if (!isVisible())
        ElTrayIcon1Click();
    pgSolvane->setCurrentIndex(2);
    edtBattuHour->setFocus();
    btnLayQueBattu->click();
}

void TfrmMain::btnLayQueBattuClick()
{
    acQueBatTu->trigger();
}

void TfrmMain::edtBattuHourChange()
{
    dxlcBattuGroupTienThien->hide();
    dxlcBattuGroupThongtin->hide();
    dxlcBattuGroupCanChi->hide();
    dxlcBattuGroupAmLich->hide();
    acChitietQueBatTu->setEnabled(false);
    m_battuChart.reset();
}

void TfrmMain::acQueBatTuExecute()
{
    TBirthMoment birth;
    birth.Hour = edtBattuHour->time().hour();
    birth.Minute = edtBattuHour->time().minute();
    birth.Day = edtBattuDay->currentIndex() + 1;
    birth.Month = edtBattuMonth->currentIndex() + 1;
    birth.Year = edtBattuYear->value();
    const int sexIndex = battuSexIndex();
    if (refuseTypedBattuYear())
        return;
    if (refuseDayOfMonth(birth.Day, birth.Month, birth.Year))
        return;
    if (sexIndex != 0 && sexIndex != 1) {
        ShowMsgDlg(SexRequiredMessage(), 0, 0);
        return;
    }
    birth.Sex = TSexCode(sexIndex);

    const THaLacChart chart = ComputeHaLacChart(birth);
    // The book must hold the hexagram and its six lines, which the detail window reads.
    if (refuseMissingRows({{chart.Upper, chart.Lower, 1, 6}}))
        return;
    showBattuChart(chart);
    m_battuChart = chart;
}

void TfrmMain::showBattuChart(const THaLacChart& chart)
{
    dxlcBattuGroupTienThien->show();
    dxlcBattuGroupThongtin->show();
    dxlcBattuGroupCanChi->show();
    dxlcBattuGroupAmLich->show();
    acChitietQueBatTu->setEnabled(true);

    lblBatTuYear->setText(CanChiText(chart.YearStem, chart.YearBranch));
    lblBatTuMonth->setText(CanChiText(chart.MonthStem, chart.MonthBranch));
    lblBatTuDay->setText(CanChiText(chart.DayStem, chart.DayBranch));
    lblBatTuHour->setText(CanChiText(chart.HourStem, chart.HourBranch));

    DrawHexagram(chart.Number);
    lblQueDich->setText(chart.Name);
    lblQueDich->show();
    ShowMovingLineMarker(chart.Line);

    lbTongSoAm->setText(QString::number(chart.EvenSum));
    lbTongSoDuong->setText(QString::number(chart.OddSum));
    lbAmDuongTinh->setText(chart.AgeText());
    lbHoaCong->setText(SignCaption(chart.Signs.HoaCong, SignIndent::Plain));
    lbTNK->setText(SignCaption(chart.Signs.ThienNguyenKhi, SignIndent::Plain));
    lbDNK->setText(SignCaption(chart.Signs.DiaNguyenKhi, SignIndent::Plain));

    lbNgayAmHL->setText(QString::number(chart.LunarDay));
    lbThangAmHL->setText(chart.LunarMonthText());
    lbNamAmHL->setText(QString::number(chart.LunarYear));
    lbTietKhi->setText(chart.SolarTerm);
    lbHanhNam->setText(chart.Element);
    lbBieuTuongHL->setText(chart.NapAmText());
    lbHopmuasinh->setText(chart.FitText());
}

void TfrmMain::acChitietQueBatTuExecute()
{
    // Enabled only while the page shows the chart of its inputs.
    if (m_battuChart)
        ShowHaLacChitiet(this, *m_battuChart);
}
