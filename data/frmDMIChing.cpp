#include "frmDMIChing.h"

#include "BookSeal.h"
#include "FileAccess.h"
#include "MsgDlgForm.h"
#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

TIchingDM* IchingDM = nullptr;

namespace {

const QString DatabaseFileName = QStringLiteral("KINHDICH.GDB");
const QString DatabaseUser = QStringLiteral("SYSDBA");

const QStringList HaoOfQue{QStringLiteral("select * from hao"), QStringLiteral("where hao.stt_que = :STT_QUE")};

const QStringList QueOfTrigrams{QStringLiteral("select * from que"),
                                QStringLiteral("where que.thuong_quai_que = :THUONG_QUAI and "),
                                QStringLiteral("      que.ha_quai_que = :HA_QUAI")};

// The hexagram whose lines 1 to 6 are AD_2, AD_3, AD_4, AD_3, AD_4, AD_5.
const QStringList NuclearQuery{
    QStringLiteral("select h6.stt_que, que.thuong_quai_que, que.ha_quai_que from hao h6"),
    QStringLiteral("  inner join que on (h6.stt_que = que.stt_que)"),
    QStringLiteral("where h6.stt_que in (select h5.stt_que from hao h5"),
    QStringLiteral("                     where h5.stt_que in (select h4.stt_que from hao h4"),
    QStringLiteral("                     where h4.stt_que in (select h3.stt_que from hao h3"),
    QStringLiteral("                     where h3.stt_que in (select h2.stt_que from hao h2"),
    QStringLiteral("                                          where h2.stt_que in (select h1.stt_que from hao h1"),
    QStringLiteral("                                                               where h1.stt_hao = 1 and"),
    QStringLiteral("                                                                     h1.am_duong_hao = :AD_2) and"),
    QStringLiteral("                                                h2.stt_hao = 2 and"),
    QStringLiteral("                                                h2.am_duong_hao = :AD_3) and"),
    QStringLiteral("                           h3.stt_hao = 3 and"),
    QStringLiteral("                           h3.am_duong_hao = :AD_4) and"),
    QStringLiteral("      h4.stt_hao = 4 and"),
    QStringLiteral("      h4.am_duong_hao = :AD_3) and"),
    QStringLiteral("      h5.stt_hao = 5 and"),
    QStringLiteral("      h5.am_duong_hao = :AD_4) and"),
    QStringLiteral("      h6.stt_hao = 6 and"),
    QStringLiteral("      h6.am_duong_hao = :AD_5"),
};

const QStringList MaiHoaMainQuery{
    QStringLiteral("select STT_QUE"),       QStringLiteral("     , TEN_QUE"),
    QStringLiteral("     , NGUYEN_QUE"),    QStringLiteral("     , DICH_QUE"),
    QStringLiteral("     , NOIDUNG_QUE"),   QStringLiteral("     , THUONG_QUAI_QUE"),
    QStringLiteral("     , HA_QUAI_QUE"),   QStringLiteral("     , KIEU_HINH"),
    QStringLiteral("     , NGUYET_LENH"),   QStringLiteral("     , HINH_QUE"),
    QStringLiteral("from que"),
    QStringLiteral("where que.thuong_quai_que = :THUONG_QUAI and "),
    QStringLiteral("      que.ha_quai_que = :HA_QUAI"),
};

const QStringList PersonInsert{
    QStringLiteral("INSERT INTO NGUOI("), QStringLiteral("   STT_NGUOI, /*PK*/"), QStringLiteral("   MA_DIADIEM,"),
    QStringLiteral("   HO_TEN,"),         QStringLiteral("   GIO_SINH,"),         QStringLiteral("   PHUT_SINH,"),
    QStringLiteral("   NGAY_SINH,"),      QStringLiteral("   THANG_SINH,"),       QStringLiteral("   NAM_SINH,"),
    QStringLiteral("   GIOI_TINH,"),      QStringLiteral("   DUONG_LICH,"),       QStringLiteral("   DIA_CHI,"),
    QStringLiteral("   SO_DIENTHOAI,"),   QStringLiteral("   E_MAIL,"),           QStringLiteral("   NOTES)"),
    QStringLiteral("VALUES ("),           QStringLiteral("   :STT_NGUOI,"),       QStringLiteral("   :MA_DIADIEM,"),
    QStringLiteral("   :HO_TEN,"),        QStringLiteral("   :GIO_SINH,"),        QStringLiteral("   :PHUT_SINH,"),
    QStringLiteral("   :NGAY_SINH,"),     QStringLiteral("   :THANG_SINH,"),      QStringLiteral("   :NAM_SINH,"),
    QStringLiteral("   :GIOI_TINH,"),     QStringLiteral("   :DUONG_LICH,"),      QStringLiteral("   :DIA_CHI,"),
    QStringLiteral("   :SO_DIENTHOAI,"),  QStringLiteral("   :E_MAIL,"),          QStringLiteral("   :NOTES)"),
};

const QStringList PersonUpdate{
    QStringLiteral("UPDATE NGUOI SET"),
    QStringLiteral("   STT_NGUOI = :STT_NGUOI, /*PK*/"),
    QStringLiteral("   MA_DIADIEM = :MA_DIADIEM,"),
    QStringLiteral("   HO_TEN = :HO_TEN,"),
    QStringLiteral("   GIO_SINH = :GIO_SINH,"),
    QStringLiteral("   PHUT_SINH = :PHUT_SINH,"),
    QStringLiteral("   NGAY_SINH = :NGAY_SINH,"),
    QStringLiteral("   THANG_SINH = :THANG_SINH,"),
    QStringLiteral("   NAM_SINH = :NAM_SINH,"),
    QStringLiteral("   GIOI_TINH = :GIOI_TINH,"),
    QStringLiteral("   DUONG_LICH = :DUONG_LICH,"),
    QStringLiteral("   DIA_CHI = :DIA_CHI,"),
    QStringLiteral("   SO_DIENTHOAI = :SO_DIENTHOAI,"),
    QStringLiteral("   E_MAIL = :E_MAIL,"),
    QStringLiteral("   NOTES = :NOTES"),
    QStringLiteral("WHERE"),
    QStringLiteral("   STT_NGUOI = :OLD_STT_NGUOI"),
};

const QStringList PersonDelete{QStringLiteral("DELETE FROM NGUOI"), QStringLiteral("WHERE"),
                               QStringLiteral("   STT_NGUOI = :OLD_STT_NGUOI")};

// A file the engine opens may still not be our book: half a copy, or another program's database.
// Every hexagram row with its picture and every line row is read (a missing page shows here, not
// when a reading window needs it), the seven procedures must be there, and one of them must run.
// One statement, so one round through the engine: a few milliseconds on the book as built.
const char* const BookCheck =
    "select (select count(*) from que), (select count(hinh_que) from que where octet_length(hinh_que) > 0),"
    " (select count(*) from hao),"
    " (select count(*) from rdb$procedures where rdb$procedure_name in ('QUE_TIENTHIEN', 'QUE_HAUTHIEN',"
    " 'DAIVAN_TIENTHIEN', 'DAIVAN_HAUTHIEN', 'TINH_LUU_NIEN_6', 'TINH_LUU_NIEN_9', 'TINH_NGUYET_VAN')),"
    " (select count(*) from daivan_tienthien(1, 1))"
    " from rdb$database";
// What each column must be: 64 hexagrams, each with its picture, 384 lines, 7 procedures, 6 rows.
const qint64 BookExpected[] = {64, 64, 384, 7, 6};

// The book check's answer from the connected file.
QVariantList bookCheckRow(const DatasetConnection& connection)
{
    QSqlQuery q = connection.execute(QString::fromLatin1(BookCheck));
    if (!q.next())
        throw std::runtime_error("the book check gave no row");
    QVariantList row;
    for (int column = 0; column < int(std::size(BookExpected)); ++column)
        row << q.value(column);
    return row;
}

// Throws when `row` is not the answer of a readable book.
void expectBook(const QVariantList& row)
{
    if (row.size() != int(std::size(BookExpected)))
        throw std::runtime_error("the book check gave another row");
    for (int column = 0; column < int(std::size(BookExpected)); ++column)
        if (row.at(column).toLongLong() != BookExpected[column])
            throw std::runtime_error("the book does not hold what it should");
}

// Throws when the connected file is not a readable book.
void checkBook(const DatasetConnection& connection)
{
    // Opened ahead, the connection ran the check as its warm-up, unless the file is, to the byte,
    // the book checked and sealed at the end of the last session.
    QVariantList row = connection.warmUpRow();
    if (row.isEmpty()) {
        if (BookSeal::unchanged(connection.databaseName()))
            return;
        row = bookCheckRow(connection);
    }
    expectBook(row);
}

} // namespace

