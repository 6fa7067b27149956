// The birth-chart page: the Bát tự Hà Lạc chart of a birth hour, date and sex, with its four
// pillars, Hà Lạc sums, pre-heaven hexagram and nguyên đường line, the three trigram tests, the
// lunar date, the solar term, the Nạp âm element and the fit with the birth month.
#include "MainUnit.h"

#include "BattuHaLac.h"
#include "ChitietHaLac.h"
#include "DatasetQuery.h"
#include "GlobalUnitDb.h"
#include "LayoutGroup.h"
#include "MsgDlgForm.h"
#include "frmDMIChing.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>

namespace {

// "Có (KHẢM)" when the trigram is in the hexagram, "Có (KHẢM - Quẻ Hỗ)" when only in its nuclear
// hexagram, else "Không có".
template <typename Test>
QString trigramTestText(Test test, TTrigramCode upper, TTrigramCode lower, TTrigramCode nuclearUpper,
                        TTrigramCode nuclearLower)
{
    TTrigramCode found = 0;
    QString name;
    if (test(upper, lower, found, name))
        return QStringLiteral(u"Có (") + name + QLatin1Char(')');
    if (test(nuclearUpper, nuclearLower, found, name))
        return QStringLiteral(u"Có (") + name + QStringLiteral(u" - Quẻ Hỗ)");
    return QStringLiteral(u"Không có");
}

} // namespace

QString SexRequiredMessage()
{
    return QStringLiteral(u"Giới tính phải là \"Nữ\" hoặc \"Nam\". Vui lòng chọn lại!");
}

