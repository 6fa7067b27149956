/* Selectable procedures that turn the hexagram and line tables into reading rows.
   Text lengths are in characters. */

SET TERM ^ ;

/* The hexagram of a birth chart with the chart's display texts echoed for the report.
   The person's name has the width of NGUOI.HO_TEN, so any saved name can be printed. */
CREATE PROCEDURE que_tienthien (
    THUONG_QUAI   INTEGER,
    HA_QUAI       INTEGER,
    IN_HOTEN      VARCHAR(127),
    IN_ND         VARCHAR(31),
    IN_HOACONG    VARCHAR(63),
    IN_TNK        VARCHAR(63),
    IN_DNK        VARCHAR(63),
    IN_TIETKHI    VARCHAR(63),
    IN_BIEUTUONG  VARCHAR(63),
    IN_HOPMUASINH VARCHAR(63),
    IN_QUEHO      VARCHAR(63),
    IN_SOAM       VARCHAR(3),
    IN_SODUONG    VARCHAR(3),
    IN_AMDUONG    VARCHAR(10),
    IN_CANCHI     VARCHAR(63),
    IN_DUONGLICH  VARCHAR(63))
RETURNS (
    STT_QUE         INTEGER,
    TEN_QUE         VARCHAR(255),
    NGUYEN_QUE      VARCHAR(255),
    DICH_QUE        VARCHAR(2047),
    NOIDUNG_QUE     VARCHAR(2047),
    THUONG_QUAI_QUE INTEGER,
    HA_QUAI_QUE     INTEGER,
    HINH_QUE        BLOB SUB_TYPE BINARY,
    KIEU_HINH       VARCHAR(31),
    NGUYET_LENH     INTEGER,
    TIEN_HAU        VARCHAR(31),
    HO_TEN          VARCHAR(127),
    NGUYEN_DUONG    VARCHAR(31),
    HOA_CONG        VARCHAR(63),
    TNK_QUE         VARCHAR(63),
    DNK_QUE         VARCHAR(63),
    TIETKHI         VARCHAR(63),
    BIEUTUONG       VARCHAR(63),
    HOPMUASINH      VARCHAR(63),
    QUE_HO          VARCHAR(63),
    SO_AM           VARCHAR(3),
    SO_DUONG        VARCHAR(3),
    AM_DUONG        VARCHAR(10),
    CAN_CHI         VARCHAR(63),
    DUONG_LICH      VARCHAR(63))
AS
BEGIN
    TIEN_HAU = 'Quẻ Tiên Thiên';
    HO_TEN = IN_HOTEN;
    NGUYEN_DUONG = IN_ND;
    HOA_CONG = IN_HOACONG;
    TNK_QUE = IN_TNK;
    DNK_QUE = IN_DNK;
    TIETKHI = IN_TIETKHI;
    BIEUTUONG = IN_BIEUTUONG;
    HOPMUASINH = IN_HOPMUASINH;
    QUE_HO = IN_QUEHO;
    SO_AM = IN_SOAM;
    SO_DUONG = IN_SODUONG;
    AM_DUONG = IN_AMDUONG;
    CAN_CHI = IN_CANCHI;
    DUONG_LICH = IN_DUONGLICH;
    FOR SELECT STT_QUE, TEN_QUE, NGUYEN_QUE, DICH_QUE, NOIDUNG_QUE,
               THUONG_QUAI_QUE, HA_QUAI_QUE, HINH_QUE, KIEU_HINH, NGUYET_LENH
          FROM QUE
         WHERE THUONG_QUAI_QUE = :THUONG_QUAI AND HA_QUAI_QUE = :HA_QUAI
          INTO :STT_QUE, :TEN_QUE, :NGUYEN_QUE, :DICH_QUE, :NOIDUNG_QUE,
               :THUONG_QUAI_QUE, :HA_QUAI_QUE, :HINH_QUE, :KIEU_HINH, :NGUYET_LENH
    DO
        SUSPEND;
END^

