// The built database and the shared queries: the file's settings, the tables and their rules,
// the rows of the 64 hexagrams, the queries by trigram pair and by line pattern, and the nuclear
// hexagram.
#include "DatasetError.h"
#include "GlobalUnitDb.h"
#include "PictureKinds.h"
#include "test_database_support.h"

#include "BattuHaLac.h"

namespace {

TEST_F(DataModuleTest, FileIsDialect3WithUnicodeFssAndPagesOf8192)
{
    QSqlQuery q = sql(QStringLiteral("select mon$page_size, mon$sql_dialect, mon$page_buffers from mon$database"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 8192);
    EXPECT_EQ(q.value(1).toInt(), 3);
    // Reading the monitoring table's single row for the attached file gives the page size, the SQL
    // dialect and the page-cache size in one query; the ASSERT on next() stops the test before
    // values are read from a missing row.
    EXPECT_EQ(q.value(2).toInt(), 256) << "the small page cache the build sets, for a quick first attach";
    // The character-set name in the system table is a fixed-width column padded with trailing
    // spaces, so it is trimmed before being compared with the plain name.
    EXPECT_EQ(scalar(QStringLiteral("select trim(rdb$character_set_name) from rdb$database")).toString(),
              QStringLiteral("UNICODE_FSS"));
}

TEST_F(DataModuleTest, ColumnsHaveTheirTypesLengthsAndRequiredRules)
{
    // Firebird's type numbers: 7 smallint, 8 integer, 37 varchar, 261 blob.
    const struct
    {
        const char* table;
        const char* column;
        int type;
        // Zero for every non-text column, matching the coalesce in the query below, which turns a
        // null character length into 0.
        int length; // characters of a text column
        // Compared with rdb$null_flag equal to 1, the mark of a NOT NULL column; a null flag is
        // coalesced to 0 and so reads as optional.
        bool required;
    } columns[] = {
        {"QUE", "STT_QUE", 8, 0, true},           {"QUE", "TEN_QUE", 37, 255, true},
        {"QUE", "NGUYEN_QUE", 37, 255, false},    {"QUE", "DICH_QUE", 37, 2047, false},
        {"QUE", "NOIDUNG_QUE", 37, 2047, false},  {"QUE", "THUONG_QUAI_QUE", 8, 0, false},
        {"QUE", "HA_QUAI_QUE", 8, 0, false},      {"QUE", "HINH_QUE", 261, 0, false},
        {"QUE", "KIEU_HINH", 37, 31, false},      {"QUE", "NGUYET_LENH", 8, 0, false},
        {"HAO", "STT_QUE", 8, 0, true},           {"HAO", "STT_HAO", 8, 0, true},
        {"HAO", "TEN_HAO", 37, 255, true},        {"HAO", "NGUYEN_HAO", 37, 255, false},
        {"HAO", "DICH_HAO", 37, 2047, false},     {"HAO", "NOIDUNG_HAO", 37, 2047, false},
        {"HAO", "AM_DUONG_HAO", 7, 0, false},     {"HAO", "HALAC_GIAI", 37, 2047, false},
        {"NGUOI", "STT_NGUOI", 8, 0, true},       {"NGUOI", "MA_DIADIEM", 8, 0, false},
        {"NGUOI", "HO_TEN", 37, 127, true},       {"NGUOI", "GIO_SINH", 8, 0, true},
        {"NGUOI", "PHUT_SINH", 8, 0, true},       {"NGUOI", "NGAY_SINH", 8, 0, true},
        {"NGUOI", "THANG_SINH", 8, 0, false},     {"NGUOI", "NAM_SINH", 8, 0, false},
        {"NGUOI", "GIOI_TINH", 7, 0, true},       {"NGUOI", "DUONG_LICH", 7, 0, false},
        {"NGUOI", "DIA_CHI", 37, 127, false},     {"NGUOI", "SO_DIENTHOAI", 37, 31, false},
        {"NGUOI", "E_MAIL", 37, 63, false},       {"NGUOI", "NOTES", 37, 2047, false},
    };
    for (const auto& c : columns) {
        // Type and length live on the field domain, not on the column row, so each column is
        // joined to its domain through rdb$field_source. For NGUOI.HO_TEN the row should read 37,
        // 127, 1: a varchar of 127 characters that is required.
        QSqlQuery q = sql(QStringLiteral("select f.rdb$field_type, coalesce(f.rdb$character_length, 0), "
                                         "coalesce(r.rdb$null_flag, 0) from rdb$relation_fields r "
                                         "join rdb$fields f on f.rdb$field_name = r.rdb$field_source "
                                         "where r.rdb$relation_name = ? and r.rdb$field_name = ?"),
                          {QString::fromLatin1(c.table), QString::fromLatin1(c.column)});
        // Stops on a column the file lacks, since the checks below would otherwise read an invalid
        // row.
        ASSERT_TRUE(q.next()) << c.table << "." << c.column;
        EXPECT_EQ(q.value(0).toInt(), c.type) << c.column;
        EXPECT_EQ(q.value(1).toInt(), c.length) << c.column;
        EXPECT_EQ(q.value(2).toInt() == 1, c.required) << c.column;
    }
    // The listed columns number 10 for QUE, 8 for HAO and 14 for NGUOI, so equal counts here mean
    // each table has exactly the columns above and no others.
    for (const auto& [table, count] : {std::pair{"QUE", 10}, {"HAO", 8}, {"NGUOI", 14}})
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from rdb$relation_fields where rdb$relation_name = ?"),
                         {QString::fromLatin1(table)}).toInt(), count) << table;
}

