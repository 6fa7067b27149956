// The birth-chart page: the Bát tự Hà Lạc chart of a birth and the page's two states.
#include "MainWindowFixture.h"

#include "ChitietHaLac.h"
#include "DatasetConnection.h"
#include "GradientPanel.h"
#include "LayoutGroup.h"
#include "MonthView.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>
#include <map>
#include <vector>

namespace {

// Fixture for the birth-chart page, with helpers that fill the five inputs and read back
// everything a cast shows.
class BattuPageTest : public MainWindowWithDatabaseTest
{
protected:
    void setBirth(int hour, int day, int month, int year, int sex)
    {
        // The minutes are always 40, which the detail window's solar date shows as "10 giờ 40".
        window->edtBattuHour->setTime(QTime(hour, 40));
        // The day and month boxes hold day 1 and month 1 at index 0.
        window->edtBattuDay->setCurrentIndex(day - 1);
        window->edtBattuMonth->setCurrentIndex(month - 1);
        window->edtBattuYear->setValue(year);
        // Index 1 gives a Nam chart and index 0 a Nữ chart, as the expected texts show.
        window->edtBattuSex->setCurrentIndex(sex);
    }

    // Records a failure unless the four result groups, the detail action and the detail button all
    // agree, then returns whether the chart is up.
    bool resultShown() const
    {
        const TfrmMain& w = *window;
        const bool groups[] = {!w.dxlcBattuGroupTienThien->isHidden(), !w.dxlcBattuGroupThongtin->isHidden(),
                               !w.dxlcBattuGroupCanChi->isHidden(), !w.dxlcBattuGroupAmLich->isHidden()};
        for (bool shown : groups)
            EXPECT_EQ(shown, groups[0]) << "the four groups go together";
        EXPECT_EQ(w.acChitietQueBatTu->isEnabled(), groups[0]);
        EXPECT_EQ(w.btnChitietQueBattu->isEnabled(), groups[0]);
        return groups[0];
    }