/* The same row for the post-heaven hexagram; only the title differs. */
CREATE PROCEDURE que_hauthien (
    THUONG_QUAI   INTEGER,
    HA_QUAI       INTEGER,
    IN_HOTEN      VARCHAR(127),
    IN_ND         VARCHAR(31),
    IN_HOACONG    VARCHAR(63),
    IN_TNK        VARCHAR(63),
    IN_DNK        VARCHAR(63),
    IN_TIETKHI    VARCHAR(63),
    IN_BIEUTUONG  VARCHAR(63),
    IN_HOPMUASINH VARCHAR(63),
    IN_QUEHO      VARCHAR(63),
    IN_SOAM       VARCHAR(3),
    IN_SODUONG    VARCHAR(3),
    IN_AMDUONG    VARCHAR(10),
    IN_CANCHI     VARCHAR(63),
    IN_DUONGLICH  VARCHAR(63))
RETURNS (
    STT_QUE         INTEGER,
    TEN_QUE         VARCHAR(255),
    NGUYEN_QUE      VARCHAR(255),
    DICH_QUE        VARCHAR(2047),
    NOIDUNG_QUE     VARCHAR(2047),
    THUONG_QUAI_QUE INTEGER,
    HA_QUAI_QUE     INTEGER,
    HINH_QUE        BLOB SUB_TYPE BINARY,
    KIEU_HINH       VARCHAR(31),
    NGUYET_LENH     INTEGER,
    TIEN_HAU        VARCHAR(31),
    HO_TEN          VARCHAR(127),
    NGUYEN_DUONG    VARCHAR(31),
    HOA_CONG        VARCHAR(63),
    TNK_QUE         VARCHAR(63),
    DNK_QUE         VARCHAR(63),
    TIETKHI         VARCHAR(63),
    BIEUTUONG       VARCHAR(63),
    HOPMUASINH      VARCHAR(63),
    QUE_HO          VARCHAR(63),
    SO_AM           VARCHAR(3),
    SO_DUONG        VARCHAR(3),
    AM_DUONG        VARCHAR(10),
    CAN_CHI         VARCHAR(63),
    DUONG_LICH      VARCHAR(63))
AS
BEGIN
    FOR SELECT STT_QUE, TEN_QUE, NGUYEN_QUE, DICH_QUE, NOIDUNG_QUE,
               THUONG_QUAI_QUE, HA_QUAI_QUE, HINH_QUE, KIEU_HINH, NGUYET_LENH,
               HO_TEN, NGUYEN_DUONG, HOA_CONG, TNK_QUE, DNK_QUE, TIETKHI, BIEUTUONG,
               HOPMUASINH, QUE_HO, SO_AM, SO_DUONG, AM_DUONG, CAN_CHI, DUONG_LICH
          FROM que_tienthien(:THUONG_QUAI, :HA_QUAI, :IN_HOTEN, :IN_ND, :IN_HOACONG, :IN_TNK,
                             :IN_DNK, :IN_TIETKHI, :IN_BIEUTUONG, :IN_HOPMUASINH, :IN_QUEHO,
                             :IN_SOAM, :IN_SODUONG, :IN_AMDUONG, :IN_CANCHI, :IN_DUONGLICH)
          INTO :STT_QUE, :TEN_QUE, :NGUYEN_QUE, :DICH_QUE, :NOIDUNG_QUE,
               :THUONG_QUAI_QUE, :HA_QUAI_QUE, :HINH_QUE, :KIEU_HINH, :NGUYET_LENH,
               :HO_TEN, :NGUYEN_DUONG, :HOA_CONG, :TNK_QUE, :DNK_QUE, :TIETKHI, :BIEUTUONG,
               :HOPMUASINH, :QUE_HO, :SO_AM, :SO_DUONG, :AM_DUONG, :CAN_CHI, :DUONG_LICH
    DO
    BEGIN
        TIEN_HAU = 'Quẻ Hậu Thiên';
        SUSPEND;
    END
END^

/* The six lines of a hexagram with the ages of their major periods. The periods start at the
   nguyên đường line and go up, 9 years for a yang line and 6 for a yin one; the first starts
   at KET_TUOI_TIEN + 1. A line without a row counts as yin. DAI_VAN_HAO reads "first - last". */
