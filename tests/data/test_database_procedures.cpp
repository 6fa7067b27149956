// The seven stored procedures, through the statements the reading windows send: their inputs by
// name, their rows and columns, null texts, names as long as a saved person's, and the major
// periods agreeing with the engine's.
#include "BattuHaLac.h"
#include "DatasetError.h"
#include "test_database_support.h"

namespace {

const QStringList ChartHexagram{
    QStringLiteral("select q.stt_que, q.ten_que, q.nguyen_que, q.dich_que,"),
    QStringLiteral("       q.noidung_que, q.thuong_quai_que, q.ha_quai_que,"),
    QStringLiteral("       q.hinh_que, q.kieu_hinh, q.nguyet_lenh, q.tien_hau,"),
    QStringLiteral("       q.ho_ten, q.nguyen_duong, q.hoa_cong, q.tnk_que,"),
    QStringLiteral("       q.dnk_que, q.tietkhi, q.bieutuong, q.hopmuasinh,"),
    QStringLiteral("       q.que_ho, q.so_am, q.so_duong, q.am_duong, q.can_chi, q.duong_lich"),
    QStringLiteral("from %1(:THUONG_QUAI, :HA_QUAI, :IN_HOTEN, :IN_ND, :IN_HOACONG, :IN_TNK, :IN_DNK,"),
    QStringLiteral("                   :IN_TIETKHI, :IN_BIEUTUONG, :IN_HOPMUASINH, :IN_QUEHO, :IN_SOAM, :IN_SODUONG,"),
    QStringLiteral("                   :IN_AMDUONG, :IN_CANCHI, :IN_DUONGLICH) q"),
};

// Only lines[6] carries the placeholder, so only that line is formatted.
QStringList chartHexagram(const QString& procedure)
{
    QStringList lines = ChartHexagram;
    lines[6] = lines[6].arg(procedure);
    return lines;
}

QStringList periods(const QString& from)
{
    return {QStringLiteral("select dv.stt_que, dv.stt_hao, dv.ten_hao, dv.nguyen_hao,"),
            QStringLiteral("       dv.dich_hao, dv.noidung_hao, dv.am_duong_hao,"),
            QStringLiteral("       dv.halac_giai, dv.dai_van_hao"),
            from,
            QStringLiteral("order by dv.stt_hao desc")};
}

// The statements of the annual and monthly windows, as they write them: one group of inputs
// (upper, lower, line, age or month) a line.
const QStringList AnnualNineYears{
    QStringLiteral("select * from tinh_luu_nien_9(:thuong_1, :ha_1, :nd_1, :tuoi_1,"),
    QStringLiteral("                              :thuong_2, :ha_2, :nd_2, :tuoi_2,"),
    QStringLiteral("                              :thuong_3, :ha_3, :nd_3, :tuoi_3,"),
    QStringLiteral("                              :thuong_4, :ha_4, :nd_4, :tuoi_4,"),
    QStringLiteral("                              :thuong_5, :ha_5, :nd_5, :tuoi_5,"),
    QStringLiteral("                              :thuong_6, :ha_6, :nd_6, :tuoi_6,"),
    QStringLiteral("                              :thuong_7, :ha_7, :nd_7, :tuoi_7,"),
    QStringLiteral("                              :thuong_8, :ha_8, :nd_8, :tuoi_8,"),
    QStringLiteral("                              :thuong_9, :ha_9, :nd_9, :tuoi_9)"),
};

const QStringList AnnualSixYears{
    QStringLiteral("select * from tinh_luu_nien_6(:thuong_1, :ha_1, :nd_1, :tuoi_1,"),
    QStringLiteral("                              :thuong_2, :ha_2, :nd_2, :tuoi_2,"),
    QStringLiteral("                              :thuong_3, :ha_3, :nd_3, :tuoi_3,"),
    QStringLiteral("                              :thuong_4, :ha_4, :nd_4, :tuoi_4,"),
    QStringLiteral("                              :thuong_5, :ha_5, :nd_5, :tuoi_5,"),
    QStringLiteral("                              :thuong_6, :ha_6, :nd_6, :tuoi_6)"),
};

const QStringList MonthlySixMonths{
    QStringLiteral("select * from tinh_nguyet_van(:thuong_1, :ha_1, :nd_1, :thang_1,"),
    QStringLiteral("                              :thuong_2, :ha_2, :nd_2, :thang_2,"),
    QStringLiteral("                              :thuong_3, :ha_3, :nd_3, :thang_3,"),
    QStringLiteral("                              :thuong_4, :ha_4, :nd_4, :thang_4,"),
    QStringLiteral("                              :thuong_5, :ha_5, :nd_5, :thang_5,"),
    QStringLiteral("                              :thuong_6, :ha_6, :nd_6, :thang_6)"),
};

// Asks the engine for the hexagram number of two trigram codes. The name it also returns is
// discarded.
int hexagramOf(int upper, int lower)
{
    THexagramNumber number = 0;
    QString name;
    HexagramOfTrigrams(TTrigramCode(upper), TTrigramCode(lower), number, name);
    return number;
}

class ProcedureTest : public DataModuleTest
{
protected:
    // Each query is built on the shared connection and owned by the caller through the unique_ptr.
    std::unique_ptr<DatasetQuery> query(const QStringList& lines)
    {
        auto q = std::make_unique<DatasetQuery>(dm->ConnectionDB);
        q->setSql(lines);
        return q;
    }
};

TEST_F(ProcedureTest, ChartHexagramWithNullTextsStillYieldsItsRow)
{
    // Codes 9 over 1 must give hexagram 64 with month 11 from both procedures. No text input is
    // bound, so every echo column must come back null while the row itself still appears.
    for (const auto& [procedure, title] : {std::pair{QStringLiteral("que_tienthien"), QStringLiteral(u"Quẻ Tiên Thiên")},
                                           std::pair{QStringLiteral("que_hauthien"), QStringLiteral(u"Quẻ Hậu Thiên")}}) {
        auto q = query(chartHexagram(procedure));
        q->setParam(QStringLiteral("THUONG_QUAI"), 9);
        q->setParam(QStringLiteral("HA_QUAI"), 1);
        q->open();
        ASSERT_EQ(q->recordCount(), 1) << qPrintable(procedure);
        EXPECT_EQ(q->asInteger(QStringLiteral("STT_QUE")), 64);
        EXPECT_EQ(q->asString(QStringLiteral("TEN_QUE")), QStringLiteral(u"HỎA THỦY VỊ TẾ"));
        EXPECT_EQ(q->asInteger(QStringLiteral("NGUYET_LENH")), 11);
        EXPECT_FALSE(q->asBytes(QStringLiteral("HINH_QUE")).isEmpty());
        EXPECT_EQ(q->asString(QStringLiteral("TIEN_HAU")), title);
        for (const char* echo : {"HO_TEN", "NGUYEN_DUONG", "HOA_CONG", "TNK_QUE", "DNK_QUE", "TIETKHI", "BIEUTUONG",
                                 "HOPMUASINH", "QUE_HO", "SO_AM", "SO_DUONG", "AM_DUONG", "CAN_CHI", "DUONG_LICH"})
            EXPECT_TRUE(q->isNull(QLatin1String(echo))) << echo;
    }
}

TEST_F(ProcedureTest, ChartHexagramEchoesEveryTextForThePrintout)
{
    auto q = query(chartHexagram(QStringLiteral("que_tienthien")));
    // The 22-character phrase repeated 6 times gives 132 characters, cut to 127, the width of a
    // saved person's name.
    const QString longestName = QStringLiteral(u"Nguyễn Thị Hồng Nhung ").repeated(6).left(127);
    const struct
    {
        const char* param;
        const char* column;
        QString value;
    } texts[] = {
        {"IN_HOTEN", "HO_TEN", longestName},
        {"IN_ND", "NGUYEN_DUONG", QStringLiteral(u"Hào 2, Dương")},
        {"IN_HOACONG", "HOA_CONG", QStringLiteral(u"Có (KHẢM - Quẻ Hỗ)")},
        {"IN_TNK", "TNK_QUE", QStringLiteral(u"Không có")},
        {"IN_DNK", "DNK_QUE", QStringLiteral(u"Có (LY)")},
        {"IN_TIETKHI", "TIETKHI", QStringLiteral(u"Lập xuân")},
        {"IN_BIEUTUONG", "BIEUTUONG", QStringLiteral(u"THỦY")},
        {"IN_HOPMUASINH", "HOPMUASINH", QStringLiteral(u"Rất hợp (Được Quẻ Nguyệt Lệnh) ")},
        {"IN_QUEHO", "QUE_HO", QStringLiteral(u"THỦY HỎA KÝ TẾ")},
        {"IN_SOAM", "SO_AM", QStringLiteral("30")},
        {"IN_SODUONG", "SO_DUONG", QStringLiteral("25")},
        {"IN_AMDUONG", "AM_DUONG", QStringLiteral(u"Dương Nam")},
        {"IN_CANCHI", "CAN_CHI", QStringLiteral(u"Giáp Tý")},
        {"IN_DUONGLICH", "DUONG_LICH", QStringLiteral("03/02/1985")},
    };
    // These input names are lower-case while the statement writes them upper-case. The test relies
    // on input names matching regardless of case.
    q->setParam(QStringLiteral("thuong_quai"), 6);
    q->setParam(QStringLiteral("ha_quai"), 6);
    for (const auto& t : texts)
        q->setParam(QLatin1String(t.param), t.value);
    q->open();
    ASSERT_EQ(q->recordCount(), 1);
    for (const auto& t : texts)
        EXPECT_EQ(q->asString(QLatin1String(t.column)), t.value) << t.column;

    q->close();
    // One character past the saved-name width must make open throw DatasetError instead of
    // truncating the name.
    q->setParam(QStringLiteral("IN_HOTEN"), longestName + QStringLiteral("x"));
    EXPECT_THROW(q->open(), DatasetError) << "a name longer than any saved one is refused, not cut";
}

TEST_F(ProcedureTest, MajorPeriodsAgreeWithTheEngine)
{
    auto pre = query(periods(QStringLiteral("from daivan_tienthien(:IN_QUE, :IN_ND) dv")));
    auto post = query(periods(QStringLiteral("from daivan_hauthien(:IN_QUE, :IN_ND, :KET_TUOI_TIEN) dv")));
    // Formats an engine period as "start - end", the text the procedures are expected to return in
    // DAI_VAN_HAO.
    const auto ages = [](const TDaiVanAges& a) { return QStringLiteral("%1 - %2").arg(a.StartAge).arg(a.EndAge); };
    for (int number = 1; number <= 64; ++number) {
        // The table is indexed from 0. The next row, number % 64, is hexagram number % 64 + 1, so
        // 64 wraps round to 1.
        const THexagramRow& row = HexagramTable[std::size_t(number - 1)];
        // The post-heaven hexagram here is simply the next one: any pair of hexagrams will do.
        const THexagramRow& next = HexagramTable[std::size_t(number % 64)];
        for (int line = 1; line <= 6; ++line) {
            for (int l = 1; l <= 6; ++l) {
                // Lines1 and Lines2 are indexed 1 to 6 and are filled before FillDaiVan1 and
                // FillDaiVan2 run for the chosen line. DaiVan1, DaiVan2 and DaiVanEnd1 are read
                // after those calls.
                Lines1[l] = std::uint8_t(lineOf(row.Upper, row.Lower, l));
                Lines2[l] = std::uint8_t(lineOf(next.Upper, next.Lower, l));
            }
            FillDaiVan1(TLineNumber(line));
            FillDaiVan2(TLineNumber(line));

            pre->close();
            pre->setParam(QStringLiteral("IN_QUE"), number);
            pre->setParam(QStringLiteral("IN_ND"), line);
            pre->open();
            post->close();
            post->setParam(QStringLiteral("IN_QUE"), number % 64 + 1);
            post->setParam(QStringLiteral("IN_ND"), line);
            // The post-heaven periods start where the engine's pre-heaven periods end, so that end
            // age is passed in.
            post->setParam(QStringLiteral("KET_TUOI_TIEN"), DaiVanEnd1);
            post->open();
            ASSERT_EQ(pre->recordCount(), 6);
            ASSERT_EQ(post->recordCount(), 6);
            for (int r = 0; r < 6; ++r) {
                EXPECT_EQ(pre->valueAt(r, QStringLiteral("STT_HAO")).toInt(), 6 - r);
                EXPECT_EQ(pre->valueAt(r, QStringLiteral("DAI_VAN_HAO")).toString(), ages(DaiVan1[6 - r]))
                    << number << " line " << line;
                EXPECT_EQ(post->valueAt(r, QStringLiteral("DAI_VAN_HAO")).toString(), ages(DaiVan2[6 - r]))
                    << number << " line " << line;
                EXPECT_EQ(pre->valueAt(r, QStringLiteral("AM_DUONG_HAO")).toInt(), Lines1[6 - r]);
            }
        }
    }
}

TEST_F(ProcedureTest, AnnualRowsComeOneAGroupInGroupOrder)
{
    for (const int years : {6, 9}) {
        // With 1 as its last argument the call is read back from LuuNienRows9, and with 0 from
        // LuuNienRows6. Both tables are indexed from 1.
        FillLuuNien(6, 2, 10, 2, years == 9 ? 1 : 0);
        auto q = query(years == 9 ? AnnualNineYears : AnnualSixYears);
        for (int n = 1; n <= years; ++n) {
            const TLuuNienRow row = years == 9 ? LuuNienRows9[n] : LuuNienRows6[n];
            q->setParam(QStringLiteral("THUONG_%1").arg(n), row.Upper);
            q->setParam(QStringLiteral("HA_%1").arg(n), row.Lower);
            q->setParam(QStringLiteral("ND_%1").arg(n), row.Line);
            q->setParam(QStringLiteral("TUOI_%1").arg(n), row.Age);
        }
        q->open();
        ASSERT_EQ(q->recordCount(), years);
        for (int n = 1; n <= years; ++n) {
            const TLuuNienRow row = years == 9 ? LuuNienRows9[n] : LuuNienRows6[n];
            // Row n - 1 must hold group n: the result keeps the order of the groups, and each
            // hexagram number agrees with the engine's.
            EXPECT_EQ(q->valueAt(n - 1, QStringLiteral("STT_QUE")).toInt(), hexagramOf(row.Upper, row.Lower));
            EXPECT_EQ(q->valueAt(n - 1, QStringLiteral("TUOI_QUE")).toInt(), row.Age);
            EXPECT_EQ(q->valueAt(n - 1, QStringLiteral("NGUYENDUONG_QUE")).toInt(), row.Line);
            EXPECT_FALSE(q->valueAt(n - 1, QStringLiteral("KIEU_HINH")).isNull());
        }
        // The annual procedures return no NGUYET_LENH column, unlike the chart procedures.
        EXPECT_FALSE(q->hasField(QStringLiteral("NGUYET_LENH")));
    }
}

TEST_F(ProcedureTest, TwoGroupsNamingOneHexagramGiveTwoRows)
{
    auto q = query(AnnualSixYears);
    for (int n = 1; n <= 6; ++n) {
        // Groups 1 and 2 both give 1 over 9, hexagram 63, and groups 3 to 6 give 9 over 1,
        // hexagram 64. The duplicate is not merged, and row 1 keeps group 2's own age, 22.
        q->setParam(QStringLiteral("THUONG_%1").arg(n), n <= 2 ? 1 : 9);
        q->setParam(QStringLiteral("HA_%1").arg(n), n <= 2 ? 9 : 1);
        q->setParam(QStringLiteral("ND_%1").arg(n), n);
        q->setParam(QStringLiteral("TUOI_%1").arg(n), 20 + n);
    }
    q->open();
    ASSERT_EQ(q->recordCount(), 6);
    EXPECT_EQ(q->valueAt(0, QStringLiteral("STT_QUE")).toInt(), 63);
    EXPECT_EQ(q->valueAt(1, QStringLiteral("STT_QUE")).toInt(), 63);
    EXPECT_EQ(q->valueAt(1, QStringLiteral("TUOI_QUE")).toInt(), 22);
    EXPECT_EQ(q->valueAt(2, QStringLiteral("STT_QUE")).toInt(), 64);
}

TEST_F(ProcedureTest, MonthlyRowsCarryTheirMonthAndName)
{
    // The month rows are taken from the engine's NguyetVanRows, indexed from 1. Row n - 1 must
    // carry month n and the name "Tháng n".
    FillNguyetVan(6, 2, 2, true);
    auto q = query(MonthlySixMonths);
    for (int n = 1; n <= 6; ++n) {
        q->setParam(QStringLiteral("THUONG_%1").arg(n), NguyetVanRows[n].Upper);
        q->setParam(QStringLiteral("HA_%1").arg(n), NguyetVanRows[n].Lower);
        q->setParam(QStringLiteral("ND_%1").arg(n), NguyetVanRows[n].Line);
        q->setParam(QStringLiteral("THANG_%1").arg(n), NguyetVanRows[n].Month);
    }
    q->open();
    ASSERT_EQ(q->recordCount(), 6);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(q->valueAt(n - 1, QStringLiteral("STT_QUE")).toInt(), hexagramOf(NguyetVanRows[n].Upper, NguyetVanRows[n].Lower));
        EXPECT_EQ(q->valueAt(n - 1, QStringLiteral("NGUYENDUONG_QUE")).toInt(), NguyetVanRows[n].Line);
        EXPECT_EQ(q->valueAt(n - 1, QStringLiteral("THANG_QUE")).toInt(), n);
        EXPECT_EQ(q->valueAt(n - 1, QStringLiteral("TEN_THANG_QUE")).toString(), QStringLiteral(u"Tháng %1").arg(n));
    }
}

} // namespace
