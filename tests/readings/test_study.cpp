// The study window: the list as it opens, narrowed to one upper trigram or to the doubled
// hexagrams, stepping at both ends, the line click areas on the picture, and placing the window on
// a hexagram and line from outside.
#include "HocDich.h"
#include "ReadingFixture.h"

#include "DBEdit.h"
#include "DatasetQuery.h"
#include "LayoutItem.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <array>

namespace {

void clickLabel(QLabel* label)
{
    const QPointF at(label->width() / 2.0, label->height() / 2.0);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, label->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &event);
    }
}

std::array<QLabel*, 6> lineLabels(TfrmHocDich& w)
{
    return {w.lb1, w.lb2, w.lb3, w.lb4, w.lb5, w.lb6};
}

QList<int> listedHexagrams(DatasetQuery* query)
{
    QList<int> numbers;
    for (int row = 0; row < query->recordCount(); ++row)
        numbers << query->valueAt(row, QStringLiteral("STT_QUE")).toInt();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

int current(DatasetQuery* query, const char* field)
{
    return query->asInteger(QString::fromLatin1(field));
}

class StudyWindowTest : public ReadingTest
{
protected:
    void SetUp() override
    {
        ReadingTest::SetUp();
        window = std::make_unique<TfrmHocDich>(owner.get());
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        ReadingTest::TearDown();
    }
    std::unique_ptr<TfrmHocDich> window;
};

TEST_F(StudyWindowTest, OpensOnTheFullListWithTheFirstHexagram)
{
    TfrmHocDich& w = *window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral(u"Tìm hiểu 64 Quẻ Dịch"));
    EXPECT_EQ(w.pkLishQue->currentText(), QStringLiteral(u"64 Quẻ"));
    EXPECT_EQ(w.pkListQuai->currentText(), QStringLiteral(u"THIÊN"));
    EXPECT_FALSE(w.lcQueDichItemQuai->isVisible());
    EXPECT_EQ(w.qryQueDich->recordCount(), 64);
    EXPECT_EQ(w.qryQueDich->currentRow(), 0);
    EXPECT_EQ(w.dxDBEdit2->text(), QStringLiteral(u"THUẦN CÀN"));
    EXPECT_EQ(w.dxDBEdit1->text(), QStringLiteral(u"Càn: Nguyên, hanh, lợi, trinh."));
    EXPECT_EQ(w.qryHaoDich->recordCount(), 6);
    EXPECT_FALSE(w.edHinhQueDich->picture().isNull());
    EXPECT_FALSE(w.DataSetPrior1->isEnabled());
    EXPECT_TRUE(w.DataSetNext1->isEnabled());

    w.btnBack->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.qryHaoDich->isActive());
    EXPECT_FALSE(w.qryQueDich->isActive());
}

// Worked from the King Wen table: the hexagrams of each upper trigram and the doubled ones.
TEST_F(StudyWindowTest, NarrowsTheListByTheChoices)
{
    const struct
    {
        int list, trigram;
        bool trigramShown;
        QList<int> hexagrams;
    } cases[] = {
        {1, 0, true, {1, 6, 10, 12, 13, 25, 33, 44}},   // THIÊN, Càn above
        {1, 1, true, {2, 7, 11, 15, 19, 24, 36, 46}},   // ĐỊA, Khôn above: reloads at once
        {1, 7, true, {17, 28, 31, 43, 45, 47, 49, 58}}, // TRẠCH, Đoài above
        {2, 7, false, {1, 2, 29, 30, 51, 52, 57, 58}},  // Trùng Quái
        {0, 7, false, {}},                              // back to all 64
    };
    TfrmHocDich& w = *window;
    for (const auto& c : cases) {
        w.pkLishQue->setCurrentIndex(c.list);
        w.pkListQuai->setCurrentIndex(c.trigram);
        EXPECT_EQ(w.lcQueDichItemQuai->isVisible(), c.trigramShown) << c.list << " " << c.trigram;
        if (c.hexagrams.isEmpty())
            EXPECT_EQ(w.qryQueDich->recordCount(), 64);
        else
            EXPECT_EQ(listedHexagrams(w.qryQueDich), c.hexagrams) << c.list << " " << c.trigram;
        EXPECT_EQ(w.qryQueDich->currentRow(), 0);
        EXPECT_EQ(w.qryHaoDich->recordCount(), 6);
    }
}