CREATE PROCEDURE daivan_hauthien (
    IN_QUE        INTEGER,
    IN_ND         INTEGER,
    KET_TUOI_TIEN SMALLINT)
RETURNS (
    STT_QUE      INTEGER,
    STT_HAO      INTEGER,
    TEN_HAO      VARCHAR(255),
    NGUYEN_HAO   VARCHAR(255),
    DICH_HAO     VARCHAR(2047),
    NOIDUNG_HAO  VARCHAR(2047),
    AM_DUONG_HAO SMALLINT,
    HALAC_GIAI   VARCHAR(2047),
    DAI_VAN_HAO  VARCHAR(31))
AS
    DECLARE VARIABLE buoc INTEGER = 0;
    DECLARE VARIABLE so_hao INTEGER;
    DECLARE VARIABLE tuoi INTEGER;
    DECLARE VARIABLE so_nam INTEGER;
BEGIN
    IF (IN_ND IS NULL OR IN_ND < 1 OR IN_ND > 6) THEN
        EXIT;
    tuoi = COALESCE(KET_TUOI_TIEN, 0) + 1;
    WHILE (buoc < 6) DO
    BEGIN
        so_hao = MOD(IN_ND - 1 + buoc, 6) + 1;
        so_nam = 6;
        FOR SELECT STT_QUE, STT_HAO, TEN_HAO, NGUYEN_HAO, DICH_HAO, NOIDUNG_HAO,
                   AM_DUONG_HAO, HALAC_GIAI
              FROM HAO
             WHERE STT_QUE = :IN_QUE AND STT_HAO = :so_hao
              INTO :STT_QUE, :STT_HAO, :TEN_HAO, :NGUYEN_HAO, :DICH_HAO, :NOIDUNG_HAO,
                   :AM_DUONG_HAO, :HALAC_GIAI
        DO
        BEGIN
            IF (COALESCE(AM_DUONG_HAO, 0) <> 0) THEN
                so_nam = 9;
            DAI_VAN_HAO = tuoi || ' - ' || (tuoi + so_nam - 1);
            SUSPEND;
        END
        tuoi = tuoi + so_nam;
        buoc = buoc + 1;
    END
END^

/* The pre-heaven periods start at age 1. */
CREATE PROCEDURE daivan_tienthien (
    IN_QUE INTEGER,
    IN_ND  INTEGER)
RETURNS (
    STT_QUE      INTEGER,
    STT_HAO      INTEGER,
    TEN_HAO      VARCHAR(255),
    NGUYEN_HAO   VARCHAR(255),
    DICH_HAO     VARCHAR(2047),
    NOIDUNG_HAO  VARCHAR(2047),
    AM_DUONG_HAO SMALLINT,
    HALAC_GIAI   VARCHAR(2047),
    DAI_VAN_HAO  VARCHAR(31))
AS
BEGIN
    FOR SELECT STT_QUE, STT_HAO, TEN_HAO, NGUYEN_HAO, DICH_HAO, NOIDUNG_HAO,
               AM_DUONG_HAO, HALAC_GIAI, DAI_VAN_HAO
          FROM daivan_hauthien(:IN_QUE, :IN_ND, 0)
          INTO :STT_QUE, :STT_HAO, :TEN_HAO, :NGUYEN_HAO, :DICH_HAO, :NOIDUNG_HAO,
               :AM_DUONG_HAO, :HALAC_GIAI, :DAI_VAN_HAO
    DO
        SUSPEND;
END^

/* One year of a major period: the hexagram of the pair with the year's age and line. */
CREATE PROCEDURE que_luu_nien_nam (
    THUONG INTEGER,
    HA     INTEGER,
    ND     INTEGER,
    TUOI   INTEGER)
RETURNS (
    STT_QUE         INTEGER,
    TEN_QUE         VARCHAR(255),
    NGUYEN_QUE      VARCHAR(255),
    DICH_QUE        VARCHAR(2047),
    NOIDUNG_QUE     VARCHAR(2047),
    THUONG_QUAI_QUE INTEGER,
    HA_QUAI_QUE     INTEGER,
    HINH_QUE        BLOB SUB_TYPE BINARY,
    KIEU_HINH       VARCHAR(31),
    TUOI_QUE        INTEGER,
    NGUYENDUONG_QUE INTEGER)