    QStringList shown() const
    {
        const TfrmMain& w = *window;
        return {figureOf(w).lines, w.lblQueDich->text(), QString::number(w.lblHaoDong->y()),
                w.lblBatTuHour->text(), w.lblBatTuDay->text(), w.lblBatTuMonth->text(), w.lblBatTuYear->text(),
                w.lbTongSoAm->text(), w.lbTongSoDuong->text(), w.lbAmDuongTinh->text(),
                w.lbHoaCong->text(), w.lbTNK->text(), w.lbDNK->text(),
                w.lbNgayAmHL->text(), w.lbThangAmHL->text(), w.lbNamAmHL->text(), w.lbTietKhi->text(),
                w.lbHanhNam->text(), w.lbBieuTuongHL->text(), w.lbHopmuasinh->text()};
    }
};

TEST_F(BattuPageTest, ChartShowsEveryLabel)
{
    struct Case
    {
        int hour, day, month, year, sex;
        std::vector<const char*> expected; // in the order of shown()
    };
    // Each case differs from the one before it in at least one input, so the chart is hidden again
    // before each cast.
    const Case cases[] = {
        // Hóa công (Khảm in February) only in the nuclear hexagram 39 (Khảm over Cấn).
        {10, 4, 2, 1990, 1,
         {":::|:|", "HỎA ĐỊA TẤN", "184", "Tân Tỵ", "Canh Tý", "Mậu Dần", "Canh Ngọ", "22", "25", "Dương Nam",
          "Có (KHẢM - Quẻ Hỗ)", "Không có", "Có (LY)", "9", "1", "1990", "Lập Xuân (Đầu Xuân)", "THỔ",
          "(Lộ Bàng Thổ - Đất đường đi)", "Không hợp"}},
        // Only the sex changed: the trigrams swap and the 5 becomes Đoài.
        {10, 4, 2, 1990, 0,
         {"||::::", "ĐỊA TRẠCH LÂM", "120", "Tân Tỵ", "Canh Tý", "Mậu Dần", "Canh Ngọ", "22", "25", "Dương Nữ",
          "Không có", "Có (CHẤN - Quẻ Hỗ)", "Không có", "9", "1", "1990", "Lập Xuân (Đầu Xuân)", "THỔ",
          "(Lộ Bàng Thổ - Đất đường đi)", "Không hợp"}},
        // Thái is the sovereign hexagram of the first month.
        {16, 4, 2, 1990, 1,
         {"|||:::", "ĐỊA THIÊN THÁI", "56", "Giáp Thân", "Canh Tý", "Mậu Dần", "Canh Ngọ", "26", "27", "Dương Nam",
          "Không có", "Có (CHẤN - Quẻ Hỗ)", "Không có", "9", "1", "1990", "Lập Xuân (Đầu Xuân)", "THỔ",
          "(Lộ Bàng Thổ - Đất đường đi)", "Rất hợp (Được Quẻ Nguyệt Lệnh) "}},
        // A leap fifth month: Cấu is the fifth month's sovereign hexagram all the same.
        {8, 25, 6, 1990, 1,
         {":|||||", "THIÊN PHONG CẤU", "56", "Nhâm Thìn", "Tân Dậu", "Nhâm Ngọ", "Canh Ngọ", "34", "31", "Dương Nam",
          "Không có", "Không có", "Không có", "3", "5 (Nhuận)", "1990", "Mang Chủng (Tua rua)", "THỔ",
          "(Lộ Bàng Thổ - Đất đường đi)", "Rất hợp (Được Quẻ Nguyệt Lệnh) "}},
        // Before the lunar table (lunar 1/1/1901), at hour 23, which keeps the day.
        {23, 10, 2, 1901, 0,
         {":||:|:", "THỦY PHONG TỈNH", "184", "Giáp Tý", "Kỷ Mùi", "Canh Dần", "Tân Sửu", "44", "26", "Âm Nữ",
          "Có (KHẢM)", "Có (TỐN)", "Không có", "1", "1", "1901", "Lập Xuân (Đầu Xuân)", "THỔ",
          "(Bích Thượng Thổ - Đất vách tường)", "Không hợp"}},
        // The book stores the second month for Tấn: a fit in a leap second month.
        {0, 5, 4, 1985, 0,
         {":::|:|", "HỎA ĐỊA TẤN", "120", "Giáp Tý", "Giáp Tuất", "Canh Thìn", "Ất Sửu", "50", "19", "Âm Nữ",
          "Không có", "Có (KHÔN)", "Có (CẤN - Quẻ Hỗ)", "16", "2 (Nhuận)", "1985", "Thanh Minh (Trong sáng)", "KIM",
          "(Hải Trung Kim - Vàng trong biển)", "Hợp"}},
    };
    // Made before the first cast, so the check at the end covers all six cases.
    MsgBoxWatcher boxes;
    // Opens the birth-chart page; the chart stays hidden until the first cast.
    window->btnBattuClick();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << "h " << c.day << '/' << c.month << '/' << c.year << " sex " << c.sex);
        setBirth(c.hour, c.day, c.month, c.year, c.sex);
        EXPECT_FALSE(resultShown());
        window->btnLayQueBattu->click();
        EXPECT_TRUE(resultShown());
        QStringList expected;
        for (const char* text : c.expected)
            expected << QString::fromUtf8(text);
        EXPECT_EQ(shown(), expected);
        EXPECT_TRUE(figureOf(*window).name);
        EXPECT_TRUE(figureOf(*window).marker);
        // The marker's text names the nguyên đường, whichever line it sits on.
        EXPECT_EQ(window->lblHaoDong->text(), QStringLiteral(u"NGUYÊN ĐƯỜNG"));
    }
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(QLatin1Char('\n')));
}

TEST_F(BattuPageTest, AnyInputChangeHidesTheChart)
{
    // Each change departs from the birth setBirth gives (10:40, 4/2/1990, Nam), so every one is a
    // real change. The last one types into the sex box instead of choosing an item.
    const std::function<void(TfrmMain&)> changes[] = {
        [](TfrmMain& w) { w.edtBattuHour->setTime(QTime(11, 0)); },
        [](TfrmMain& w) { w.edtBattuDay->setCurrentIndex(4); },
        [](TfrmMain& w) { w.edtBattuMonth->setCurrentIndex(2); },
        [](TfrmMain& w) { w.edtBattuYear->setValue(1991); },
        [](TfrmMain& w) { w.edtBattuSex->setCurrentIndex(0); },
        [](TfrmMain& w) { w.edtBattuSex->setEditText(QStringLiteral(u"Nữ")); },
    };
    window->btnBattuClick();
    int change = 0;
    for (const auto& apply : changes) {
        SCOPED_TRACE(change++);
        // The same birth is restored and cast each round, so every change starts from a shown
        // chart.
        setBirth(10, 4, 2, 1990, 1);
        window->btnLayQueBattu->click();
        ASSERT_TRUE(resultShown());
        apply(*window);
        EXPECT_FALSE(resultShown());
    }
}

