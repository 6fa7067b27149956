// The asking window and the word casts it shares with the pop-up reading: which word means which
// trigram and line, the draw from the program's generator, what the window shows of the two
// hexagrams, and its study command.
#include "HocDich.h"
#include "HoiQUAVEL.h"
#include "ReadingFixture.h"
#include "ThongtinDichly.h"
#include "WordCast.h"

#include "DBEdit.h"
#include "DatasetQuery.h"
#include "LayoutGroup.h"
#include "RandomSource.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Worked from the word tables, the flip table and the King Wen table.
TEST(WordCastTest, WordsGiveTheirTrigramsAndTheMovingLineFlipsTheRightTrigram)
{
    const QStringList& askT = TfrmHoiQUAVEL::TrigramWords;
    const QStringList& askL = TfrmHoiQUAVEL::LineWords;
    const QStringList& tipT = TfrmThongtinDichly::TrigramWords;
    const QStringList& tipL = TfrmThongtinDichly::LineWords;
    const struct
    {
        const QStringList &trigrams, &lines;
        const char *upper, *lower, *line;
        int upperNow, lowerNow, moving, upperThen, lowerThen;
    } cases[] = {
        {askT, askL, "BO", "BO", "OM", 6, 6, 1, 6, 4},    // Càn/Càn, line 1: lower Càn -> Tốn
        {askT, askL, "TAT", "DA", "MA", 2, 7, 2, 2, 3},   // Khôn/Đoài, line 2: Đoài -> Chấn
        {askT, askL, "BAT", "NHA", "NI", 9, 1, 3, 9, 4},  // Ly/Khảm, line 3: Khảm -> Tốn
        {askT, askL, "DA", "LA", "PAD", 7, 8, 4, 1, 8},   // Đoài/Cấn, line 4: upper Đoài -> Khảm
        {askT, askL, "BA", "MAT", "ME", 3, 4, 5, 7, 4},   // Chấn/Tốn, line 5: Chấn -> Đoài
        {askT, askL, "NHA", "BAT", "HUM", 1, 9, 6, 4, 9}, // Khảm/Ly, line 6: Khảm -> Tốn
        {tipT, tipL, "MAHATAT", "THE", "DA", 7, 1, 5, 3, 1},
        {tipT, tipL, "QUAN", "AM", "A", 9, 3, 3, 9, 9},
        {tipT, tipL, "BO", "TAT", "PHAT", 8, 4, 6, 2, 4},
        {tipT, tipL, "NAM", "MO", "NAM", 6, 2, 1, 6, 3},
        // The words are compared exactly: another letter case is no word of the list.
        {askT, askL, "bo", "BO", "OM", 0, 6, 1, 0, 4},
    };
    for (const auto& c : cases) {
        const WordCast cast = CastOfWords(c.trigrams, c.lines, QString::fromLatin1(c.upper),
                                          QString::fromLatin1(c.lower), QString::fromLatin1(c.line));
        const QString at = QStringLiteral("%1 %2 %3").arg(QLatin1String(c.upper), QLatin1String(c.lower), QLatin1String(c.line));
        EXPECT_EQ(cast.upperNow, c.upperNow) << qPrintable(at);
        EXPECT_EQ(cast.lowerNow, c.lowerNow) << qPrintable(at);
        EXPECT_EQ(cast.line, c.moving) << qPrintable(at);
        EXPECT_EQ(cast.upperThen, c.upperThen) << qPrintable(at);
        EXPECT_EQ(cast.lowerThen, c.lowerThen) << qPrintable(at);
    }
}