AS
BEGIN
    TUOI_QUE = TUOI;
    NGUYENDUONG_QUE = ND;
    FOR SELECT STT_QUE, TEN_QUE, NGUYEN_QUE, DICH_QUE, NOIDUNG_QUE,
               THUONG_QUAI_QUE, HA_QUAI_QUE, HINH_QUE, KIEU_HINH
          FROM QUE
         WHERE THUONG_QUAI_QUE = :THUONG AND HA_QUAI_QUE = :HA
          INTO :STT_QUE, :TEN_QUE, :NGUYEN_QUE, :DICH_QUE, :NOIDUNG_QUE,
               :THUONG_QUAI_QUE, :HA_QUAI_QUE, :HINH_QUE, :KIEU_HINH
    DO
        SUSPEND;
END^

/* The years of a yang (nine-year) major period, one row a group, in group order. */
CREATE PROCEDURE tinh_luu_nien_9 (
    thuong_1 INTEGER, ha_1 INTEGER, nd_1 INTEGER, tuoi_1 INTEGER,
    thuong_2 INTEGER, ha_2 INTEGER, nd_2 INTEGER, tuoi_2 INTEGER,
    thuong_3 INTEGER, ha_3 INTEGER, nd_3 INTEGER, tuoi_3 INTEGER,
    thuong_4 INTEGER, ha_4 INTEGER, nd_4 INTEGER, tuoi_4 INTEGER,
    thuong_5 INTEGER, ha_5 INTEGER, nd_5 INTEGER, tuoi_5 INTEGER,
    thuong_6 INTEGER, ha_6 INTEGER, nd_6 INTEGER, tuoi_6 INTEGER,
    thuong_7 INTEGER, ha_7 INTEGER, nd_7 INTEGER, tuoi_7 INTEGER,
    thuong_8 INTEGER, ha_8 INTEGER, nd_8 INTEGER, tuoi_8 INTEGER,
    thuong_9 INTEGER, ha_9 INTEGER, nd_9 INTEGER, tuoi_9 INTEGER)
RETURNS (
    STT_QUE         INTEGER,
    TEN_QUE         VARCHAR(255),
    NGUYEN_QUE      VARCHAR(255),
    DICH_QUE        VARCHAR(2047),
    NOIDUNG_QUE     VARCHAR(2047),
    THUONG_QUAI_QUE INTEGER,
    HA_QUAI_QUE     INTEGER,
    HINH_QUE        BLOB SUB_TYPE BINARY,
    KIEU_HINH       VARCHAR(31),
    TUOI_QUE        INTEGER,
    NGUYENDUONG_QUE INTEGER)
AS
BEGIN
    FOR SELECT STT_QUE, TEN_QUE, NGUYEN_QUE, DICH_QUE, NOIDUNG_QUE, THUONG_QUAI_QUE,
               HA_QUAI_QUE, HINH_QUE, KIEU_HINH, TUOI_QUE, NGUYENDUONG_QUE
          FROM (SELECT 1 AS NHOM, n.* FROM que_luu_nien_nam(:thuong_1, :ha_1, :nd_1, :tuoi_1) n
                UNION ALL SELECT 2, n.* FROM que_luu_nien_nam(:thuong_2, :ha_2, :nd_2, :tuoi_2) n
                UNION ALL SELECT 3, n.* FROM que_luu_nien_nam(:thuong_3, :ha_3, :nd_3, :tuoi_3) n
                UNION ALL SELECT 4, n.* FROM que_luu_nien_nam(:thuong_4, :ha_4, :nd_4, :tuoi_4) n
                UNION ALL SELECT 5, n.* FROM que_luu_nien_nam(:thuong_5, :ha_5, :nd_5, :tuoi_5) n
                UNION ALL SELECT 6, n.* FROM que_luu_nien_nam(:thuong_6, :ha_6, :nd_6, :tuoi_6) n
                UNION ALL SELECT 7, n.* FROM que_luu_nien_nam(:thuong_7, :ha_7, :nd_7, :tuoi_7) n
                UNION ALL SELECT 8, n.* FROM que_luu_nien_nam(:thuong_8, :ha_8, :nd_8, :tuoi_8) n
                UNION ALL SELECT 9, n.* FROM que_luu_nien_nam(:thuong_9, :ha_9, :nd_9, :tuoi_9) n)
         ORDER BY NHOM
          INTO :STT_QUE, :TEN_QUE, :NGUYEN_QUE, :DICH_QUE, :NOIDUNG_QUE, :THUONG_QUAI_QUE,
               :HA_QUAI_QUE, :HINH_QUE, :KIEU_HINH, :TUOI_QUE, :NGUYENDUONG_QUE
    DO
        SUSPEND;
