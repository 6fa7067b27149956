// Person records through the shared person query: the rules for new records and empty names,
// keys from the generator, hostile text, and what survives a restart or a killed process.
#include "ChildTest.h"
#include "DatasetError.h"
#include "test_database_support.h"
#include "test_msgdlg_support.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

namespace {

// The birth fields a new record gets from the main window.
void fillBirth(DatasetQuery& q)
{
    q.setValue(QStringLiteral("GIO_SINH"), 7);
    q.setValue(QStringLiteral("PHUT_SINH"), 45);
    q.setValue(QStringLiteral("NGAY_SINH"), 3);
    q.setValue(QStringLiteral("THANG_SINH"), 2);
    q.setValue(QStringLiteral("NAM_SINH"), 1985);
    q.setValue(QStringLiteral("GIOI_TINH"), 0);
}

class PersonTest : public DataModuleTest
{
protected:
    // Counts rows straight from the table with its own statement, independent of the state of
    // qryNguoi.
    int people() { return scalar(QStringLiteral("select count(*) from nguoi")).toInt(); }

    // Inserts, fills and posts one record; returns its key.
    qint64 save(const QString& name, const QString& notes = QString())
    {
        // Runs the full open, insert, fill, post and close cycle. A refused post fails the test
        // through EXPECT_TRUE, but the function still returns whatever STT_NGUOI holds.
        DatasetQuery& q = *dm->qryNguoi;
        q.open();
        q.insert();
        fillBirth(q);
        q.setValue(QStringLiteral("HO_TEN"), name);
        // The default QString() is null and leaves NOTES unset. An empty but non-null string would
        // be written.
        if (!notes.isNull())
            q.setValue(QStringLiteral("NOTES"), notes);
        EXPECT_TRUE(q.post());
        // The key is read after post and before close, while the posted record is still current.
        const qint64 key = q.value(QStringLiteral("STT_NGUOI")).toLongLong();
        q.close();
        return key;
    }
};

TEST_F(PersonTest, NewRecordIsASolarDateRecord)
{
    DatasetQuery& q = *dm->qryNguoi;
    q.open();
    q.insert();
    EXPECT_EQ(q.state(), DatasetQuery::State::Insert);
    // DUONG_LICH is already 1 straight after insert, before fillBirth or any other setValue.
    EXPECT_EQ(q.asInteger(QStringLiteral("DUONG_LICH")), 1) << "set before the caller fills anything";
    EXPECT_TRUE(q.isNull(QStringLiteral("HO_TEN")));
    q.cancel();
}

TEST_F(PersonTest, EmptyNameIsRefusedWithItsMessageAndNothingIsWritten)
{
    MsgBoxWatcher watcher;
    QStringList focused;
    // Records every field that validation asks the form to focus, one entry per refusal.
    QObject::connect(dm->dsNguoi, &DatasetSource::focusFieldRequested, [&](const QString& f) { focused << f; });
    DatasetQuery& q = *dm->qryNguoi;
    q.open();
    q.insert();
    fillBirth(q);
    // The name is tried twice: first never set, then set to an empty string. Each attempt must
    // raise the same box and focus request.
    EXPECT_FALSE(q.post()) << "no name at all";
    q.setValue(QStringLiteral("HO_TEN"), QStringLiteral(""));
    EXPECT_FALSE(q.post()) << "an empty name";
    EXPECT_EQ(q.state(), DatasetQuery::State::Insert) << "the record stays in editing";
    EXPECT_EQ(q.asInteger(QStringLiteral("NAM_SINH")), 1985) << "with what was typed";
    EXPECT_EQ(people(), 0);
    ASSERT_EQ(watcher.boxes.size(), 2);
    for (const ShownBox& box : watcher.boxes) {
        EXPECT_EQ(box.text, QStringLiteral(u"Họ tên chưa có. Vui lòng nhập vào!"));
        EXPECT_EQ(box.buttons, QStringList{QStringLiteral("btnClose")});
        EXPECT_EQ(box.icons, QStringList{QStringLiteral("IInformation")});
    }
    EXPECT_EQ(focused, (QStringList{"HO_TEN", "HO_TEN"}));

    // A single space passes, so the check rejects only null or empty values and does not trim. No
    // third box appears, and the space is stored as typed.
    q.setValue(QStringLiteral("HO_TEN"), QStringLiteral(" "));
    EXPECT_TRUE(q.post()) << "a blank name is a name";
    EXPECT_EQ(watcher.boxes.size(), 2);
    EXPECT_EQ(scalar(QStringLiteral("select ho_ten from nguoi")).toString(), QStringLiteral(" "));
}

TEST_F(PersonTest, KeysComeFromTheGeneratorAndGrow)
{
    // Read before any save, so every key issued afterwards must be larger than this value.
    const qint64 issued = dm->ConnectionDB->generatorValue(QStringLiteral("GEN_NGUOI"), 0);
    qint64 last = issued;
    for (const QString& name : {QStringLiteral(u"Lê Văn Tám"), QStringLiteral(u"Phạm Thị Mai"), QStringLiteral(u"Võ Anh")}) {
        const qint64 key = save(name);
        EXPECT_GT(key, last);
        last = key;
    }
    // Three distinct keys for three saves: no key was reused.
    EXPECT_EQ(scalar(QStringLiteral("select count(distinct stt_nguoi) from nguoi")).toInt(), 3);
}

TEST_F(PersonTest, EditAndDeleteGoThroughTheRecordsKey)
{
    const qint64 first = save(QStringLiteral(u"Đặng Thùy Trâm"));
    const qint64 second = save(QStringLiteral(u"Bùi Xuân Phái"));
    DatasetQuery& q = *dm->qryNguoi;
    q.open();
    // Edit and delete each find their row by STT_NGUOI with locate. Only the second record is
    // removed, and the first keeps its new address.
    ASSERT_TRUE(q.locate(QStringLiteral("STT_NGUOI"), {first}));
    q.edit();
    q.setValue(QStringLiteral("DIA_CHI"), QStringLiteral(u"Huế"));
    ASSERT_TRUE(q.post());
    ASSERT_TRUE(q.locate(QStringLiteral("STT_NGUOI"), {second}));
    q.remove();
    q.close();
    EXPECT_EQ(people(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select dia_chi from nguoi where stt_nguoi = ?"), {first}).toString(), QStringLiteral(u"Huế"));
}

TEST_F(PersonTest, QuotesAndStatementTextAreStoredAsTyped)
{
    // A record saved before the hostile texts. Its row surviving unchanged, the total row count,
    // and que still holding 64 rows together show that no text ran as a statement.
    const qint64 bystander = save(QStringLiteral(u"Người ngoài cuộc"));
    const QString texts[] = {
        QStringLiteral("O'Brien"),
        QStringLiteral("x'); DELETE FROM NGUOI; --"),
        QStringLiteral("'; DROP TABLE QUE; /*"),
        QStringLiteral("\" OR 1=1 --"),
        QStringLiteral(":HO_TEN :OLD_STT_NGUOI ?"),
        QStringLiteral("\\'\\\\ %_ ;"),
        QStringLiteral(u"Hoa mai 🌸 Tết 😀 𠀀"), // beyond U+FFFF
    };
    for (const QString& text : texts) {
        // Each text goes into both HO_TEN and NOTES. Both are read back through a statement with a
        // bound key.
        const qint64 key = save(text, text);
        EXPECT_EQ(scalar(QStringLiteral("select ho_ten from nguoi where stt_nguoi = ?"), {key}).toString(), text);
        EXPECT_EQ(scalar(QStringLiteral("select notes from nguoi where stt_nguoi = ?"), {key}).toString(), text);
    }
    EXPECT_EQ(people(), 1 + int(std::size(texts)));
    EXPECT_EQ(scalar(QStringLiteral("select ho_ten from nguoi where stt_nguoi = ?"), {bystander}).toString(),
              QStringLiteral(u"Người ngoài cuộc"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from que")).toInt(), 64);
}

TEST_F(PersonTest, ADayItsMonthLacksIsRefusedWithItsMessage)
{
    // Two of the five cases are valid. 29/2/2000 exists because 2000 is divisible by 400, while
    // 29/2/1985 does not. 31/12/1900 checks a valid last day of the year.
    struct Case
    {
        int day, month, year;
        const char16_t* message; // none: the date exists and is saved
    };
    const Case cases[] = {
        {31, 2, 2026, u"Ngày sinh không hợp lệ: tháng 2 năm 2026 không có ngày 31. Vui lòng sửa lại!"},
        {29, 2, 1985, u"Ngày sinh không hợp lệ: tháng 2 năm 1985 không có ngày 29. Vui lòng sửa lại!"},
        {31, 4, 2000, u"Ngày sinh không hợp lệ: tháng 4 năm 2000 không có ngày 31. Vui lòng sửa lại!"},
        {29, 2, 2000, nullptr},
        {31, 12, 1900, nullptr},
    };
    DatasetQuery& q = *dm->qryNguoi;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.day).arg(c.month).arg(c.year).toStdString());
        MsgBoxWatcher watcher;
        QStringList focused;
        // Connected per case and disconnected right after post, so focus requests from one date
        // never reach the next case's list.
        const auto focus = QObject::connect(dm->dsNguoi, &DatasetSource::focusFieldRequested,
                                            [&](const QString& f) { focused << f; });
        q.open();
        q.insert();
        fillBirth(q);
        q.setValue(QStringLiteral("HO_TEN"), QStringLiteral(u"Tên"));
        q.setValue(QStringLiteral("NGAY_SINH"), c.day);
        q.setValue(QStringLiteral("THANG_SINH"), c.month);
        q.setValue(QStringLiteral("NAM_SINH"), c.year);
        EXPECT_EQ(q.post(), c.message == nullptr);
        QObject::disconnect(focus);
        if (c.message) {
            EXPECT_EQ(watcher.texts(), QStringList{QString::fromUtf16(c.message)});
            EXPECT_EQ(focused, QStringList{QStringLiteral("NGAY_SINH")});
            EXPECT_EQ(q.state(), DatasetQuery::State::Insert) << "the record stays in editing";
            // The rejected day stays in the record, so the user can correct it rather than retype
            // it.
            EXPECT_EQ(q.asInteger(QStringLiteral("NGAY_SINH")), c.day) << "with what was typed";
            EXPECT_EQ(people(), 0);
            // Discards the refused insert, so the next case starts from an empty table and a
            // browsing dataset.
            q.cancel();
        } else {
            EXPECT_TRUE(watcher.texts().isEmpty());
            EXPECT_EQ(people(), 1);
            // Clears the saved row so that people() == 1 holds again for the next valid date.
            sql(QStringLiteral("delete from nguoi"));
        }
        q.close();
    }
}

TEST_F(PersonTest, TextsFillTheirColumnsAndNoMore)
{
    // Widths in characters; a character beyond U+FFFF takes two of them.
    struct Case
    {
        const char* field;
        int width;
        QString fits;      // stored and read back as it is
        QString tooLong;   // refused
        const char16_t* message;
    };
    const QString emoji = QStringLiteral(u"😀");
    // Each pair sits right at the limit. 'Ấ' and 'Ệ' take several UTF-8 bytes yet still fit in
    // 127, so width counts characters, not bytes. The DIA_CHI overflow ends in a space, so
    // trailing spaces count. For SO_DIENTHOAI, 15 emoji take 30 units plus '1' gives 31 and fits,
    // while 16 emoji take 32 and are refused.
    const Case cases[] = {
        {"HO_TEN", 127, QString(127, QChar(u'Ấ')), QString(128, QChar(u'a')),
         u"Họ tên chỉ được dài tối đa 127 ký tự. Vui lòng nhập ngắn lại!"},
        {"DIA_CHI", 127, QString(126, QChar(u'Ệ')) + QChar(u'x'), QString(127, QChar(u'Ố')) + QChar(u' '),
         u"Địa chỉ chỉ được dài tối đa 127 ký tự. Vui lòng nhập ngắn lại!"},
        {"SO_DIENTHOAI", 31, emoji.repeated(15) + QChar(u'1'), emoji.repeated(16),
         u"Số điện thoại chỉ được dài tối đa 31 ký tự. Vui lòng nhập ngắn lại!"},
        {"E_MAIL", 63, QString(63, QChar(u'm')), QString(64, QChar(u'm')),
         u"E-mail chỉ được dài tối đa 63 ký tự. Vui lòng nhập ngắn lại!"},
        {"NOTES", 2047, QString(2047, QChar(u'ộ')), QString(2048, QChar(u'\'')),
         u"Ghi chú chỉ được dài tối đa 2047 ký tự. Vui lòng nhập ngắn lại!"},
    };
    DatasetQuery& q = *dm->qryNguoi;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const QString field = QString::fromLatin1(c.field);
        MsgBoxWatcher watcher;
        QStringList focused;
        const auto focus = QObject::connect(dm->dsNguoi, &DatasetSource::focusFieldRequested,
                                            [&](const QString& f) { focused << f; });
        q.open();
        // The width comes from the dataset's field description and must match the limit the
        // message quotes.
        EXPECT_EQ(q.fieldSize(field), c.width);
        q.insert();
        fillBirth(q);
        q.setValue(QStringLiteral("HO_TEN"), QStringLiteral(u"Tên"));
        q.setValue(field, c.tooLong);
        EXPECT_FALSE(q.post());
        EXPECT_EQ(q.state(), DatasetQuery::State::Insert);
        EXPECT_EQ(q.asString(field), c.tooLong) << "what was typed stays";
        EXPECT_EQ(focused, QStringList{field});
        ASSERT_EQ(watcher.boxes.size(), 1);
        EXPECT_EQ(watcher.boxes[0].text, QString::fromUtf16(c.message));
        EXPECT_EQ(watcher.boxes[0].buttons, QStringList{QStringLiteral("btnClose")});
        EXPECT_EQ(watcher.boxes[0].icons, QStringList{QStringLiteral("IInformation")});
        EXPECT_EQ(people(), 0);

        // The same insert is reused after the refusal: replacing only the offending field is
        // enough for the post to succeed.
        q.setValue(field, c.fits);
        ASSERT_TRUE(q.post());
        const qint64 key = q.value(QStringLiteral("STT_NGUOI")).toLongLong();
        q.close();
        QObject::disconnect(focus);
        // Compared as UTF-8 bytes, so any change to the stored characters, including
        // normalisation, fails the test.
        EXPECT_EQ(scalar(QStringLiteral("select %1 from nguoi where stt_nguoi = ?").arg(field), {key}).toString().toUtf8(),
                  c.fits.toUtf8());
        sql(QStringLiteral("delete from nguoi"));
    }
}

TEST_F(PersonTest, RecordSurvivesARestartByteForByte)
{
    // Composed and decomposed forms are different bytes; neither may be normalised away.
    const QString composed = QStringLiteral(u"Nguyễn Thị Hồng Nhung — Quảng Trị");
    // The base letters are followed by the combining marks U+0302, U+0303 and U+0300, unlike the
    // precomposed letters above.
    const QString decomposed = QStringLiteral(u"Nguye\u0302\u0303n Ho\u0302\u0300ng");
    const qint64 first = save(composed, QStringLiteral(u"Ghi chú: đã xem quẻ Càn.\nDòng hai."));
    const qint64 second = save(decomposed);
    // Everything below is read after restart(), so it checks what was stored rather than what the
    // dataset still held in memory.
    restart();
    DatasetQuery& q = *dm->qryNguoi;
    q.open();
    ASSERT_TRUE(q.locate(QStringLiteral("STT_NGUOI"), {first}));
    EXPECT_EQ(q.asString(QStringLiteral("HO_TEN")).toUtf8(), composed.toUtf8());
    EXPECT_EQ(q.asString(QStringLiteral("NOTES")), QStringLiteral(u"Ghi chú: đã xem quẻ Càn.\nDòng hai."));
    EXPECT_EQ(q.asInteger(QStringLiteral("DUONG_LICH")), 1);
    EXPECT_EQ(q.asInteger(QStringLiteral("NAM_SINH")), 1985);
    ASSERT_TRUE(q.locate(QStringLiteral("STT_NGUOI"), {second}));
    EXPECT_EQ(q.asString(QStringLiteral("HO_TEN")).toUtf8(), decomposed.toUtf8());
    // The stored byte length must equal the UTF-8 length of the decomposed string, so every
    // combining mark was kept as its own character.
    EXPECT_EQ(scalar(QStringLiteral("select octet_length(ho_ten) from nguoi where stt_nguoi = ?"), {second}).toInt(),
              decomposed.toUtf8().size());
}

TEST_F(PersonTest, EndingWithARecordInEditingWritesNothing)
{
    // The hexagram and line queries are also open at restart, so dropping the unposted insert
    // cannot depend on qryNguoi being the only open dataset.
    dm->qryQue->open();
    dm->qryHao->open();
    DatasetQuery& q = *dm->qryNguoi;
    q.open();
    q.insert();
    fillBirth(q);
    q.setValue(QStringLiteral("HO_TEN"), QStringLiteral(u"Chưa lưu"));
    restart();
    EXPECT_EQ(people(), 0);
}

// Run by KilledProcessLosesNothingPosted in a process of its own: posts one record, says so, and
// waits to be killed.
TEST(DISABLED_ChildProcess, PostsAPersonThenWaits)
{
    // Opens the database folder that the parent passes through QO_CHILD_DB_FOLDER. The DISABLED_
    // prefix keeps the test out of a normal run, so it runs only when started by name.
    TIchingDM dm(nullptr, qEnvironmentVariable("QO_CHILD_DB_FOLDER"));
    ASSERT_TRUE(dm.ConnectionDB->isConnected());
    DatasetQuery& q = *dm.qryNguoi;
    q.open();
    q.insert();
    fillBirth(q);
    q.setValue(QStringLiteral("HO_TEN"), QStringLiteral(u"Trước khi bị dừng"));
    ASSERT_TRUE(q.post());
    // The "posted" marker is flushed at once because the parent waits for it before killing. The
    // loop then keeps the process alive without ever closing the connection.
    std::printf("posted %lld\n", q.value(QStringLiteral("STT_NGUOI")).toLongLong());
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

TEST_F(PersonTest, KilledProcessLosesNothingPosted)
{
    // The parent's data module is released before the child opens the same folder.
    dm.reset(); // the child needs the file to itself
    QProcess child;
    StartChildTest(child, QStringLiteral("DISABLED_ChildProcess.PostsAPersonThenWaits"), m_db.folder());
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    // Reads until the marker appears or 20 seconds pass with no new output, whichever comes first.
    while (!output.contains("posted") && child.waitForReadyRead(20000))
        output += child.readAllStandardOutput();
    ASSERT_TRUE(output.contains("posted")) << output.constData() << child.readAllStandardError().constData();
    child.kill(); // SIGKILL: no clean-up, no detach
    ASSERT_TRUE(child.waitForFinished());
    // CrashExit confirms the child was killed, not that it finished on its own.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    restart();
    // The child's record must be readable after the parent reconnects, even though the child never
    // closed its connection.
    EXPECT_EQ(scalar(QStringLiteral("select ho_ten from nguoi")).toString(), QStringLiteral(u"Trước khi bị dừng"));
}

} // namespace