TIchingDM::TIchingDM(QObject* parent, const QString& programFolder, Connect when)
    : QObject(parent), m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("IchingDM"));
    IchingDM = this;
    ConnectionDB = new DatasetConnection(this);
    ConnectionDB->setObjectName(QStringLiteral("ConnectionDB"));

    qryQue = makeQuery("qryQue", dsQue, "dsQue");
    qryQue->setSql({QStringLiteral("select * from que")});

    qryHao = makeQuery("qryHao", dsHao, "dsHao");
    qryHao->setSql(HaoOfQue);
    qryHao->setMasterSource(dsQue, {QStringLiteral("STT_QUE")});

    qryQueHoThien = makeQuery("qryQueHoThien", dsQueHoThien, "dsQueHoThien");
    qryQueHoThien->setSql(NuclearQuery);

    qryQueChuMaiHoa = makeQuery("qryQueChuMaiHoa", dsQueChuMaiHoa, "dsQueChuMaiHoa");
    qryQueChuMaiHoa->setSql(MaiHoaMainQuery);

    qryHaoChuMaiHoa = makeQuery("qryHaoChuMaiHoa", dsHaoChuMaiHoa, "dsHaoChuMaiHoa");
    qryHaoChuMaiHoa->setSql(HaoOfQue);
    qryHaoChuMaiHoa->setMasterSource(dsQueChuMaiHoa, {QStringLiteral("STT_QUE")});

    qryQueBienMaiHoa = makeQuery("qryQueBienMaiHoa", dsQueBienMaiHoa, "dsQueBienMaiHoa");
    qryQueBienMaiHoa->setSql(QueOfTrigrams);

    qryHaoBienMaiHoa = makeQuery("qryHaoBienMaiHoa", dsHaoBienMaiHoa, "dsHaoBienMaiHoa");
    qryHaoBienMaiHoa->setSql(HaoOfQue);
    qryHaoBienMaiHoa->setMasterSource(dsQueBienMaiHoa, {QStringLiteral("STT_QUE")});

    qryTienThienHaLac = makeQuery("qryTienThienHaLac", dsTienThienHaLac, "dsTienThienHaLac");
    qryTienThienHaLac->setSql(QueOfTrigrams);

    qryNguoi = makeQuery("qryNguoi", dsNguoi, "dsNguoi");
    qryNguoi->setSql({QStringLiteral("SELECT *"), QStringLiteral("FROM NGUOI")});
    qryNguoi->setInsertSql(PersonInsert);
    qryNguoi->setEditSql(PersonUpdate);
    qryNguoi->setDeleteSql(PersonDelete);
    qryNguoi->setGeneratorLink(QStringLiteral("STT_NGUOI"), QStringLiteral("GEN_NGUOI"));
    qryNguoi->setAfterInsertHandler([this] { qryNguoiAfterInsert(); });
    qryNguoi->setBeforePostHandler([this] { return qryNguoiBeforePost(); });

    if (when == Connect::AtCreation)
        DataModuleCreate();
}

