#include "frmDMIChing.h"

#include "BoundedProcess.h"
#include "FileAccess.h"
#include "MsgDlgForm.h"
#include "TerminationSignals.h"
#include "frmDMIChingCheck.h"

#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

TIchingDM* IchingDM = nullptr;

namespace {

const QString DatabaseFileName = QStringLiteral("KINHDICH.GDB");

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

// The check started by CheckBookAhead, for the module that connects to the same file.
struct BookCheckAhead
{
    QString file;
    QDeadlineTimer deadline;
    BoundedProcess process;
};
std::unique_ptr<BookCheckAhead> checkAhead;

bool sameFile(const QString& a, const QString& b)
{
    return a == b || (!QFileInfo(a).canonicalFilePath().isEmpty()
                      && QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath());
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
    qryNguoi->setFetchOnDemand(true); // the list opens at once, however many persons are kept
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
    ConnectionDB->disconnect();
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

void TIchingDM::CheckBookAhead(const QString& programFolder, const QString& checkProgram)
{
    auto check = std::make_unique<BookCheckAhead>();
    check->file = QDir(programFolder).filePath(DatabaseFileName);
    check->deadline = QDeadlineTimer(BookCheck::Milliseconds);
    // The check inherits the engine's lock folder, so that it and the program share the locks.
    PrepareEmbeddedEngine();
    // A program that cannot be started leaves nothing checked: the module then says so.
    check->process.start(checkProgram, {check->file},
                         {QString::fromLatin1(BookCheck::PasswordVariable) + QLatin1Char('=') + databasePassword()});
    checkAhead = std::move(check);
}

void TIchingDM::DataModuleCreate()
{
    if (ConnectionDB->isConnected())
        ConnectionDB->disconnect();
    const QString folder = m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
    ConnectionDB->setDatabaseName(QDir(folder).filePath(DatabaseFileName));
    ConnectionDB->setUserName(BookCheck::User);
    ConnectionDB->setPassword(databasePassword());
    std::unique_ptr<BookCheckAhead> check;
    if (checkAhead && sameFile(checkAhead->file, ConnectionDB->databaseName()))
        check = std::move(checkAhead);
    try {
        if (check) {
            // The file is opened here only once its check has passed in a process of its own: the
            // engine can hang or crash on a damaged file, and that process is then given up on.
            switch (check->process.wait(check->deadline, TerminationRequested)) {
            case BoundedProcess::Outcome::Succeeded:
                break;
            case BoundedProcess::Outcome::TimedOut:
                throw std::runtime_error("the book check did not end");
            default:
                throw std::runtime_error("the book check failed");
            }
        }
        ConnectionDB->connect();
        // The check ran the contents statement on the file already; without one it runs here.
        if (!check)
            BookCheck::checkContents(*ConnectionDB);
    } catch (const std::exception&) {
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
    // A day its month does not have (31/02, typed in the list's grid) would make a person that
    // can never be opened into the birth-chart page.
    const auto birth = [this](const char* field) { return qryNguoi->value(QString::fromLatin1(field)); };
    const QVariant day = birth("NGAY_SINH"), month = birth("THANG_SINH"), year = birth("NAM_SINH");
    if (!day.isNull() && !month.isNull() && !year.isNull()) {
        const QDate first(year.toInt(), month.toInt(), 1);
        if (first.isValid() && day.toInt() > first.daysInMonth()) {
            ShowMsgDlg(QStringLiteral(u"Ngày sinh không hợp lệ: tháng %1 năm %2 không có ngày %3. Vui lòng sửa lại!")
                           .arg(month.toInt())
                           .arg(year.toInt())
                           .arg(day.toInt()),
                       0, 0);
            qryNguoi->focusField(QStringLiteral("NGAY_SINH"));
            return false;
        }
    }
    return true;
}