// Hiding the result keeps the inputs where they are and as large as they are.
TEST_F(BattuPageTest, InputsStayPutWhenTheResultHides)
{
    const TfrmMain& w = *window;
    const QWidget* inputs[] = {w.edtBattuHour, w.edtBattuDay, w.edtBattuMonth, w.edtBattuYear, w.edtBattuSex, w.btnLayQueBattu};
    // Pending events are processed first, so the layout changes from hiding or showing the result
    // are applied before the rectangles are taken in window coordinates.
    const auto places = [&] {
        QApplication::processEvents();
        QList<QRect> rects;
        for (const QWidget* input : inputs)
            rects << QRect(input->mapTo(&w, QPoint(0, 0)), input->size());
        return rects;
    };
    window->btnBattuClick();
    setBirth(10, 4, 2, 1990, 1);
    window->btnLayQueBattu->click();
    ASSERT_TRUE(resultShown());
    const QList<QRect> shownPlaces = places();
    // Changing the year hides the result; the places must match both while it is hidden and after
    // the next cast shows it again.
    window->edtBattuYear->setValue(1991);
    ASSERT_FALSE(resultShown());
    EXPECT_EQ(places(), shownPlaces);
    window->btnLayQueBattu->click();
    EXPECT_EQ(places(), shownPlaces);
}

// The chart's facts stand in rows: the sums and the age, Hóa công alone, the two nguyên khí, the
// solar term with the fit with the month, and the element with its name.
TEST_F(BattuPageTest, FactsStandInTheirRows)
{
    window->btnBattuClick();
    setBirth(10, 4, 2, 1990, 1);
    window->btnLayQueBattu->click();
    QApplication::processEvents();
    const TfrmMain& w = *window;
    // Labels are keyed by the exact y of their centre in window coordinates, and the map orders
    // the rows top to bottom. Inside a row, names keep the order of the list below rather than
    // their order across the row. Labels of one row must share the same centre y.
    std::map<int, QStringList> rows; // by the middle of the line, top to bottom
    for (const QLabel* label : {w.lbTongSoAm, w.lbTongSoDuong, w.lbAmDuongTinh, w.lbHoaCong, w.lbTNK, w.lbDNK,
                                w.lbTietKhi, w.lbHopmuasinh, w.lbHanhNam, w.lbBieuTuongHL})
        rows[label->mapTo(&w, label->rect().center()).y()] << label->objectName();
    QList<QStringList> shown;
    for (const auto& [y, names] : rows)
        shown << names;
    const QList<QStringList> expected{{"lbTongSoAm", "lbTongSoDuong", "lbAmDuongTinh"},
                                      {"lbHoaCong"},
                                      {"lbTNK", "lbDNK"},
                                      {"lbTietKhi", "lbHopmuasinh"},
                                      {"lbHanhNam", "lbBieuTuongHL"}};
    EXPECT_EQ(shown, expected);
}

