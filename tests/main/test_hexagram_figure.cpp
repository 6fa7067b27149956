// The hexagram figure shared by the Mai Hoa, birth-chart and dice pages.
#include "MainWindowFixture.h"

#include "GradientLabel.h"
#include "GradientPanel.h"
#include "MonthView.h"

#include <QAction>
#include <QLabel>
#include <QStackedWidget>

namespace {

TEST_F(MainWindowTest, DrawsHexagramsLineByLine)
{
    // Lines are written bottom first: '|' is yang, ':' is yin and a space is an undrawn line.
    // Numbers 0 and 65 lie outside 1 to 64 and draw a blank figure.
    const struct { int number; QString lines; } cases[] = {
        {1, "||||||"}, {2, "::::::"}, {3, "|:::|:"}, {63, "|:|:|:"}, {64, ":|:|:|"}, {0, "      "}, {65, "      "},
    };
    for (const auto& c : cases) {
        // Start from a full figure with name and marker, so hiding shows too.
        window->DrawHexagram(1);
        window->lblQueDich->setText(QStringLiteral("X"));
        window->lblQueDich->show();
        window->ShowMovingLineMarker(3);
        // Drawing over the full figure must hide the name and marker and empty the name's text.
        window->DrawHexagram(THexagramNumber(c.number));
        const Figure figure = figureOf(*window);
        EXPECT_EQ(figure.lines, c.lines) << c.number;
        EXPECT_FALSE(figure.name) << c.number;
        EXPECT_FALSE(figure.marker) << c.number;
        EXPECT_TRUE(window->lblQueDich->text().isEmpty());
    }
}

TEST_F(MainWindowTest, EveryNumberDrawsTheHexagramOfItsTrigrams)
{
    // Read the figure back as trigrams and ask the engine which hexagram they make.
    int shown = 0;
    for (int number = 1; number <= 64; ++number) {
        window->DrawHexagram(THexagramNumber(number));
        const QString lines = figureOf(*window).lines;
        // 1 for a yin line, 0 otherwise, as PreHeavenNumberOfLines takes them.
        auto yin = [&](int index) { return lines.at(index) == QLatin1Char(':') ? 1 : 0; };
        auto trigram = [&](int from) {
            return TrigramOfPreHeavenNumber(PreHeavenNumberOfLines(yin(from), yin(from + 1), yin(from + 2)));
        };
        THexagramNumber found = 0;
        QString name;
        // Characters 3 to 5 are the upper trigram and 0 to 2 the lower, since index 0 is the
        // bottom line.
        HexagramOfTrigrams(trigram(3), trigram(0), found, name);
        EXPECT_EQ(found, number);
        // A yang line is one label and a yin line is two halves. Over all 64 hexagrams each
        // position is yin 32 times, so 192 yang plus 2 × 192 yin gives 576.
        shown += int(lines.count(QLatin1Char('|'))) + 2 * int(lines.count(QLatin1Char(':')));
    }
    EXPECT_EQ(shown, 576);
}

TEST_F(MainWindowTest, LabelsSitWhereTheFigureNeedsThem)
{
    // Each half bar carries its own name.
    const char* const halves[7][2] = {{}, {"lblHaoAm11", "lblHaoAm12"}, {"lblHaoAm21", "lblHaoAm22"},
                                      {"lblHaoAm31", "lblHaoAm32"}, {"lblHaoAm41", "lblHaoAm42"},
                                      {"lblHaoAm51", "lblHaoAm52"}, {"lblHaoAm61", "lblHaoAm62"}};
    for (int line = 1; line <= 6; ++line) {
        const int top = 216 - 32 * (line - 1);
        EXPECT_EQ(window->lblHaoDuong[size_t(line)]->geometry(), QRect(166, top, 156, 17));
        EXPECT_EQ(window->lblHaoAmLeft[size_t(line)]->geometry(), QRect(166, top, 65, 17));
        // The halves span 166 to 231 and 257 to 322, leaving a 26-pixel gap. Together they end
        // where the full bar ends (166 + 156 = 322).
        EXPECT_EQ(window->lblHaoAmRight[size_t(line)]->geometry(), QRect(257, top, 65, 17));
        EXPECT_EQ(window->lblHaoAmLeft[size_t(line)]->objectName(), QLatin1String(halves[line][0]));
        EXPECT_EQ(window->lblHaoAmRight[size_t(line)]->objectName(), QLatin1String(halves[line][1]));
        EXPECT_EQ(window->findChild<GradientLabel*>(QLatin1String(halves[line][1])), window->lblHaoAmRight[size_t(line)]);
    }
    EXPECT_EQ(window->lblQueDich->geometry(), QRect(112, 273, 265, 25));
    EXPECT_EQ(window->lblHaoDong->width(), 121);
    EXPECT_EQ(window->lblHaoDong->x(), 184);
}

TEST_F(MainWindowTest, MarkerGoesToTheMarkedLineOrStaysPut)
{
    const struct { int line; int top; } cases[] = {{6, 56}, {0, 56}, {1, 216}, {7, 216}, {3, 152}, {255, 152}};
    for (const auto& c : cases) {
        window->lblHaoDong->hide();
        window->ShowMovingLineMarker(TLineNumber(c.line));
        EXPECT_EQ(window->lblHaoDong->y(), c.top) << c.line;
        EXPECT_FALSE(window->lblHaoDong->isHidden());
    }
}

TEST_F(MainWindowTest, PageChangeMovesTheFigureAndNamesTheMarker)
{
    // The calendar (page 0) has no figure, so the labels stay on the panel of the case before,
    // pnDonque.
    const struct { int page; QWidget* panel; QString marker; } cases[] = {
        {2, window->pnBattu, "NGUYÊN ĐƯỜNG"}, {1, window->pnMaihoa, "HÀO ĐỘNG"},
        {3, window->pnDonque, "HÀO ĐỘNG"},    {0, window->pnDonque, "HÀO ĐỘNG"}, // the calendar leaves them where they are
        {2, window->pnBattu, "NGUYÊN ĐƯỜNG"},
    };
    for (const auto& c : cases) {
        window->DrawHexagram(11);
        window->ShowMovingLineMarker(2);
        // Set to 3 so that only the reset made by the dice page (index 3) shows.
        window->CastLineCount = 3;
        window->pgSolvane->setCurrentIndex(c.page);
        EXPECT_EQ(window->lblHaoDuong[1]->parentWidget(), c.panel) << c.page;
        EXPECT_EQ(window->lblHaoDong->parentWidget(), c.panel);
        EXPECT_EQ(window->lblQueDich->parentWidget(), c.panel);
        EXPECT_EQ(window->lblHaoDong->text(), c.marker);
        EXPECT_EQ(figureOf(*window).lines, "      ");
        EXPECT_FALSE(figureOf(*window).marker);
        EXPECT_EQ(window->CastLineCount, c.page == 3 ? 0 : 3);
    }
    // Choosing the page already shown changes nothing.
    window->DrawHexagram(11);
    // Page 2 is already current, so the figure just drawn stays.
    window->pgSolvane->setCurrentIndex(2);
    EXPECT_EQ(figureOf(*window).lines, "|||:::");
}

TEST_F(MainWindowTest, MovingTheLabelsKeepsWhatIsShownAndWhere)
{
    window->DrawHexagram(63);
    window->ShowMovingLineMarker(4);
    window->MoveHexagramLabels(window->pnDonque);
    EXPECT_EQ(figureOf(*window).lines, "|:|:|:");
    EXPECT_TRUE(figureOf(*window).marker);
    EXPECT_EQ(window->lblHaoDong->y(), 120);
    EXPECT_EQ(window->lblHaoDuong[5]->pos(), QPoint(166, 88));
    EXPECT_EQ(window->lblHaoDuong[5]->parentWidget(), window->pnDonque);
}

// Opening the Mai Hoa and birth-chart pages casts, which reads the book.
TEST_F(MainWindowWithDatabaseTest, LeftBarOpensThePages)
{
    window->btnDonQueClick();
    EXPECT_EQ(window->pgSolvane->currentIndex(), 3);
    EXPECT_FALSE(window->acChitietDonQue->isEnabled());
    window->btnBattuClick();
    EXPECT_EQ(window->pgSolvane->currentIndex(), 2);
    // The Mai Hoa page is expected to open on the calendar's date.
    window->pmvCalendar->setDate(QDate(2023, 3, 22));
    window->btnMaihoaClick();
    EXPECT_EQ(window->pgSolvane->currentIndex(), 1);
    EXPECT_EQ(window->pmvMaiHoa->date(), QDate(2023, 3, 22));
    window->btnCalendarClick();
    EXPECT_EQ(window->pgSolvane->currentIndex(), 0);
}

} // namespace