TIchingDM::~TIchingDM()
{
    if (IchingDM == this)
        IchingDM = nullptr;
    closeQueries();
}

void TIchingDM::closeQueries()
{
    // Unsaved edits are dropped and the queries closed while their connection still exists.
    for (DatasetQuery* query : findChildren<DatasetQuery*>()) {
        query->cancel();
        query->close();
    }
}

void TIchingDM::CloseBook()
{
    closeQueries();
    if (!ConnectionDB->isConnected())
        return;
    const QString book = ConnectionDB->databaseName();
    bool checked = false;
    try {
        expectBook(bookCheckRow(*ConnectionDB));
        checked = true;
    } catch (const std::exception&) {
    }
    ConnectionDB->disconnect();
    if (checked)
        BookSeal::seal(book);
    else
        BookSeal::forget();
}

DatasetQuery* TIchingDM::makeQuery(const char* name, DatasetSource*& source, const char* sourceName)
{
    auto* query = new DatasetQuery(ConnectionDB, this);
    query->setObjectName(QLatin1String(name));
    source = new DatasetSource(query, this);
    source->setObjectName(QLatin1String(sourceName));
    return query;
}

QString TIchingDM::databasePassword()
{
    const QString file = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/database.ini");
    // Read only from a regular file: a FIFO or a device in its place is never waited on, and
    // anything but a readable file of settings leaves the usual password.
    const SettingsFileContents settings = ReadSettingsFile(file, 64 * 1024);
    const QString password = settings.status == SettingsFileContents::Read
        ? IniValue(settings.bytes, QStringLiteral("Database"), QStringLiteral("Password"))
        : QString();
    return password.isNull() ? QStringLiteral("plumbgrid") : password;
}