TEST_F(BattuPageTest, RefusedInputsLeaveThePageWithoutResult)
{
    const QString day30 = QStringLiteral(u"Số ngày trong tháng phải <= 30. Vui lòng chọn lại!");
    const QString day29 = QStringLiteral(u"Số ngày trong tháng phải <= 29. Vui lòng chọn lại!");
    const QString day28 = QStringLiteral(u"Số ngày trong tháng phải <= 28. Vui lòng chọn lại!");
    const QString sex = QStringLiteral(u"Giới tính phải là \"Nữ\" hoặc \"Nam\". Vui lòng chọn lại!");
    struct Case { int day, month, year; const char* sexText; QString message; };
    // Every 30-day month is refused on day 31. February allows 29 days in 2024 but 28 in 2023 and
    // 2100, a century year that is not a leap year. The sex box takes only "Nam" or "Nữ" as
    // written, so an empty text and lower-case "nam" are refused.
    const Case cases[] = {
        {31, 4, 2006, "Nam", day30}, {31, 6, 2006, "Nam", day30}, {31, 9, 2006, "Nữ", day30},
        {31, 11, 2006, "Nam", day30}, {30, 2, 2024, "Nam", day29}, {31, 2, 2024, "Nam", day29},
        {29, 2, 2023, "Nam", day28}, {30, 2, 2023, "Nam", day28}, {29, 2, 2100, "Nam", day28},
        {4, 2, 1990, "Khác", sex}, {4, 2, 1990, "", sex}, {4, 2, 1990, "nam", sex},
    };
    window->btnBattuClick();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << '/' << c.month << '/' << c.year << ' ' << c.sexText);
        // A shown chart comes first, so each case checks that the refusal hides it.
        setBirth(10, 4, 2, 1990, 1);
        window->btnLayQueBattu->click();
        const QStringList before = shown();
        window->edtBattuYear->setValue(c.year);
        window->edtBattuMonth->setCurrentIndex(c.month - 1);
        window->edtBattuDay->setCurrentIndex(c.day - 1);
        window->edtBattuSex->setEditText(QString::fromUtf8(c.sexText));
        // Made after the inputs are set, so only the messages of this cast are counted; exactly
        // one must come.
        MsgBoxWatcher boxes;
        window->btnLayQueBattu->click();
        EXPECT_EQ(boxes.texts(), QStringList{c.message});
        EXPECT_FALSE(resultShown());
        // The labels keep the last chart's texts; only the groups are hidden.
        EXPECT_EQ(shown(), before);
    }
}

TEST_F(BattuPageTest, DetailWindowTakesTheChartThePageShows)
{
    struct Case
    {
        int hour, day, month, year, sex;
        const char* hexagram;
        const char* line;
        const char* solarBirth;
    };
    const Case cases[] = {
        {10, 4, 2, 1990, 1, "HỎA ĐỊA TẤN", "    Hào 2, Âm", "10 giờ 40, ngày 04/02/1990"},
        {16, 4, 2, 1990, 1, "ĐỊA THIÊN THÁI", "    Hào 6, Âm", "16 giờ 40, ngày 04/02/1990"},
        {23, 10, 2, 1901, 0, "THỦY PHONG TỈNH", "    Hào 2, Dương", "23 giờ 40, ngày 10/02/1901"},
    };
    window->btnBattuClick();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hexagram);
        setBirth(c.hour, c.day, c.month, c.year, c.sex);
        window->btnLayQueBattu->click();
        const TfrmMain& w = *window;
        // The detail window's expected fields, built from the page: the hexagram name, then the
        // nguyên đường line with its yin or yang, given per case because the page shows it only as
        // the marker's place. Three facts indented by four spaces follow, and the can chi joined
        // into one sentence.
        QStringList page{w.lblQueDich->text(), QString::fromUtf8(c.line), QStringLiteral("    ") + w.lbHoaCong->text(),
                         QStringLiteral("    ") + w.lbTNK->text(), QStringLiteral("    ") + w.lbDNK->text(),
                         w.lbTietKhi->text(), w.lbBieuTuongHL->text(), w.lbHopmuasinh->text(),
                         w.lbTongSoAm->text(), w.lbTongSoDuong->text(), w.lbAmDuongTinh->text(),
                         QStringLiteral(u"giờ %1, ngày %2, tháng %3, năm %4")
                             .arg(w.lblBatTuHour->text(), w.lblBatTuDay->text(), w.lblBatTuMonth->text(),
                                  w.lblBatTuYear->text()),
                         QString::fromUtf8(c.solarBirth)};
        QStringList detail;
        // Set up before the click that opens the detail window. It copies the window's fields and
        // presses its back button, leaving the page ready for the next case.
        whenShown<TfrmHaLacChitiet>([&](TfrmHaLacChitiet& F) {
            detail = QStringList{F.FTenQueTT, F.lbNguyenDuongTT->text(), F.lbHoaCongTT->text(), F.lbTNKTT->text(),
                                 F.lbDNKTT->text(), F.FTietKhi, F.FBieuTuong, F.FHopMuaSinh, F.FSoAm, F.FSoDuong,
                                 F.FAmDuong, F.FCanChi, F.FDuongLich};
            F.btnBack->click();
        });
        window->btnChitietQueBattu->click();
        // The name is checked against the case too, so a wrong chart that both windows share
        // cannot pass.
        EXPECT_EQ(page[0], QString::fromUtf8(c.hexagram));
        EXPECT_EQ(detail, page);
    }
}