TEST_F(DataModuleTest, KeysAndUniquenessRulesHold)
{
    // Each statement breaks one rule. The first uses an unused key, 65, but the trigram pair 6/6,
    // so only a uniqueness rule on the pair can refuse it. The two NGUOI rows each leave out one
    // required column.
    const char* refused[] = {
        "insert into que (stt_que, ten_que, thuong_quai_que, ha_quai_que) values (65, 'X', 6, 6)", // pair taken
        "insert into que (stt_que, ten_que) values (1, 'X')",                                       // key taken
        "insert into hao (stt_que, stt_hao, ten_hao) values (1, 1, 'X')",                           // line taken
        "insert into nguoi (stt_nguoi, gio_sinh, phut_sinh, ngay_sinh, gioi_tinh) values (1, 1, 1, 1, 1)", // no name
        "insert into nguoi (stt_nguoi, ho_ten, phut_sinh, ngay_sinh, gioi_tinh) values (1, 'a', 1, 1, 1)", // no hour
    };
    // A refused statement surfaces from sql() as a DatasetError, not as a false result.
    for (const char* statement : refused)
        EXPECT_THROW(sql(QString::fromLatin1(statement)), DatasetError) << statement;
    // Two reads of GEN_NGUOI must differ by one, so each generatorValue call advances the
    // generator as it reads it.
    const qint64 first = dm->ConnectionDB->generatorValue(QStringLiteral("GEN_NGUOI"));
    EXPECT_EQ(dm->ConnectionDB->generatorValue(QStringLiteral("GEN_NGUOI")), first + 1);
}