END^

/* The years of a yin (six-year) major period, one row a group, in group order. */
CREATE PROCEDURE tinh_luu_nien_6 (
    thuong_1 INTEGER, ha_1 INTEGER, nd_1 INTEGER, tuoi_1 INTEGER,
    thuong_2 INTEGER, ha_2 INTEGER, nd_2 INTEGER, tuoi_2 INTEGER,
    thuong_3 INTEGER, ha_3 INTEGER, nd_3 INTEGER, tuoi_3 INTEGER,
    thuong_4 INTEGER, ha_4 INTEGER, nd_4 INTEGER, tuoi_4 INTEGER,
    thuong_5 INTEGER, ha_5 INTEGER, nd_5 INTEGER, tuoi_5 INTEGER,
    thuong_6 INTEGER, ha_6 INTEGER, nd_6 INTEGER, tuoi_6 INTEGER)
RETURNS (
    STT_QUE         INTEGER,
    TEN_QUE         VARCHAR(255),
    NGUYEN_QUE      VARCHAR(255),
    DICH_QUE        VARCHAR(2047),
    NOIDUNG_QUE     VARCHAR(2047),
    THUONG_QUAI_QUE INTEGER,
    HA_QUAI_QUE     INTEGER,
    HINH_QUE        BLOB SUB_TYPE BINARY,
    KIEU_HINH       VARCHAR(31),
    TUOI_QUE        INTEGER,
    NGUYENDUONG_QUE INTEGER)
AS
BEGIN
    /* The nine-year procedure with its last three groups empty: a group without trigrams has no row. */
    FOR SELECT STT_QUE, TEN_QUE, NGUYEN_QUE, DICH_QUE, NOIDUNG_QUE, THUONG_QUAI_QUE,
               HA_QUAI_QUE, HINH_QUE, KIEU_HINH, TUOI_QUE, NGUYENDUONG_QUE
          FROM tinh_luu_nien_9(:thuong_1, :ha_1, :nd_1, :tuoi_1, :thuong_2, :ha_2, :nd_2, :tuoi_2,
                               :thuong_3, :ha_3, :nd_3, :tuoi_3, :thuong_4, :ha_4, :nd_4, :tuoi_4,
                               :thuong_5, :ha_5, :nd_5, :tuoi_5, :thuong_6, :ha_6, :nd_6, :tuoi_6,
                               NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)
          INTO :STT_QUE, :TEN_QUE, :NGUYEN_QUE, :DICH_QUE, :NOIDUNG_QUE, :THUONG_QUAI_QUE,
               :HA_QUAI_QUE, :HINH_QUE, :KIEU_HINH, :TUOI_QUE, :NGUYENDUONG_QUE
    DO
        SUSPEND;
END^

/* One month of a year: the hexagram of the pair with the month's line, number and name. */
CREATE PROCEDURE que_nguyet_van_thang (
    THUONG INTEGER,
    HA     INTEGER,
    ND     INTEGER,
    THANG  INTEGER)
RETURNS (
    STT_QUE         INTEGER,
    TEN_QUE         VARCHAR(255),
    NGUYEN_QUE      VARCHAR(255),
    DICH_QUE        VARCHAR(2047),
    NOIDUNG_QUE     VARCHAR(2047),
    THUONG_QUAI_QUE INTEGER,
    HA_QUAI_QUE     INTEGER,
    HINH_QUE        BLOB SUB_TYPE BINARY,
    KIEU_HINH       VARCHAR(31),
    NGUYENDUONG_QUE INTEGER,
    THANG_QUE       INTEGER,
    TEN_THANG_QUE   VARCHAR(31))