void TIchingDM::AttachBookAhead(const QString& programFolder)
{
    const QString book = QDir(programFolder).filePath(DatabaseFileName);
    BookSeal::startReading(book);
    DatasetConnection::attachAhead(book, DatabaseUser, databasePassword(), QString::fromLatin1(BookCheck),
                                   [book] { return !BookSeal::unchanged(book); });
}

void TIchingDM::DataModuleCreate()
{
    if (ConnectionDB->isConnected())
        ConnectionDB->disconnect();
    const QString folder = m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
    ConnectionDB->setDatabaseName(QDir(folder).filePath(DatabaseFileName));
    ConnectionDB->setUserName(DatabaseUser);
    ConnectionDB->setPassword(databasePassword());
    try {
        ConnectionDB->connect();
        checkBook(*ConnectionDB);
        // What was read of the file at start says nothing of it later in the session.
        BookSeal::stopReading();
    } catch (const std::exception&) {
        BookSeal::stopReading();
        QuitOnTerminationSignals(); // the engine took the signals while it attached
        // Nothing may be written to a file that is not the book.
        if (ConnectionDB->isConnected())
            ConnectionDB->disconnect();
        // Asked to stop meanwhile (the engine may have given up for that reason): no message.
        if (!TerminationRequested())
            ShowMsgDlg(QStringLiteral(u"Không khởi động được chương trình! (Lỗi Local DB)"), 0, 0);
        // Queued: the event loop has not started yet; it ends at its first turn.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    }
}

void TIchingDM::qryNguoiAfterInsert()
{
    qryNguoi->setValue(QStringLiteral("DUONG_LICH"), 1);
}

bool TIchingDM::qryNguoiBeforePost()
{
    if (qryNguoi->asString(QStringLiteral("HO_TEN")).isEmpty()) {
        ShowMsgDlg(QStringLiteral(u"Họ tên chưa có. Vui lòng nhập vào!"), 0, 0);
        qryNguoi->focusField(QStringLiteral("HO_TEN"));
        return false;
    }
    // The engine checks UNICODE_FSS text by bytes, three per character, so it takes a text
    // longer than the column and then refuses to read the row back. Each UTF-16 unit is at most
    // three bytes there (a character beyond U+FFFF is stored as its two halves), so counting units
    // against the width keeps every row readable, emoji included.
    static const std::pair<const char*, const char16_t*> textColumns[] = {
        {"HO_TEN", u"Họ tên"}, {"DIA_CHI", u"Địa chỉ"}, {"SO_DIENTHOAI", u"Số điện thoại"},
        {"E_MAIL", u"E-mail"}, {"NOTES", u"Ghi chú"}};
    for (const auto& [field, caption] : textColumns) {
        const QString name = QString::fromLatin1(field);
        const int width = qryNguoi->fieldSize(name);
        if (width <= 0 || qryNguoi->asString(name).size() <= width)
            continue;
        ShowMsgDlg(QStringLiteral(u"%1 chỉ được dài tối đa %2 ký tự. Vui lòng nhập ngắn lại!")
                       .arg(QString::fromUtf16(caption))
                       .arg(width),
                   0, 0);
        qryNguoi->focusField(name);
        return false;
    }
    return true;
}