TEST_F(DataModuleTest, SixtyFourHexagramsWithTheirLinesNamesAndMonths)
{
    // Six lines per hexagram: 64 × 6 = 384 line rows.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from que")).toInt(), 64);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from hao")).toInt(), 384);
    // Ordering by key lets the running counter stand for the expected key, so row n is compared
    // with HexagramTable[n - 1].
    QSqlQuery q = sql(QStringLiteral("select stt_que, ten_que, thuong_quai_que, ha_quai_que, nguyet_lenh from que order by stt_que"));
    int number = 0;
    while (q.next()) {
        ++number;
        const THexagramRow& expected = HexagramTable[std::size_t(number - 1)];
        EXPECT_EQ(q.value(0).toInt(), number);
        // The table's names are UTF-16 code units with an explicit length, so they are converted
        // with that size rather than read up to a terminator.
        EXPECT_EQ(q.value(1).toString(), QString::fromUtf16(expected.Name.data(), qsizetype(expected.Name.size())));
        EXPECT_EQ(q.value(2).toInt(), expected.Upper) << number;
        EXPECT_EQ(q.value(3).toInt(), expected.Lower) << number;
        // Every stored month must lie in 1..12. Only a hexagram that IsMonthSovereignHexagram
        // accepts for some month m must store exactly m; the others are only range-checked.
        const int month = q.value(4).toInt();
        EXPECT_TRUE(month >= 1 && month <= 12) << number;
        for (int m = 1; m <= 12; ++m) {
            if (IsMonthSovereignHexagram(std::uint8_t(m), expected.Upper, expected.Lower)) {
                EXPECT_EQ(month, m) << "a sovereign hexagram governs its own month: " << number;
            }
        }
    }
    EXPECT_EQ(number, 64);

    const QString places[] = {QStringLiteral(u"Sơ %1"), QStringLiteral(u"%1 Nhị"), QStringLiteral(u"%1 Tam"),
                              QStringLiteral(u"%1 Tứ"), QStringLiteral(u"%1 Ngũ"), QStringLiteral(u"Thượng %1")};
    QSqlQuery lines = sql(QStringLiteral("select h.stt_que, h.stt_hao, h.ten_hao, h.am_duong_hao, q.thuong_quai_que, "
                                         "q.ha_quai_que from hao h join que q on q.stt_que = h.stt_que"));
    int rows = 0;
    while (lines.next()) {
        ++rows;
        const int line = lines.value(1).toInt();
        ASSERT_TRUE(line >= 1 && line <= 6);
        // The expected yin or yang of a line comes from its hexagram's upper and lower trigram
        // codes. It checks both the stored am_duong_hao and the choice of word in the name.
        const int yang = lineOf(lines.value(4).toInt(), lines.value(5).toInt(), line);
        EXPECT_EQ(lines.value(3).toInt(), yang) << lines.value(0).toInt() << "/" << line;
        EXPECT_EQ(lines.value(2).toString(), places[line - 1].arg(yang ? QStringLiteral(u"Cửu") : QStringLiteral(u"Lục")));
    }
    // The inner join drops any line without a hexagram, so a full 384 here also means every line
    // row points at an existing hexagram.
    EXPECT_EQ(rows, 384);
}

TEST_F(DataModuleTest, EveryPictureDecodesAsItsKindAndAllKindsOccur)
{
    // The kinds must be registered before decode can turn a stored kind name and its bytes into an
    // image.
    PictureKinds::registerStandardKinds();
    QSqlQuery q = sql(QStringLiteral("select stt_que, kieu_hinh, hinh_que from que"));
    QSet<QString> kinds;
    while (q.next()) {
        kinds << q.value(1).toString();
        const QImage picture = PictureKinds::decode(q.value(1).toString(), q.value(2).toByteArray());
        EXPECT_EQ(picture.size(), QSize(100, 140)) << q.value(0).toInt() << qPrintable(q.value(1).toString());
    }
    // Set equality means each of the four kinds occurs at least once and no other kind name is
    // stored.
    EXPECT_EQ(kinds, (QSet<QString>{"TBitmap", "TJPEGImage", "TIcon", "TMetafile"}));
}

TEST_F(DataModuleTest, NuclearQueryYieldsOneRowForEachOfTheSixteenPatterns)
{
    DatasetQuery& q = *dm->qryQueHoThien;
    for (int pattern = 0; pattern < 16; ++pattern) {
        const int ad2 = pattern >> 3 & 1, ad3 = pattern >> 2 & 1, ad4 = pattern >> 1 & 1, ad5 = pattern & 1;
        // Closing first makes the next open run with the new parameters rather than keep the
        // previous result.
        q.close();
        q.setParam(QStringLiteral("AD_2"), ad2);
        q.setParam(QStringLiteral("AD_3"), ad3);
        q.setParam(QStringLiteral("AD_4"), ad4);
        q.setParam(QStringLiteral("AD_5"), ad5);
        q.open();
        ASSERT_EQ(q.recordCount(), 1) << pattern;
        const int upper = q.asInteger(QStringLiteral("THUONG_QUAI_QUE"));
        const int lower = q.asInteger(QStringLiteral("HA_QUAI_QUE"));
        EXPECT_EQ(lower, trigramOf(ad2, ad3, ad4)) << pattern;
        EXPECT_EQ(upper, trigramOf(ad3, ad4, ad5)) << pattern;
        THexagramNumber number = 0;
        QString name;
        HexagramOfTrigrams(TTrigramCode(upper), TTrigramCode(lower), number, name);
        EXPECT_EQ(q.asInteger(QStringLiteral("STT_QUE")), number);
    }
    q.close();
}