// The program's generator seeded with 42 gives the positions 2, 6, 5 and then 1, 5, 4 (trigram,
// trigram, line), counted from 0. Asking draws from it without seeding: BAT MAT HUM, then TAT LA ME.
TEST_F(ReadingTest, AskingWindowShowsEachNewCastFromTheGenerator)
{
    ASSERT_EQ(std::vector<int>({2, 6, 5}), ([] {
                  RandomSource::seed(42);
                  return std::vector<int>{RandomSource::between(0, 7), RandomSource::between(0, 7), RandomSource::between(0, 5)};
              })());
    RandomSource::setTestSeed(std::nullopt);
    RandomSource::seed(42);
    const struct
    {
        const char *dang, *se, *lineCaption, *lineText;
        int dangNumber, seNumber;
    } expected[] = {
        // Ly over Tốn (50), line 6 flips Ly to Chấn: Chấn over Tốn (32), whose top line is yin.
        {"Đang ... HỎA PHONG ĐỈNH", "Và sẽ ... LÔI PHONG HẰNG", "    Hào 6, Âm", "Thượng Lục: Chấn hằng, hung.", 50, 32},
        // Khôn over Cấn (15), line 5 flips Khôn to Khảm: Khảm over Cấn (39), its fifth line yang.
        {"Đang ... ĐỊA SƠN KHIÊM", "Và sẽ ... THỦY SƠN KIỂN", "    Hào 5, Dương", "Cửu Ngũ: Đại kiển, bằng lai.", 15, 39},
    };
    for (const auto& e : expected) {
        ModalWatch<TfrmHoiQUAVEL> check([&](TfrmHoiQUAVEL& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral(u"QUAVEL hỏi Dịch giùm bạn ..."));
            EXPECT_EQ(w.lcHoiQUAVELGroupDANG->caption(), QString::fromUtf8(e.dang));
            EXPECT_EQ(w.lcHoiQUAVELGroupSE->caption(), QString::fromUtf8(e.se));
            EXPECT_EQ(w.lbHaoBienSe->text(), QString::fromUtf8(e.lineCaption));
            EXPECT_EQ(w.dxDBEdit3->text(), QString::fromUtf8(e.lineText));
            EXPECT_EQ(w.qryQueDang->asInteger(QStringLiteral("STT_QUE")), e.dangNumber);
            EXPECT_EQ(w.qryQueSe->asInteger(QStringLiteral("STT_QUE")), e.seNumber);
            EXPECT_FALSE(w.edHinhQueDang->picture().isNull());
            EXPECT_FALSE(w.edHinhQueSe->picture().isNull());
            // What will be stands above what is.
            EXPECT_LT(w.lcHoiQUAVELGroupSE->mapTo(&w, QPoint()).y(), w.lcHoiQUAVELGroupDANG->mapTo(&w, QPoint()).y());
            w.accept();
        });
        ShowHoiQUAVEL(owner.get());
        EXPECT_EQ(check.seen, 1);
    }
}

// Seeded with 2024 the positions are 4, 6, 4: BA MAT ME, Chấn over Tốn (32) with line 5, which
// turns Chấn into Đoài: Đoài over Tốn (28). The study window opens on the cast hexagram, 32.
TEST_F(ReadingTest, AskingWindowOpensTheStudyWindowOnTheCastHexagram)
{
    RandomSource::seed(2024);
    bool studied = false;
    ModalWatch<TfrmHoiQUAVEL> asking([&](TfrmHoiQUAVEL& w) {
        EXPECT_EQ(w.qryQueSe->asInteger(QStringLiteral("STT_QUE")), 28);
        ModalWatch<TfrmHocDich> study([](TfrmHocDich& s) {
            EXPECT_EQ(s.qryQueDich->recordCount(), 64);
            EXPECT_EQ(s.qryQueDich->asInteger(QStringLiteral("STT_QUE")), 32);
            EXPECT_EQ(s.qryHaoDich->asInteger(QStringLiteral("STT_HAO")), 5);
            s.accept();
        });
        w.btnHocDich->click();
        studied = study.seen == 1;
        w.accept();
    });
    ShowHoiQUAVEL(owner.get());
    EXPECT_EQ(asking.seen, 1);
    EXPECT_TRUE(studied);
}

TEST_F(ReadingTest, AskingWindowClosesItsQueriesWhenItCloses)
{
    TfrmHoiQUAVEL w(owner.get());
    RandomSource::seed(7);
    w.CastRandomQue();
    w.ShowQueDang();
    w.ShowQueSe();
    EXPECT_TRUE(w.qryQueDang->isActive());
    EXPECT_TRUE(w.qryHaoBienSe->isActive());
    w.show();
    w.btnBack->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    for (DatasetQuery* query : {w.qryHaoBienSe, w.qryQueSe, w.qryQueDang})
        EXPECT_FALSE(query->isActive()) << qPrintable(query->objectName());
}

} // namespace