TEST_F(BattuPageTest, TrayEntryShowsTheWindowAndCastsTheInputs)
{
    setBirth(16, 4, 2, 1990, 1);
    window->pmvCalendar->setDate(QDate(2006, 12, 17)); // not taken: the inputs stay as they are
    window->hide();
    // The tray entry shows the hidden window, turns to page 2, the birth-chart page, and casts.
    // 16:40 on 4/2/1990, Nam, gives Địa Thiên Thái, as in ChartShowsEveryLabel.
    window->ElMenuItem9->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pgSolvane->currentIndex(), 2);
    EXPECT_TRUE(resultShown());
    EXPECT_EQ(window->lblQueDich->text(), QStringLiteral(u"ĐỊA THIÊN THÁI"));
    // The marker label belongs to the shared figure, so it must have moved under the birth-chart
    // panel.
    EXPECT_EQ(window->lblHaoDong->parentWidget(), window->pnBattu);
    EXPECT_EQ(window->focusWidget(), window->edtBattuHour);
}

TEST_F(BattuPageTest, TheBookDecidesOnlyWhatItHolds)
{
    window->btnBattuClick();
    // The sovereign hexagram fits its month whatever month the book stores for it.
    dataModule->ConnectionDB->execute(QStringLiteral("update que set nguyet_lenh = 9 where stt_que = 44"));
    setBirth(8, 25, 6, 1990, 1);
    window->btnLayQueBattu->click();
    EXPECT_EQ(window->lbHopmuasinh->text(), QStringLiteral(u"Rất hợp (Được Quẻ Nguyệt Lệnh) "));

    // A book without line 3 of Tấn: the chart is not shown, and the message names the hexagram.
    dataModule->ConnectionDB->execute(QStringLiteral("delete from hao where stt_que = 35 and stt_hao = 3"));
    // This birth gives Tấn (35), as in the first chart case, so the missing line is needed.
    setBirth(10, 4, 2, 1990, 1);
    MsgBoxWatcher boxes;
    window->btnLayQueBattu->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral(u"Cơ sở dữ liệu không có quẻ HỎA ĐỊA TẤN (quẻ số 35).")});
    EXPECT_FALSE(resultShown());
}

// A year the box cannot cast stays as typed, through everything that would put the last year back
// in a plain spin box, and the cast says so instead of casting the last year.
TEST_F(BattuPageTest, TypedYearOutsideTheRangeIsKeptAndRefused)
{
    // Sends a key press and release straight to the spin box, as typing would; key 0 with a text
    // types that text.
    const auto press = [](QWidget* widget, int key, const QString& text = QString()) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &down);
        QApplication::sendEvent(widget, &up);
    };
    // Out of range, too short, mixed with letters, only letters, and empty: each must be refused
    // at the cast.
    const char* typedYears[] = {"1800", "2101", "190", "19a5", "năm", ""};
    window->btnBattuClick();
    QSpinBox* year = window->edtBattuYear;
    for (const char* typed : typedYears) {
        SCOPED_TRACE(typed);
        setBirth(10, 4, 2, 1990, 1);
        window->btnLayQueBattu->click();
        ASSERT_TRUE(resultShown());

        year->selectAll();
        press(year, Qt::Key_Delete);
        for (QChar letter : QString::fromUtf8(typed))
            press(year, 0, letter);
        EXPECT_FALSE(resultShown()) << "the chart no longer shows the inputs";

        press(year, Qt::Key_Return);
        QFocusEvent leave(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(year, &leave);
        window->pgSolvane->setCurrentIndex(0);
        window->pgSolvane->setCurrentIndex(2);
        EXPECT_EQ(year->text(), QString::fromUtf8(typed));

        MsgBoxWatcher boxes;
        window->btnLayQueBattu->click();
        EXPECT_EQ(boxes.texts(), QStringList{YearRequiredMessage()});
        EXPECT_FALSE(resultShown());
        // The typed text stays in the box after the refusal too, not only before the cast.
        EXPECT_EQ(year->text(), QString::fromUtf8(typed));
    }

    // A year of the range typed over it is cast.
    year->selectAll();
    press(year, Qt::Key_Delete);
    for (QChar digit : QStringLiteral("1985"))
        press(year, 0, digit);
    MsgBoxWatcher boxes;
    window->btnLayQueBattu->click();
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_TRUE(resultShown());
    EXPECT_EQ(window->lblBatTuYear->text(), QStringLiteral(u"Ất Sửu"));
}

} // namespace