TEST_F(DataModuleTest, EachTrigramPairQueryYieldsOneRowPerPair)
{
    // The three queries take the same two trigram parameters. Every pair of codes must yield one
    // row whose number and name agree with HexagramOfTrigrams.
    for (DatasetQuery* q : {dm->qryQueChuMaiHoa, dm->qryQueBienMaiHoa, dm->qryTienThienHaLac}) {
        for (const int upper : TrigramCodes) {
            for (const int lower : TrigramCodes) {
                q->close();
                q->setParam(QStringLiteral("THUONG_QUAI"), upper);
                q->setParam(QStringLiteral("HA_QUAI"), lower);
                q->open();
                ASSERT_EQ(q->recordCount(), 1) << qPrintable(q->objectName()) << upper << lower;
                THexagramNumber number = 0;
                QString name;
                HexagramOfTrigrams(TTrigramCode(upper), TTrigramCode(lower), number, name);
                EXPECT_EQ(q->asInteger(QStringLiteral("STT_QUE")), number);
                EXPECT_EQ(q->asString(QStringLiteral("TEN_QUE")), name);
            }
        }
        q->close();
        // HA_QUAI keeps the last pair's value; only the upper code is replaced, by 5, which is not
        // a trigram code, so no row may match.
        q->setParam(QStringLiteral("THUONG_QUAI"), 5);
        q->open();
        EXPECT_TRUE(q->isEmpty()) << "5 names no trigram";
        q->close();
    }
    dm->qryQueChuMaiHoa->open();
    // The field order is checked as well as the names, with the picture blob last.
    EXPECT_EQ(dm->qryQueChuMaiHoa->fieldNames(),
              (QStringList{"STT_QUE", "TEN_QUE", "NGUYEN_QUE", "DICH_QUE", "NOIDUNG_QUE", "THUONG_QUAI_QUE",
                           "HA_QUAI_QUE", "KIEU_HINH", "NGUYET_LENH", "HINH_QUE"}));
    // Upper 2 over lower 6 selects the hexagram whose month the message names.
    dm->qryTienThienHaLac->setParam(QStringLiteral("THUONG_QUAI"), 2);
    dm->qryTienThienHaLac->setParam(QStringLiteral("HA_QUAI"), 6);
    dm->qryTienThienHaLac->open();
    EXPECT_EQ(dm->qryTienThienHaLac->asInteger(QStringLiteral("NGUYET_LENH")), 1) << "Thái governs month 1";
}

TEST_F(DataModuleTest, LineQueriesFollowTheirHexagramQuery)
{
    const struct
    {
        DatasetQuery* master;
        DatasetQuery* detail;
    } pairs[] = {{dm->qryQueChuMaiHoa, dm->qryHaoChuMaiHoa}, {dm->qryQueBienMaiHoa, dm->qryHaoBienMaiHoa}};
    for (const auto& [master, detail] : pairs) {
        // Upper 1 over lower 9 selects hexagram 63, as the line query's key shows; its fourth line
        // is yin.
        master->setParam(QStringLiteral("THUONG_QUAI"), 1);
        master->setParam(QStringLiteral("HA_QUAI"), 9);
        master->open();
        detail->open();
        ASSERT_EQ(detail->recordCount(), 6);
        EXPECT_EQ(detail->asInteger(QStringLiteral("STT_QUE")), 63);
        // locate moves to the row with STT_HAO 4, so the following read is taken from that line.
        ASSERT_TRUE(detail->locate(QStringLiteral("STT_HAO"), {4}));
        EXPECT_EQ(detail->asInteger(QStringLiteral("AM_DUONG_HAO")), 0);
        master->close();
        master->setParam(QStringLiteral("THUONG_QUAI"), 6);
        master->setParam(QStringLiteral("HA_QUAI"), 6);
        master->open();
        // Only the master is reopened, with 6/6; the line query, still open, must now show
        // hexagram 1, so it follows its master without being reopened.
        EXPECT_EQ(detail->asInteger(QStringLiteral("STT_QUE")), 1) << "reopening the master moves the lines";
        detail->close();
        master->close();
    }
}

