// The Mai Hoa page: a cast from the date and hour, its figure, texts, lunar date and can-chi names.
#include "MainWindowFixture.h"

#include "ChitietMaiHoa.h"
#include "DBEdit.h"
#include "DatasetConnection.h"
#include "GradientPanel.h"
#include "MonthView.h"

#include <QAction>
#include <QComboBox>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QToolButton>

namespace {

class MaihoaPageTest : public MainWindowWithDatabaseTest
{
protected:
    // Casts through the present-moment button with the clock set to the moment.
    void castAt(const QDateTime& moment)
    {
        Clock::setFixed(moment);
        window->btnNowMaihoaClick();
    }

    // The book's own text of a hexagram (line 0) or of one of its lines, read straight from the file.
    QString book(const char* field, int hexagram, int line = 0) const
    {
        const QString sql = line == 0
            ? QStringLiteral("select %1 from que where stt_que = ?").arg(QLatin1String(field))
            : QStringLiteral("select %1 from hao where stt_que = ? and stt_hao = ?").arg(QLatin1String(field));
        QVariantList values{hexagram};
        if (line != 0)
            values << line;
        QSqlQuery query = dataModule->ConnectionDB->execute(sql, values);
        return query.next() ? query.value(0).toString() : QStringLiteral("<no row>");
    }

    // Everything the page shows of a cast.
    QStringList shown() const
    {
        const TfrmMain& w = *window;
        return {figureOf(w).lines, w.lblQueDich->text(), QString::number(w.lblHaoDong->y()),
                w.lbNgayAmMH->text(), w.lbThangAmMH->text(), w.lbNamAmMH->text(),
                w.lbGioCCMH->text(), w.lbNgayCCMH->text(), w.lbThangCCMH->text(), w.lbNamCCMH->text(),
                w.dxDBEdit3->text(), w.dxDBEdit4->text(), w.dxDBEdit1->text(), w.dxDBEdit2->text(),
                w.dxDBEdit5->text()};
    }

    // Casts counted by the opening of the main hexagram's query.
    int castCount() const { return m_casts; }
    void countCasts()
    {
        QObject::connect(dataModule->qryQueChuMaiHoa, &DatasetQuery::activeChanged, window.get(),
                         [this](bool active) { m_casts += active ? 1 : 0; });
    }

private:
    int m_casts = 0;
};

TEST_F(MaihoaPageTest, CastShowsTheWholeMoment)
{
    struct Case
    {
        int hour, day, month, year;
        const char* lines; // bottom to top
        const char* name;
        int markerTop;
        const char *lunarDay, *lunarMonth, *lunarYear;
        const char *hourCC, *dayCC, *monthCC, *yearCC;
        int main, moving, changed;
        const char* changedName;
    };
    const Case cases[] = {
        // Moving line 6: the marker on the top row, the changed hexagram differs in its top line.
        {10, 17, 12, 2006, ":|::::", "ĐỊA THỦY SƯ", 56, "27", "10", "2006",
         "Tân Tỵ", "Canh Thìn", "Kỷ Hợi", "Bính Tuất", 7, 6, 4, "SƠN THỦY MÔNG"},
        // Hours 0 and 23 are both the Tý hour of the same day.
        {0, 21, 1, 1985, ":|||::", "LÔI PHONG HẰNG", 88, "1", "1", "1985",
         "Bính Tý", "Canh Thân", "Mậu Dần", "Ất Sửu", 32, 5, 28, "TRẠCH PHONG ĐẠI QUÁ"},
        {23, 21, 1, 1985, ":|||::", "LÔI PHONG HẰNG", 88, "1", "1", "1985",
         "Bính Tý", "Canh Thân", "Mậu Dần", "Ất Sửu", 32, 5, 28, "TRẠCH PHONG ĐẠI QUÁ"},
        // The day before the lunar new year casts with the old lunar year's branch and its twelfth month.
        {10, 9, 2, 2024, "|:::|:", "THỦY LÔI TRUÂN", 120, "30", "12", "2023",
         "Đinh Tỵ", "Quý Mão", "Ất Sửu", "Quý Mão", 3, 4, 17, "TRẠCH LÔI TÙY"},
        // A leap month counts with its number.
        {12, 21, 3, 1985, "|:::||", "PHONG LÔI ÍCH", 56, "1", "2 (Nhuận)", "1985",
         "Canh Ngọ", "Kỷ Mùi", "Kỷ Mão", "Ất Sửu", 42, 6, 3, "THỦY LÔI TRUÂN"},
        // Before 19 Feb 1901 the lunar date is 1/1/1901.
        {7, 10, 2, 1901, "||||::", "LÔI THIÊN ĐẠI TRÁNG", 152, "1", "1", "1901",
         "Mậu Thìn", "Kỷ Mùi", "Canh Dần", "Tân Sửu", 34, 3, 54, "LÔI TRẠCH QUI MUỘI"},
    };
    MsgBoxWatcher boxes;
    window->pgSolvane->setCurrentIndex(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << "h " << c.day << '/' << c.month << '/' << c.year);
        castAt(QDateTime(QDate(c.year, c.month, c.day), QTime(c.hour, 45)));
        EXPECT_EQ(window->edtMaihoaDay->currentIndex(), c.day - 1);
        EXPECT_EQ(window->edtMaihoaMonth->currentIndex(), c.month - 1);
        EXPECT_EQ(window->edtMaihoaYear->value(), c.year);
        EXPECT_EQ(window->pmvMaiHoa->date(), QDate(c.year, c.month, c.day));
        const QStringList expected{QString::fromUtf8(c.lines), QString::fromUtf8(c.name), QString::number(c.markerTop),
                                   QString::fromUtf8(c.lunarDay), QString::fromUtf8(c.lunarMonth),
                                   QString::fromUtf8(c.lunarYear), QString::fromUtf8(c.hourCC),
                                   QString::fromUtf8(c.dayCC), QString::fromUtf8(c.monthCC),
                                   QString::fromUtf8(c.yearCC), book("nguyen_que", c.main),
                                   book("nguyen_hao", c.main, c.moving), QString::fromUtf8(c.changedName),
                                   book("nguyen_que", c.changed), book("nguyen_hao", c.changed, c.moving)};
        EXPECT_EQ(shown(), expected);
        EXPECT_TRUE(figureOf(*window).name);
        EXPECT_TRUE(figureOf(*window).marker);
        EXPECT_EQ(window->lblHaoDong->text(), QStringLiteral(u"HÀO ĐỘNG"));
    }
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(QLatin1Char('\n')));
}