TEST_F(StudyWindowTest, StepsThroughTheListAndStopsAtBothEnds)
{
    TfrmHocDich& w = *window;
    w.btnPrior->click(); // disabled at the first row
    EXPECT_EQ(current(w.qryQueDich, "STT_QUE"), 1);
    w.btnNext->click();
    EXPECT_EQ(current(w.qryQueDich, "STT_QUE"), 2);
    EXPECT_EQ(w.dxDBEdit2->text(), QStringLiteral(u"THUẦN KHÔN"));
    EXPECT_EQ(current(w.qryHaoDich, "STT_QUE"), 2); // the lines follow
    for (int i = 0; i < 70; ++i)
        w.btnNext->click();
    EXPECT_EQ(current(w.qryQueDich, "STT_QUE"), 64);
    EXPECT_EQ(w.dxDBEdit2->text(), QStringLiteral(u"HỎA THỦY VỊ TẾ"));
    EXPECT_FALSE(w.DataSetNext1->isEnabled());
    EXPECT_TRUE(w.DataSetPrior1->isEnabled());
    w.btnPrior->click();
    EXPECT_EQ(current(w.qryQueDich, "STT_QUE"), 63);
    EXPECT_TRUE(w.DataSetNext1->isEnabled());
}

// Each line of the picture has its click area over it, and a click lands on the hexagram with that
// line flipped (worked from the flip and King Wen tables).
TEST_F(StudyWindowTest, LineClickAreasFlipTheirLine)
{
    const struct
    {
        TTrigramCode upper, lower;
        int hexagram;
        std::array<int, 6> flipped; // lines 1 to 6
    } cases[] = {
        {6, 6, 1, {44, 13, 10, 9, 14, 43}},
        {2, 2, 2, {24, 7, 15, 16, 8, 23}},
        {1, 9, 63, {39, 5, 3, 49, 36, 37}},
    };
    TfrmHocDich& w = *window;
    for (const auto& c : cases) {
        for (int line = 1; line <= 6; ++line) {
            w.PlaceOn(c.upper, c.lower, 1);
            ASSERT_EQ(current(w.qryQueDich, "STT_QUE"), c.hexagram);
            clickLabel(lineLabels(w)[size_t(line - 1)]);
            EXPECT_EQ(current(w.qryQueDich, "STT_QUE"), c.flipped[size_t(line - 1)]) << c.hexagram << " line " << line;
        }
    }
}

// The book's pictures draw line n as a bar 8 pixels high from y = 14 + 14 (6 - n); on THUẦN CÀN
// every bar is whole, so the middle of each click area must lie on dark ink of its own bar.
TEST_F(StudyWindowTest, LineClickAreasLieOnTheirLines)
{
    TfrmHocDich& w = *window;
    w.PlaceOn(6, 6, 1);
    const QImage shown = w.edHinhQueDich->grab().toImage();
    const int frame = w.edHinhQueDich->frameWidth();
    for (int line = 1; line <= 6; ++line) {
        QLabel* label = lineLabels(w)[size_t(line - 1)];
        const QPoint middle = label->mapTo(w.edHinhQueDich, label->rect().center());
        const int pictureY = middle.y() - frame;
        const int barTop = 14 + 14 * (6 - line);
        EXPECT_GE(pictureY, barTop) << line;
        EXPECT_LT(pictureY, barTop + 8) << line;
        const QColor ink = shown.pixelColor(frame + 30, middle.y());
        EXPECT_LT(ink.lightness(), 100) << line;
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST_F(StudyWindowTest, LineClickOnANarrowedListGoesBackToAll64)
{
    TfrmHocDich& w = *window;
    w.pkLishQue->setCurrentIndex(1);
    w.pkListQuai->setCurrentIndex(0); // Càn above: 1, 6, 10, 12, 13, 25, 33, 44
    w.qryQueDich->locate(QStringLiteral("STT_QUE"), {1});
    clickLabel(w.lb4); // Càn's line 1 flipped gives Tốn: Tốn over Càn is 9, not in the eight
    EXPECT_EQ(w.pkLishQue->currentIndex(), 0);
    EXPECT_FALSE(w.lcQueDichItemQuai->isVisible());
    EXPECT_EQ(w.qryQueDich->recordCount(), 64);
    EXPECT_EQ(current(w.qryQueDich, "STT_QUE"), 9);
    EXPECT_EQ(w.dxDBEdit2->text(), QStringLiteral(u"PHONG THIÊN TIỂU SÚC"));
}

TEST_F(ReadingTest, StudyWindowOpensPlacedOnAHexagramAndLine)
{
    ModalWatch<TfrmHocDich> check([](TfrmHocDich& w) {
        EXPECT_EQ(w.qryQueDich->recordCount(), 64);
        EXPECT_EQ(current(w.qryQueDich, "STT_QUE"), 49); // Đoài over Ly
        EXPECT_EQ(current(w.qryHaoDich, "STT_QUE"), 49);
        EXPECT_EQ(current(w.qryHaoDich, "STT_HAO"), 5);
        const QModelIndex row = w.dxgHaoDich->view()->currentIndex();
        EXPECT_EQ(gridRowValue(row, QStringLiteral("STT_HAO")).toInt(), 5);
        w.accept();
    });
    ShowHocDichOn(owner.get(), 7, 9, 5);
    EXPECT_EQ(check.seen, 1);
}

} // namespace