AS
BEGIN
    NGUYENDUONG_QUE = ND;
    THANG_QUE = THANG;
    TEN_THANG_QUE = 'Tháng ' || THANG;
    FOR SELECT STT_QUE, TEN_QUE, NGUYEN_QUE, DICH_QUE, NOIDUNG_QUE,
               THUONG_QUAI_QUE, HA_QUAI_QUE, HINH_QUE, KIEU_HINH
          FROM QUE
         WHERE THUONG_QUAI_QUE = :THUONG AND HA_QUAI_QUE = :HA
          INTO :STT_QUE, :TEN_QUE, :NGUYEN_QUE, :DICH_QUE, :NOIDUNG_QUE,
               :THUONG_QUAI_QUE, :HA_QUAI_QUE, :HINH_QUE, :KIEU_HINH
    DO
        SUSPEND;
END^

/* The six months of a year, one row a group, in group order. */
CREATE PROCEDURE tinh_nguyet_van (
    thuong_1 INTEGER, ha_1 INTEGER, nd_1 INTEGER, thang_1 INTEGER,
    thuong_2 INTEGER, ha_2 INTEGER, nd_2 INTEGER, thang_2 INTEGER,
    thuong_3 INTEGER, ha_3 INTEGER, nd_3 INTEGER, thang_3 INTEGER,
    thuong_4 INTEGER, ha_4 INTEGER, nd_4 INTEGER, thang_4 INTEGER,
    thuong_5 INTEGER, ha_5 INTEGER, nd_5 INTEGER, thang_5 INTEGER,
    thuong_6 INTEGER, ha_6 INTEGER, nd_6 INTEGER, thang_6 INTEGER)
RETURNS (
    STT_QUE         INTEGER,
    TEN_QUE         VARCHAR(255),
    NGUYEN_QUE      VARCHAR(255),
    DICH_QUE        VARCHAR(2047),
    NOIDUNG_QUE     VARCHAR(2047),
    THUONG_QUAI_QUE INTEGER,
    HA_QUAI_QUE     INTEGER,
    HINH_QUE        BLOB SUB_TYPE BINARY,
    KIEU_HINH       VARCHAR(31),
    NGUYENDUONG_QUE INTEGER,
    THANG_QUE       INTEGER,
    TEN_THANG_QUE   VARCHAR(31))
AS
BEGIN
    FOR SELECT STT_QUE, TEN_QUE, NGUYEN_QUE, DICH_QUE, NOIDUNG_QUE, THUONG_QUAI_QUE,
               HA_QUAI_QUE, HINH_QUE, KIEU_HINH, NGUYENDUONG_QUE, THANG_QUE, TEN_THANG_QUE
          FROM (SELECT 1 AS NHOM, t.* FROM que_nguyet_van_thang(:thuong_1, :ha_1, :nd_1, :thang_1) t
                UNION ALL SELECT 2, t.* FROM que_nguyet_van_thang(:thuong_2, :ha_2, :nd_2, :thang_2) t
                UNION ALL SELECT 3, t.* FROM que_nguyet_van_thang(:thuong_3, :ha_3, :nd_3, :thang_3) t
                UNION ALL SELECT 4, t.* FROM que_nguyet_van_thang(:thuong_4, :ha_4, :nd_4, :thang_4) t
                UNION ALL SELECT 5, t.* FROM que_nguyet_van_thang(:thuong_5, :ha_5, :nd_5, :thang_5) t
                UNION ALL SELECT 6, t.* FROM que_nguyet_van_thang(:thuong_6, :ha_6, :nd_6, :thang_6) t)
         ORDER BY NHOM
          INTO :STT_QUE, :TEN_QUE, :NGUYEN_QUE, :DICH_QUE, :NOIDUNG_QUE, :THUONG_QUAI_QUE,
               :HA_QUAI_QUE, :HINH_QUE, :KIEU_HINH, :NGUYENDUONG_QUE, :THANG_QUE, :TEN_THANG_QUE
    DO
        SUSPEND;
END^

SET TERM ; ^

COMMIT;