TEST_F(DataModuleTest, NuclearHexagramOfEveryHexagram)
{
    for (int number = 1; number <= 64; ++number) {
        const THexagramRow& row = HexagramTable[std::size_t(number - 1)];
        // Indexed by line number 1 to 6; element 0 is unused.
        int lines[7];
        for (int line = 1; line <= 6; ++line)
            lines[line] = lineOf(row.Upper, row.Lower, line);
        const int lower = trigramOf(lines[2], lines[3], lines[4]);
        const int upper = trigramOf(lines[3], lines[4], lines[5]);
        THexagramNumber expected = 0;
        QString name;
        HexagramOfTrigrams(TTrigramCode(upper), TTrigramCode(lower), expected, name);

        TTrigramCode gotUpper = 0, gotLower = 0;
        // NuclearHexagram returns the hexagram number and sets the two trigram codes through its
        // out-parameters.
        EXPECT_EQ(NuclearHexagram(THexagramNumber(number), gotUpper, gotLower), expected) << number;
        EXPECT_EQ(gotUpper, upper) << number;
        EXPECT_EQ(gotLower, lower) << number;
        for (DatasetQuery* q : {dm->qryQue, dm->qryHao, dm->qryQueHoThien})
            EXPECT_FALSE(q->isActive()) << qPrintable(q->objectName());
        EXPECT_TRUE(dm->qryQue->sqlWhere().isEmpty());
        EXPECT_TRUE(dm->qryHao->sqlOrder().isEmpty());
        EXPECT_EQ(dm->qryQueHoThien->param(QStringLiteral("AD_3")).toInt(), lines[3]) << "keeps its parameters";
    }
    const struct
    {
        int number, result, upper, lower;
    } examples[] = {{1, 1, 6, 6}, {2, 2, 2, 2}, {63, 64, 9, 1}, {64, 63, 1, 9}};
    for (const auto& e : examples) {
        TTrigramCode upper = 0, lower = 0;
        EXPECT_EQ(NuclearHexagram(THexagramNumber(e.number), upper, lower), e.result);
        EXPECT_EQ(upper, e.upper);
        EXPECT_EQ(lower, e.lower);
    }
}

TEST_F(DataModuleTest, NuclearHexagramLeavesTheQueriesCleanAlsoOnAnError)
{
    // Pointing qryHao at a missing table makes NuclearHexagram fail partway through, after it has
    // started using the queries.
    dm->qryHao->setSql({QStringLiteral("select * from hao_gone"), QStringLiteral("where hao.stt_que = :STT_QUE")});
    // Preset to 7 so the checks below can show the out-parameters stay untouched when the call
    // throws.
    TTrigramCode upper = 7, lower = 7;
    EXPECT_THROW(NuclearHexagram(1, upper, lower), DatasetError);
    EXPECT_EQ(upper, 7);
    EXPECT_EQ(lower, 7);
    // The queries are closed and their clauses emptied on the error path as well as on success.
    EXPECT_FALSE(dm->qryQue->isActive());
    EXPECT_FALSE(dm->qryHao->isActive());
    EXPECT_TRUE(dm->qryQue->sqlWhere().isEmpty());
    EXPECT_TRUE(dm->qryHao->sqlOrder().isEmpty());
}

TEST_F(DataModuleTest, SharedQueriesAreClosedAtStartAndNamedForTheirWindows)
{
    const char* names[] = {"qryQue", "qryHao", "qryQueHoThien", "qryQueChuMaiHoa", "qryHaoChuMaiHoa",
                           "qryQueBienMaiHoa", "qryHaoBienMaiHoa", "qryTienThienHaLac", "qryNguoi"};
    for (const char* name : names) {
        auto* q = dm->findChild<DatasetQuery*>(QLatin1String(name));
        ASSERT_NE(q, nullptr) << name;
        EXPECT_FALSE(q->isActive()) << name;
        // Skipping the three characters of "qry" gives the source name, so qryQue pairs with dsQue
        // and qryNguoi with dsNguoi.
        const QString source = QStringLiteral("ds") + QLatin1String(name + 3);
        auto* ds = dm->findChild<DatasetSource*>(source);
        ASSERT_NE(ds, nullptr) << qPrintable(source);
        EXPECT_EQ(ds->dataset(), q);
    }
    // The global module pointer must be the fixture's module, so code that reaches the queries
    // through it uses the same ones tested here.
    EXPECT_EQ(IchingDM, dm.get());
}

} // namespace