TEST_F(MaihoaPageTest, MonthViewPicksCastOnceOnTheWholeNewDate)
{
    MsgBoxWatcher boxes;
    window->pgSolvane->setCurrentIndex(1);
    castAt(QDateTime(QDate(2024, 1, 31), QTime(10, 0)));
    countCasts();

    // 31 January to February: the view lands on the 29th; the day input never reads 31/02.
    window->pmvMaiHoa->nextMonthButton()->click();
    EXPECT_EQ(castCount(), 1);
    EXPECT_EQ(window->edtMaihoaDay->currentIndex(), 28);
    EXPECT_EQ(window->edtMaihoaMonth->currentIndex(), 1);
    EXPECT_EQ(window->edtMaihoaYear->value(), 2024);
    EXPECT_EQ(window->lbNgayAmMH->text(), QStringLiteral("20"));
    EXPECT_EQ(window->lbThangAmMH->text(), QStringLiteral("1"));
    EXPECT_EQ(window->lbNamAmMH->text(), QStringLiteral("2024"));

    // 29 February 2024 a year back: 28 February 2023, never 29/02/2023.
    window->pmvMaiHoa->previousYearButton()->click();
    EXPECT_EQ(castCount(), 2);
    EXPECT_EQ(window->edtMaihoaDay->currentIndex(), 27);
    EXPECT_EQ(window->edtMaihoaMonth->currentIndex(), 1);
    EXPECT_EQ(window->edtMaihoaYear->value(), 2023);
    EXPECT_EQ(window->lbNgayAmMH->text(), QStringLiteral("9"));
    EXPECT_EQ(window->lbThangAmMH->text(), QStringLiteral("2"));
    EXPECT_EQ(window->lbNamAmMH->text(), QStringLiteral("2023"));
    EXPECT_EQ(window->edtMaihoaHour->time(), QTime(10, 0));

    // The hour alone casts too.
    window->edtMaihoaHour->setTime(QTime(23, 0));
    EXPECT_EQ(castCount(), 3);
    EXPECT_EQ(window->lbGioCCMH->text().section(QLatin1Char(' '), 1), QStringLiteral(u"Tý"));
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(QLatin1Char('\n')));
}

