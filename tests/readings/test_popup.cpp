// The pop-up reading window: its cast seeded from the clock before each pick, what it shows of the
// resulting hexagram, and its study command.
#include "HocDich.h"
#include "ReadingFixture.h"
#include "ThongtinDichly.h"

#include "DBEdit.h"
#include "DatasetQuery.h"
#include "RandomSource.h"

#include <QLabel>
#include <QPushButton>

namespace {

class PopupTest : public ReadingTest
{
protected:
    void TearDown() override
    {
        RandomSource::setTestSeed(std::nullopt);
        ReadingTest::TearDown();
    }

    // Every seeding from the clock gives `seed`, so each pick is the first draw after it.
    static void seedEveryPickWith(quint32 seed) { RandomSource::setTestSeed(seed); }
};

// The first draw after seeding with 2024 is position 4 of eight and position 3 of six (from 0): AM, AM, DI.
// Chấn over Chấn (51) with line 4, which turns the upper Chấn into Khôn: Khôn over Chấn (24), whose
// fourth line is yin. With 12345, positions 7 and 5: MAHATAT, MAHATAT, PHAT: Đoài over Đoài (58)
// with line 6 gives Càn over Đoài (10), whose top line is yang.
TEST_F(PopupTest, ShowsTheResultingHexagramOfItsCast)
{
    const struct
    {
        quint32 seed;
        const char *name, *lineCaption, *lineText;
        int number;
    } cases[] = {
        {2024, "ĐỊA LÔI PHỤC", "Hào 4, Âm", "Lục Tứ: Trung hành độc phục.", 24},
        {12345, "THIÊN TRẠCH LÝ", "Hào 6, Dương", "Thượng Cửu: Thị lý khảo tường, kỳ toàn nguyên cát.", 10},
    };
    for (const auto& c : cases) {
        seedEveryPickWith(c.seed);
        TfrmThongtinDichly w(owner.get());
        w.CastRandomTip();
        w.ShowTipQueSe();
        EXPECT_EQ(w.windowTitle(), QStringLiteral(u"QUAVEL ORVEN - Cùng trôi ..."));
        EXPECT_EQ(w.lbTenQueTuckhac->text(), QString::fromUtf8(c.name)) << c.seed;
        EXPECT_EQ(w.lbHaoBienSe->text(), QString::fromUtf8(c.lineCaption)) << c.seed;
        EXPECT_EQ(w.dxDBEdit3->text(), QString::fromUtf8(c.lineText)) << c.seed;
        EXPECT_EQ(w.qryQueSe->asInteger(QStringLiteral("STT_QUE")), c.number);
        EXPECT_EQ(w.qryHaoBienSe->asInteger(QStringLiteral("STT_QUE")), c.number);
        EXPECT_FALSE(w.edHinhQueSe->picture().isNull());
        EXPECT_TRUE(w.edHinhQueSe->stretch());
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::Tool));
        w.show();
        w.btnBack->click();
        EXPECT_FALSE(w.qryHaoBienSe->isActive());
        EXPECT_FALSE(w.qryQueSe->isActive());
    }
}

// A tool window: a thinner caption bar than the other reading windows', above its 540 by 300.
TEST_F(PopupTest, HasAThinCaptionBarAboveItsOwnSize)
{
    TfrmThongtinDichly popup(owner.get());
    TfrmHocDich study(owner.get());
    for (QWidget* window : {static_cast<QWidget*>(&popup), static_cast<QWidget*>(&study)}) {
        window->show();
        QCoreApplication::processEvents();
    }
    const QWidget* thin = popup.findChild<QWidget*>(QStringLiteral("ElFormCaption1"));
    const QWidget* normal = study.findChild<QWidget*>(QStringLiteral("ElFormCaption1"));
    ASSERT_TRUE(thin && normal);
    EXPECT_LT(thin->height(), normal->height());
    EXPECT_EQ(popup.size(), QSize(540, 300 + thin->height()));
    // The title still fits its bar whole.
    EXPECT_LE(QFontMetrics(thin->font()).height(), thin->height());
}

TEST_F(PopupTest, OpensTheStudyWindowOnTheHexagramItShows)
{
    seedEveryPickWith(2024); // shows Khôn over Chấn (24) with line 4
    TfrmThongtinDichly w(owner.get());
    w.CastRandomTip();
    w.ShowTipQueSe();
    w.show();
    ModalWatch<TfrmHocDich> study([](TfrmHocDich& s) {
        EXPECT_EQ(s.qryQueDich->asInteger(QStringLiteral("STT_QUE")), 24);
        EXPECT_EQ(s.qryHaoDich->asInteger(QStringLiteral("STT_HAO")), 4);
        s.accept();
    });
    w.btnHocDich->click();
    EXPECT_EQ(study.seen, 1);
}

TEST_F(PopupTest, KnowsWhileItIsOpen)
{
    EXPECT_EQ(frmThongtinDichly, nullptr);
    {
        TfrmThongtinDichly w(owner.get());
        frmThongtinDichly = &w;
    }
    EXPECT_EQ(frmThongtinDichly, nullptr); // freed, it is no longer the open pop-up
}

} // namespace
