/* Tables and generator of KINHDICH.GDB. Text lengths are in characters (UNICODE_FSS). */

/* The 64 hexagrams in King Wen order. */
CREATE TABLE QUE (
    STT_QUE         INTEGER NOT NULL,
    TEN_QUE         VARCHAR(255) NOT NULL,
    NGUYEN_QUE      VARCHAR(255),
    DICH_QUE        VARCHAR(2047),
    NOIDUNG_QUE     VARCHAR(2047),
    THUONG_QUAI_QUE INTEGER,
    HA_QUAI_QUE     INTEGER,
    HINH_QUE        BLOB SUB_TYPE BINARY,
    KIEU_HINH       VARCHAR(31),
    NGUYET_LENH     INTEGER,
    CONSTRAINT PK_QUE PRIMARY KEY (STT_QUE),
    /* every lookup by trigram pair expects exactly one row */
    CONSTRAINT UQ_QUE_QUAI UNIQUE (THUONG_QUAI_QUE, HA_QUAI_QUE)
);

/* The six lines of each hexagram; line 1 is the bottom line. */
CREATE TABLE HAO (
    STT_QUE      INTEGER NOT NULL,
    STT_HAO      INTEGER NOT NULL,
    TEN_HAO      VARCHAR(255) NOT NULL,
    NGUYEN_HAO   VARCHAR(255),
    DICH_HAO     VARCHAR(2047),
    NOIDUNG_HAO  VARCHAR(2047),
    AM_DUONG_HAO SMALLINT,
    HALAC_GIAI   VARCHAR(2047),
    CONSTRAINT PK_HAO PRIMARY KEY (STT_QUE, STT_HAO),
    CONSTRAINT FK_HAO_QUE FOREIGN KEY (STT_QUE) REFERENCES QUE (STT_QUE),
    CONSTRAINT CK_HAO_STT CHECK (STT_HAO BETWEEN 1 AND 6),
    CONSTRAINT CK_HAO_AM_DUONG CHECK (AM_DUONG_HAO IN (0, 1))
);

/* The nuclear-hexagram lookup asks for a line place and its yin or yang across all hexagrams;
   without this index it reads every line row, texts and all, on each cast. */
CREATE INDEX IX_HAO_VI_AM_DUONG ON HAO (STT_HAO, AM_DUONG_HAO);

/* Person records, the only table the program writes. */
CREATE TABLE NGUOI (
    STT_NGUOI    INTEGER NOT NULL,
    MA_DIADIEM   INTEGER,
    HO_TEN       VARCHAR(127) NOT NULL,
    GIO_SINH     INTEGER NOT NULL,
    PHUT_SINH    INTEGER NOT NULL,
    NGAY_SINH    INTEGER NOT NULL,
    THANG_SINH   INTEGER,
    NAM_SINH     INTEGER,
    GIOI_TINH    SMALLINT NOT NULL,
    DUONG_LICH   SMALLINT,
    DIA_CHI      VARCHAR(127),
    SO_DIENTHOAI VARCHAR(31),
    E_MAIL       VARCHAR(63),
    NOTES        VARCHAR(2047),
    CONSTRAINT PK_NGUOI PRIMARY KEY (STT_NGUOI)
);

CREATE GENERATOR GEN_NGUOI;

COMMIT;