int TfrmMain::battuSexIndex() const
{
    // What is typed counts, not the item the list last stood on.
    return edtBattuSex->findText(edtBattuSex->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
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
}

void TfrmMain::acQueBatTuExecute()
{
    const int Hour = edtBattuHour->time().hour();
    const int Day = edtBattuDay->currentIndex() + 1;
    const int Month = edtBattuMonth->currentIndex() + 1;
    const int Year = edtBattuYear->value();
    const int sexIndex = battuSexIndex();
    if (refuseDayOfMonth(Day, Month, Year))
        return;
    if (sexIndex != 0 && sexIndex != 1) {
        ShowMsgDlg(SexRequiredMessage(), 0, 0);
        return;
    }
    const auto Sex = TSexCode(sexIndex);

    // The hexagram first, only to make sure the book holds it and its six lines.
    TTrigramCode Upper = 0, Lower = 0;
    HaLacBirthHexagram(Hour, Day, Month, Year, Sex, Upper, Lower);
    if (refuseMissingRows({{Upper, Lower, 1, 6}}))
        return;

    dxlcBattuGroupTienThien->show();
    dxlcBattuGroupThongtin->show();
    dxlcBattuGroupCanChi->show();
    dxlcBattuGroupAmLich->show();
    acChitietQueBatTu->setEnabled(true);

    std::int32_t LunarDay = 0, LunarMonth = 0, LunarYear = 0;
    bool Leap = false;
    SolarToLunar(std::uint16_t(Day), std::uint16_t(Month), std::uint16_t(Year), LunarDay, LunarMonth, LunarYear, Leap);
    TStemNumber HourStem = 0, DayStem = 0, MonthStem = 0, YearStem = 0;
    TBranchNumber HourBranch = 0, DayBranch = 0, MonthBranch = 0, YearBranch = 0;
    FourPillars(Hour, Day, Month, Year, HourStem, HourBranch, DayStem, DayBranch, MonthStem, MonthBranch, YearStem,
                YearBranch);
    std::int32_t OddSum = 0, EvenSum = 0;
    HaLacSums(HourStem, HourBranch, DayStem, DayBranch, MonthStem, MonthBranch, YearStem, YearBranch, OddSum, EvenSum);
    const bool AgeFlag = IsYangManOrYinWoman(Sex, YearStem, YearBranch);

    lblBatTuYear->setText(canChiText(YearStem, YearBranch));
    lblBatTuMonth->setText(canChiText(MonthStem, MonthBranch));
    lblBatTuDay->setText(canChiText(DayStem, DayBranch));
    lblBatTuHour->setText(canChiText(HourStem, HourBranch));

    THexagramNumber Number = 0;
    QString Name;
    HexagramOfTrigrams(Upper, Lower, Number, Name);
    const TLineNumber Line = NguyenDuongLine(Number, std::uint8_t(Hour), std::uint8_t(Day), std::uint8_t(Month), Sex);
    TTrigramCode NuclearUpper = 0, NuclearLower = 0;
    NuclearHexagram(Number, NuclearUpper, NuclearLower);

    DrawHexagram(Number);
    lblQueDich->setText(Name);
    lblQueDich->show();
    ShowMovingLineMarker(Line);

    lbTongSoAm->setText(QString::number(EvenSum));
    lbTongSoDuong->setText(QString::number(OddSum));
    if (AgeFlag)
        lbAmDuongTinh->setText(Sex == 0 ? QStringLiteral(u"Âm Nữ") : QStringLiteral(u"Dương Nam"));
    else
        lbAmDuongTinh->setText(Sex == 0 ? QStringLiteral(u"Dương Nữ") : QStringLiteral(u"Âm Nam"));

    const auto season = [&](TTrigramCode a, TTrigramCode b, TTrigramCode& found, QString& name) {
        return HoaCong(std::uint8_t(Day), std::uint8_t(Month), a, b, found, name);
    };
    const auto heaven = [&](TTrigramCode a, TTrigramCode b, TTrigramCode& found, QString& name) {
        return ThienNguyenKhi(YearStem, a, b, found, name);
    };
    const auto earth = [&](TTrigramCode a, TTrigramCode b, TTrigramCode& found, QString& name) {
        return DiaNguyenKhi(YearBranch, a, b, found, name);
    };
    lbHoaCong->setText(trigramTestText(season, Upper, Lower, NuclearUpper, NuclearLower));
    lbTNK->setText(trigramTestText(heaven, Upper, Lower, NuclearUpper, NuclearLower));
    lbDNK->setText(trigramTestText(earth, Upper, Lower, NuclearUpper, NuclearLower));

    lbNgayAmHL->setText(QString::number(LunarDay));
    lbThangAmHL->setText(QString::number(LunarMonth) + (Leap ? QStringLiteral(u" (Nhuận)") : QString()));
    lbNamAmHL->setText(QString::number(LunarYear));
    lbTietKhi->setText(SolarTermName);

    QString Element;
    QString NapAmName;
    GetNapAm(YearStem, YearBranch, Element, NapAmName);
    lbHanhNam->setText(Element);
    lbBieuTuongHL->setText(QLatin1Char('(') + NapAmName + QLatin1Char(')'));

    DatasetQuery* hexagram = IchingDM->qryTienThienHaLac;
    hexagram->close();
    hexagram->setParam(QStringLiteral("THUONG_QUAI"), int(Upper));
    hexagram->setParam(QStringLiteral("HA_QUAI"), int(Lower));
    hexagram->open();
    const int MonthOfHexagram = hexagram->asInteger(QStringLiteral("NGUYET_LENH"));

    if (IsMonthSovereignHexagram(std::uint8_t(LunarMonth), Upper, Lower))
        lbHopmuasinh->setText(QStringLiteral(u"Rất hợp (Được Quẻ Nguyệt Lệnh) "));
    else if (MonthOfHexagram == LunarMonth)
        lbHopmuasinh->setText(QStringLiteral(u"Hợp"));
    else
        lbHopmuasinh->setText(QStringLiteral(u"Không hợp"));
}

void TfrmMain::acChitietQueBatTuExecute()
{
    THaLacChartInputs chart;
    chart.Hour = edtBattuHour->time().hour();
    chart.Minute = edtBattuHour->time().minute();
    chart.Day = edtBattuDay->currentIndex() + 1;
    chart.Month = edtBattuMonth->currentIndex() + 1;
    chart.Year = edtBattuYear->value();
    chart.Sex = battuSexIndex();
    chart.HoaCong = lbHoaCong->text();
    chart.TNK = lbTNK->text();
    chart.DNK = lbDNK->text();
    chart.TietKhi = lbTietKhi->text();
    chart.BieuTuong = lbBieuTuongHL->text();
    chart.HopMuaSinh = lbHopmuasinh->text();
    chart.SoAm = lbTongSoAm->text();
    chart.SoDuong = lbTongSoDuong->text();
    chart.AmDuong = lbAmDuongTinh->text();
    chart.HourPillar = lblBatTuHour->text();
    chart.DayPillar = lblBatTuDay->text();
    chart.MonthPillar = lblBatTuMonth->text();
    chart.YearPillar = lblBatTuYear->text();
    chart.DayText = edtBattuDay->currentText();
    chart.MonthText = edtBattuMonth->currentText();
    chart.YearText = QString::number(edtBattuYear->value());
    ShowHaLacChitiet(this, chart);
}
