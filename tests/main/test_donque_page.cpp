// The dice page: six throws of three dice make a hexagram, line by line from the bottom.
#include "MainWindowFixture.h"

#include "ChitietMaiHoa.h"
#include "Dice.h"
#include "RandomSource.h"

#include <QAction>
#include <QPushButton>
#include <QStackedWidget>

namespace {

class DonquePageTest : public MainWindowWithDatabaseTest
{
protected:
    // One throw without waiting: the dice start, and the first die is stopped at once, as its own
    // timer would stop it.
    void throwOnce()
    {
        window->btnLayHao->click();
        ASSERT_TRUE(window->RxDice1->rotate());
        window->RxDice1->setRotate(false);
    }
};

TEST_F(DonquePageTest, SixThrowsMakeTheSeededHexagram)
{
    window->btnDonQueClick();
    EXPECT_EQ(window->focusWidget(), window->btnLayHao);
    // Seeded, the generator gives the faces 5 1 6, 5 2 5, 1 5 6, 1 2 2, 6 2 2, 4 5 1 and then the
    // moving line 2: totals 12, 12, 12, 5, 10, 10, so yin, yin, yin, yang, yin, yin from the bottom:
    // Khôn below, Chấn above, LÔI ĐỊA DỰ.
    RandomSource::seed(20261213u);
    const struct { int faces[3]; const char* lines; const char* caption; } throws[] = {
        {{5, 1, 6}, ":     ", "Tiếp tục"}, {{5, 2, 5}, "::    ", "Tiếp tục"}, {{1, 5, 6}, ":::   ", "Tiếp tục"},
        {{1, 2, 2}, ":::|  ", "Tiếp tục"}, {{6, 2, 2}, ":::|: ", "Tiếp tục"}, {{4, 5, 1}, ":::|::", "Thực hiện"},
    };
    int line = 0;
    for (const auto& t : throws) {
        SCOPED_TRACE(++line);
        EXPECT_FALSE(window->acChitietDonQue->isEnabled());
        throwOnce();
        EXPECT_FALSE(window->RxDice2->rotate());
        EXPECT_FALSE(window->RxDice3->rotate());
        EXPECT_EQ((std::vector<int>{window->FDice1, window->FDice2, window->FDice3}),
                  (std::vector<int>{t.faces[0], t.faces[1], t.faces[2]}));
        EXPECT_EQ(figureOf(*window).lines, QString::fromUtf8(t.lines));
        EXPECT_EQ(window->btnLayHao->text(), QString::fromUtf8(t.caption));
    }
    EXPECT_EQ(window->CastLineCount, 0);
    EXPECT_EQ(window->FCastUpper, 3);
    EXPECT_EQ(window->FCastLower, 2);
    EXPECT_EQ(window->FCastMovingLine, 2);
    EXPECT_EQ(window->lblQueDich->text(), QStringLiteral(u"LÔI ĐỊA DỰ"));
    EXPECT_TRUE(figureOf(*window).name);
    EXPECT_TRUE(figureOf(*window).marker);
    EXPECT_EQ(window->lblHaoDong->y(), 184);
    EXPECT_EQ(window->lblHaoDong->text(), QStringLiteral(u"HÀO ĐỘNG"));
    EXPECT_TRUE(window->acChitietDonQue->isEnabled());
    EXPECT_TRUE(window->btnChitietDonQue->isEnabled());

    // The detail window opens on the thrown hexagram and its moving line.
    std::vector<int> fields;
    QStringList captions;
    ModalWatch<TfrmMaiHoaChitiet> windows([&](TfrmMaiHoaChitiet& w) {
        fields = {w.FThuongQuaiChu, w.FHaQuaiChu, w.FHaoDongChu, w.FThuongQuaiBien, w.FHaQuaiBien, w.FHaoDongBien};
        captions = {w.windowTitle(), w.pageCaption(w.tsQueChu), w.pageCaption(w.tsQueBien)};
        w.reject();
    });
    window->btnChitietDonQue->click();
    EXPECT_EQ(windows.seen, 1);
    EXPECT_EQ(fields, (std::vector<int>{3, 2, 2, 3, 1, 2})); // line 2 of Khôn turned: Khảm
    EXPECT_EQ(captions, (QStringList{QStringLiteral(u"Thông tin chi tiết Độn Quẻ Dịch"), QStringLiteral(u"Quẻ Chủ"),
                                     QStringLiteral(u"Quẻ Biến")}));

    // The next click clears the old cast at once and disables the detail command.
    throwOnce();
    EXPECT_FALSE(window->acChitietDonQue->isEnabled());
    EXPECT_FALSE(window->btnChitietDonQue->isEnabled());
    EXPECT_FALSE(figureOf(*window).name);
    EXPECT_FALSE(figureOf(*window).marker);
    EXPECT_EQ(figureOf(*window).lines.trimmed().size(), 1);
}

TEST_F(DonquePageTest, ComingBackToThePageStartsANewCast)
{
    window->btnDonQueClick();
    for (int i = 0; i < 3; ++i)
        throwOnce();
    EXPECT_EQ(window->CastLineCount, 3);
    window->btnCalendarClick();
    window->btnDonQueClick();
    EXPECT_EQ(figureOf(*window).lines, QStringLiteral("      "));
    throwOnce();
    EXPECT_EQ(window->CastLineCount, 1);
    EXPECT_NE(figureOf(*window).lines.at(0), QLatin1Char(' '));
    EXPECT_EQ(figureOf(*window).lines.mid(1), QStringLiteral("     "));
}

TEST_F(DonquePageTest, LeavingThePageDropsTheThrowStillRolling)
{
    struct Case
    {
        const char* page;
        int throwsBefore; // complete throws before the last click
        void (TfrmMain::*leave)();
    };
    const Case cases[] = {{"birth chart", 0, &TfrmMain::btnBattuClick}, {"Mai Hoa", 5, &TfrmMain::btnMaihoaClick}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        window->btnCalendarClick();
        window->btnDonQueClick(); // a new cast
        for (int i = 0; i < c.throwsBefore; ++i)
            throwOnce();
        window->btnLayHao->click();
        ASSERT_TRUE(window->RxDice1->rotate());
        (window.get()->*c.leave)();
        const Figure shown = figureOf(*window);
        const QString name = window->lblQueDich->text();
        const QPoint marker = window->lblHaoDong->pos();
        // Whatever is still rolling stops as its own timer would stop it.
        waitUntil([&] { return !window->RxDice1->rotate(); }, 3000);
        window->RxDice1->setRotate(false);
        QCoreApplication::processEvents();
        EXPECT_EQ(figureOf(*window).lines, shown.lines);
        EXPECT_EQ(figureOf(*window).name, shown.name);
        EXPECT_EQ(figureOf(*window).marker, shown.marker);
        EXPECT_EQ(window->lblQueDich->text(), name);
        EXPECT_EQ(window->lblHaoDong->pos(), marker);
        EXPECT_FALSE(window->acChitietDonQue->isEnabled());
        EXPECT_EQ(window->CastLineCount, c.throwsBefore) << "the throw was dropped";
        // Back on the dice page a new cast starts on an empty figure.
        window->btnDonQueClick();
        throwOnce();
        EXPECT_EQ(window->CastLineCount, 1);
        EXPECT_EQ(figureOf(*window).lines.mid(1), QStringLiteral("     "));
    }
}

TEST_F(DonquePageTest, TheDiceStopThemselves)
{
    window->btnDonQueClick();
    window->btnLayHao->click();
    EXPECT_TRUE(window->RxDice1->rotate());
    EXPECT_TRUE(window->RxDice2->rotate());
    EXPECT_TRUE(window->RxDice3->rotate());
    waitUntil([&] { return window->CastLineCount != 0; }, 10000);
    EXPECT_EQ(window->CastLineCount, 1);
    EXPECT_FALSE(window->RxDice1->rotate());
    EXPECT_FALSE(window->RxDice2->rotate());
    EXPECT_FALSE(window->RxDice3->rotate());
    const int total = window->FDice1 + window->FDice2 + window->FDice3;
    EXPECT_EQ(figureOf(*window).lines, total % 2 == 1 ? QStringLiteral("|     ") : QStringLiteral(":     "));
    EXPECT_EQ(window->btnLayHao->text(), QStringLiteral(u"Tiếp tục"));
}

} // namespace