TEST_F(MaihoaPageTest, ImpossibleDayIsToldAndChangesNothing)
{
    struct Case { int day, month, year; const char* message; };
    const Case cases[] = {
        {31, 4, 2006, "Số ngày trong tháng phải <= 30. Vui lòng chọn lại!"},
        {30, 2, 2024, "Số ngày trong tháng phải <= 29. Vui lòng chọn lại!"},
        {29, 2, 2023, "Số ngày trong tháng phải <= 28. Vui lòng chọn lại!"},
    };
    window->pgSolvane->setCurrentIndex(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << '/' << c.month << '/' << c.year);
        // The 17th exists in every month: year and month first, then the impossible day.
        castAt(QDateTime(QDate(c.year, c.month, 17), QTime(10, 0)));
        const QStringList before = shown();
        MsgBoxWatcher boxes;
        window->edtMaihoaDay->setCurrentIndex(c.day - 1);
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(shown(), before);

        // The detail command on the same inputs: the same message, no window, no hour-glass left.
        int windows = 0;
        ModalWatch<QDialog> watch([&windows](QDialog& w) {
            if (!qobject_cast<TMsgDlgFrm*>(&w)) {
                ++windows;
                w.reject();
            }
        });
        window->btnChitietMaiHoa->click();
        EXPECT_EQ(boxes.texts(), (QStringList{QString::fromUtf8(c.message), QString::fromUtf8(c.message)}));
        EXPECT_EQ(windows, 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(MaihoaPageTest, CommandsOpenThePageOnTheirDate)
{
    MsgBoxWatcher boxes;
    // The calendar's date with the present hour.
    Clock::setFixed(QDateTime(QDate(2024, 6, 6), QTime(10, 15)));
    window->pmvCalendar->setDate(QDate(2006, 12, 17));
    window->hide();
    window->ElMenuItem8->trigger(); // the tray menu's entry, the window hidden
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pgSolvane->currentIndex(), 1);
    EXPECT_EQ(window->pmvMaiHoa->date(), QDate(2006, 12, 17));
    EXPECT_EQ(window->lblQueDich->text(), QStringLiteral(u"ĐỊA THỦY SƯ"));
    EXPECT_EQ(window->lblHaoDong->parentWidget(), window->pnMaihoa);

    // The present moment leaves the calendar's date alone.
    Clock::setFixed(QDateTime(QDate(1985, 1, 21), QTime(0, 5)));
    window->btnNowMaihoa->click();
    EXPECT_EQ(window->pmvMaiHoa->date(), QDate(1985, 1, 21));
    EXPECT_EQ(window->pmvCalendar->date(), QDate(2006, 12, 17));
    EXPECT_EQ(window->lblQueDich->text(), QStringLiteral(u"LÔI PHONG HẰNG"));

    // A date of 1900 on the calendar is refused; the page keeps its date and cast.
    window->pmvCalendar->setDate(QDate(1900, 5, 5));
    window->btnMaihoaClick();
    EXPECT_EQ(boxes.texts(),
              QStringList{QStringLiteral(u"Mai Hoa dịch chỉ an quẻ cho các ngày từ 01/01/1901 đến 31/12/2100. Vui lòng chọn lại!")});
    EXPECT_EQ(window->pmvMaiHoa->date(), QDate(1985, 1, 21));
    EXPECT_EQ(window->edtMaihoaYear->value(), 1985);
    EXPECT_EQ(window->lblQueDich->text(), QStringLiteral(u"LÔI PHONG HẰNG"));
    EXPECT_EQ(window->focusWidget(), window->pmvMaiHoa);
    // Nor can the page's own month view reach 1900.
    window->pmvMaiHoa->setDate(QDate(1900, 12, 31));
    EXPECT_EQ(window->pmvMaiHoa->date(), QDate(1901, 1, 1));
}

TEST_F(MaihoaPageTest, DetailOpensOnTheInputs)
{
    window->pgSolvane->setCurrentIndex(1);
    castAt(QDateTime(QDate(2006, 12, 17), QTime(10, 0)));
    std::vector<int> fields;
    QString title;
    ModalWatch<TfrmMaiHoaChitiet> windows([&](TfrmMaiHoaChitiet& w) {
        fields = {w.FChiGioMH, w.FNgayAmMH, w.FThangAmMH, w.FChiNamMH, w.FNhuanMH,
                  w.FThuongQuaiChu, w.FHaQuaiChu, w.FHaoDongChu, w.FThuongQuaiBien, w.FHaQuaiBien, w.FHaoDongBien};
        title = w.windowTitle();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        w.reject();
    });
    window->btnChitietMaiHoa->click();
    EXPECT_EQ(windows.seen, 1);
    // Tỵ hour, lunar 27/10 of a Tuất year; Khôn over Khảm moving at 6, Cấn over Khảm.
    EXPECT_EQ(fields, (std::vector<int>{6, 27, 10, 11, 0, 2, 1, 6, 8, 1, 6}));
    EXPECT_EQ(title, QStringLiteral(u"Thông tin chi tiết Quẻ Mai Hoa"));
}

TEST_F(MaihoaPageTest, MissingLineIsNamedAndChangesNothing)
{
    window->pgSolvane->setCurrentIndex(1);
    castAt(QDateTime(QDate(1985, 1, 21), QTime(0, 0)));
    const QStringList before = shown();
    // A damaged book: the moving line of 17 Dec 2006, 10h (hexagram 7, line 6) is gone.
    dataModule->ConnectionDB->execute(QStringLiteral("delete from hao where stt_que = 7 and stt_hao = 6"));
    MsgBoxWatcher boxes;
    castAt(QDateTime(QDate(2006, 12, 17), QTime(10, 0)));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral(u"Cơ sở dữ liệu không có quẻ ĐỊA THỦY SƯ (quẻ số 7).")});
    EXPECT_EQ(shown(), before);
}

} // namespace
