// Person records from the birth-chart page: saving the page's birth data through the entry window,
// opening a stored person back into the page through the list window, the list window's grid and
// record commands, and a saved person surviving a killed program.
#include "ChildTest.h"
#include "MainWindowFixture.h"

#include "ChitietMaiHoa.h"
#include "DBEdit.h"
#include "DBGridModel.h"
#include "DanhsachCanhan.h"
#include "DataGrid.h"
#include "DatasetConnection.h"
#include "DatasetQuery.h"
#include "GlobalUnit.h"
#include "LayoutGroup.h"
#include "NhapThongTin.h"
#include "ShellOpen.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableView>
#include <QThread>
#include <QTimeEdit>

namespace {

// What a user's typing hands a text box.
void type(QWidget* editor, const QString& text)
{
    // The event carries only text and key code 0, so the widget gets the characters as typed text
    // with no key to act on. One event can carry a whole word as easily as one character.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(editor, &press);
}

void pressKey(QWidget* widget, int key)
{
    // Carries a key code and no text, so it works as a command key such as an arrow, Enter or
    // Delete rather than inserting characters.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Where typing goes in a list window's grid: the view until a cell editor opens, the editor after.
QWidget* gridFocus(TfrmDSCanhan& w)
{
    QTableView* view = w.dxgDSCanhan->view();
    // The tests rely on indexWidget returning the editor open on the current cell. With none open,
    // typing goes to the view, which may then open one for that key.
    QWidget* editor = view->indexWidget(view->currentIndex());
    if (!editor)
        return view;
    // An editor can hand its focus to an inner widget. Following focusProxy to its end reaches the
    // widget that takes the key events, so events sent there are not lost on an outer frame.
    while (editor->focusProxy())
        editor = editor->focusProxy();
    return editor;
}

QModelIndex gridCell(TfrmDSCanhan& w, int row, const QString& field)
{
    // columnOf resolves the field against the source model, and the index is then taken from the
    // view's model with that column number. Every cell lookup in these tests relies on the two
    // models sharing columns.
    auto* model = qobject_cast<DBGridModel*>(w.dxgDSCanhan->sourceModel());
    return w.dxgDSCanhan->view()->model()->index(row, model->columnOf(field));
}

// The row of the first or second person, whichever the engine put first, that bears `name`.
int rowOfName(TfrmDSCanhan& w, const QString& name)
{
    // Meant for a grid of exactly two persons: anything but a match on row 0 counts as row 1, so a
    // name on neither row still yields 1.
    return gridCell(w, 0, QStringLiteral("HO_TEN")).data().toString() == name ? 0 : 1;
}

// Opens the grid's editor on a cell and types over its text, leaving the editor open.
void editCell(TfrmDSCanhan& w, int row, const QString& field, const QString& text)
{
    QTableView* view = w.dxgDSCanhan->view();
    auto* model = qobject_cast<DBGridModel*>(w.dxgDSCanhan->sourceModel());
    const QModelIndex cell = view->model()->index(row, model->columnOf(field));
    view->setCurrentIndex(cell);
    // Opens the editor on the cell the view was just moved to, so indexWidget below returns that
    // editor.
    view->edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell));
    // A failed assertion ends only this helper. The calling test carries on and fails on what
    // follows.
    ASSERT_NE(editor, nullptr);
    // setText replaces the editor's text without committing it. The dataset sees nothing until
    // Enter or leaving the cell commits it, which lets
    // PendingGridChangeIsSettledBeforeTheListCloses keep a change pending.
    editor->setText(text);
}

// Each test runs on MainWindowWithDatabaseTest's main window and database. The helpers drive the
// page inputs, the entry window TfrmNhapThongTin and the list window TfrmDSCanhan, then read the
// table back with plain SQL to compare with what the windows did.
class PersonRecordsTest : public MainWindowWithDatabaseTest
{
protected:
    void SetUp() override
    {
        MainWindowWithDatabaseTest::SetUp();
        // CurrentPersonName is a global that outlives one test. Clearing it keeps checks such as
        // the empty name in EmptyTableOpensWithoutFailing independent of the test run before.
        CurrentPersonName.clear();
    }

    void TearDown() override
    {
        // MailLinkGoesToTheDesktopEscaped installs a handler that captures a local list by
        // reference. Resetting the handler here keeps that capture from outliving the test.
        ShellOpen::setHandler({});
        CurrentPersonName.clear();
        MainWindowWithDatabaseTest::TearDown();
    }

    // day and month are 1-based and the combos 0-based, so day 3 selects index 2, which the page
    // shows as "03". sex is the combo index: 0 shows "Nữ" and 1 shows "Nam", the same numbers that
    // end up in gioi_tinh.
    void setInputs(const QTime& time, int day, int month, int year, int sex)
    {
        window->edtBattuHour->setTime(time);
        window->edtBattuDay->setCurrentIndex(day - 1);
        window->edtBattuMonth->setCurrentIndex(month - 1);
        window->edtBattuYear->setValue(year);
        window->edtBattuSex->setCurrentIndex(sex);
    }

    QStringList inputs() const
    {
        const TfrmMain& w = *window;
        // The hour is read as HH:mm:ss so that seconds set on the page are visible; a reopened
        // person comes back with ":00".
        return {w.edtBattuHour->time().toString(QStringLiteral("HH:mm:ss")), w.edtBattuDay->currentText(),
                w.edtBattuMonth->currentText(), QString::number(w.edtBattuYear->value()), w.edtBattuSex->currentText()};
    }

    // A cast counts as shown when the group dxlcBattuGroupTienThien is not hidden.
    // edtBattuHourChange hides it, so a test can tell a fresh cast from an earlier one.
    bool resultShown() const { return !window->dxlcBattuGroupTienThien->isHidden(); }

    // Saves a new person through the entry window with `name` and `address` typed, on a book that
    // refuses it: the window stays open on its new record with what was typed. The messages shown.
    QStringList saveRefusedInTheEntryWindow(const QString& name, const QString& address = {})
    {
        QStringList messages;
        // whenShown runs its handler once the modal entry window opens inside acLuuThongtin's
        // trigger. messages is filled through the reference capture and returned after trigger
        // comes back.
        whenShown<TfrmNhapThongTin>([&](TfrmNhapThongTin& w) {
            MsgBoxWatcher boxes;
            type(w.edHoten, name);
            if (!address.isEmpty())
                type(w.edDiachi, address);
            w.btnLuu->click();
            // The message box may arrive after click returns, so the handler polls for up to 2000
            // ms. With no box, the list stays empty and the caller's check fails.
            waitUntil([&] { return !boxes.texts().isEmpty(); }, 2000);
            messages = boxes.texts();
            EXPECT_TRUE(w.isVisible());
            // Insert state means the unsaved new record is still open, so what was typed is not
            // lost to the refusal.
            EXPECT_EQ(IchingDM->qryNguoi->state(), DatasetQuery::State::Insert);
            EXPECT_EQ(w.edHoten->text(), name);
            EXPECT_EQ(w.edDiachi->text(), address);
            // Closing the window is what ends the modal run and lets trigger return.
            w.btnDong->click();
        });
        window->acLuuThongtin->trigger();
        return messages;
    }

    QSqlQuery sql(const QString& statement, const QVariantList& values = {})
    {
        // Every statement goes through the same connection as the windows, so rows written here
        // are seen when qryNguoi next opens.
        return dataModule->ConnectionDB->execute(statement, values);
    }

    // The stored columns of every person, by key.
    QList<QVariantList> stored(const QString& columns)
    {
        // Ordered by key so the lists compare row by row. An empty table yields an empty list.
        QSqlQuery q = sql(QStringLiteral("select %1 from nguoi order by stt_nguoi").arg(columns));
        QList<QVariantList> rows;
        while (q.next()) {
            QVariantList row;
            // Each row holds the selected columns in select order. An expression such as
            // coalesce(dia_chi, '-') yields "-" for a null address, which lets a test tell null
            // from an empty string.
            for (int c = 0; c < q.record().count(); ++c)
                row << q.value(c);
            rows << row;
        }
        return rows;
    }

    // A person written with plain SQL, as another program or an old version may have left it.
    void insertPerson(int key, const QString& name, const QVariantList& birth) // hour, minute, day, month, year, sex
    {
        // birth must hold six values in the order given after the declaration, since they fill the
        // six placeholders after key and name. A null QVariant stores SQL NULL, which the tests
        // use for missing fields. duong_lich is always 1.
        sql(QStringLiteral("insert into nguoi (stt_nguoi, ho_ten, gio_sinh, phut_sinh, ngay_sinh, thang_sinh,"
                           " nam_sinh, gioi_tinh, duong_lich) values (?, ?, ?, ?, ?, ?, ?, ?, 1)"),
            QVariantList{key, name} + birth);
    }

    // "Người 1" to "Người <count>", written by the engine in one statement; person k is born at
    // k mod 24 : k mod 60 on day k mod 28 + 1 of month k mod 12 + 1, year 1901 + k mod 200, of sex
    // k mod 2. (Two counters of 100: the engine stops a recursion at 1,024 levels.)
    void insertPersons(int count)
    {
        // x.i and y.i each run from 0 to 99, so k runs from 1 to 10,000 over the cross join and
        // the where clause keeps k ≤ count. Keys come from gen_nguoi, not from k. Example, k =
        // 2999: 23:59, day 4, month 12, year 2100, sex 1.
        const QString k = QStringLiteral("(x.i * 100 + y.i + 1)");
        sql(QStringLiteral("insert into nguoi (stt_nguoi, ho_ten, gio_sinh, phut_sinh, ngay_sinh, thang_sinh, nam_sinh,"
                           " gioi_tinh, duong_lich)"
                           " with recursive a (i) as (select 0 from rdb$database union all select i + 1 from a where i < 99)"
                           " select gen_id(gen_nguoi, 1), 'Người ' || %1, mod(%1, 24), mod(%1, 60), mod(%1, 28) + 1,"
                           " mod(%1, 12) + 1, 1901 + mod(%1, 200), mod(%1, 2), 1"
                           " from a x cross join a y where %1 <= %2")
                .arg(k)
                .arg(count));
    }

    // Shows the list window on the open person query, outside any modal run.
    std::unique_ptr<TfrmDSCanhan> showList()
    {
        // The list window works on the query as it finds it, so the query is opened first. The
        // window is shown without a modal run, so the test drives it directly and destroys it by
        // resetting the pointer.
        IchingDM->qryNguoi->open();
        auto list = std::make_unique<TfrmDSCanhan>(window.get());
        list->show();
        return list;
    }

    // After a delete or save that the book refused in `list`: the one message `told`, the list still
    // open with its `rows` rows, and the address typed kept where the row was not to be deleted.
    // Then the list is closed and its change dropped.
    void expectRefusedInTheList(std::unique_ptr<TfrmDSCanhan>& list, const MsgBoxWatcher& boxes, const QString& told,
                                int rows, const char* step)
    {
        waitUntil([&] { return !boxes.texts().isEmpty(); }, 2000);
        // Lets the events queued by the refusal run before the window's state is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.texts(), QStringList{told});
        EXPECT_TRUE(list->isVisible());
        // rows is the count the grid must still show: the refused row is not taken out.
        EXPECT_EQ(list->dxgDSCanhan->view()->model()->rowCount(), rows) << "the row is not shown as deleted";
        // The delete step typed no address, so only the save steps check it.
        if (QByteArray(step) != "delete") {
            EXPECT_EQ(IchingDM->qryNguoi->asString(QStringLiteral("DIA_CHI")), QStringLiteral(u"Nhà mới"))
                << "what was typed is kept";
        }
        // The window is destroyed first, then the pending change is dropped and the query closed,
        // so the next case starts from a closed query as showList expects.
        list.reset();
        IchingDM->qryNguoi->cancel();
        IchingDM->qryNguoi->close();
    }
};

TEST_F(PersonRecordsTest, SavedPersonOpensBackIntoThePageAndCasts)
{
    // Sex index 0 is "Nữ". The 30 seconds are set so the check after reopening can show they are
    // not kept.
    setInputs(QTime(7, 45, 30), 3, 2, 1985, 0);
    whenShown<TfrmNhapThongTin>([](TfrmNhapThongTin& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral(u"Thông tin cá nhân"));
        EXPECT_EQ(w.focusWidget(), w.edHoten);
        // The entry window shows the page's birth data, with hour, day and month unpadded where
        // the page pads them.
        EXPECT_EQ((QStringList{w.edGio->currentText(), QString::number(w.edPhut->value()), w.edNgay->currentText(),
                               w.edThang->currentText(), QString::number(w.edNam->value()), w.edGioitinh->currentText()}),
                  (QStringList{"7", "45", "3", "2", "1985", QStringLiteral(u"Nữ")}));
        type(w.edHoten, QStringLiteral(u"Trần Thị Ất"));
        type(w.edDiachi, QStringLiteral(u"12 Lê Lợi, Huế"));
        w.btnLuu->click();
        // Browse right after Lưu means the new record was posted before click returned.
        EXPECT_EQ(IchingDM->qryNguoi->state(), DatasetQuery::State::Browse);
        w.btnDong->click();
    });
    window->acLuuThongtin->trigger();

    // One row holding the page's birth data, the typed name and address, and duong_lich 1.
    EXPECT_EQ(stored(QStringLiteral("ho_ten, gio_sinh, phut_sinh, ngay_sinh, thang_sinh, nam_sinh, gioi_tinh, "
                                    "duong_lich, dia_chi")),
              (QList<QVariantList>{{QStringLiteral(u"Trần Thị Ất"), 7, 45, 3, 2, 1985, 0, 1, QStringLiteral(u"12 Lê Lợi, Huế")}}));
    // Saving makes the saved person the current one.
    EXPECT_EQ(CurrentPersonName, QStringLiteral(u"Trần Thị Ất"));
    // The query is closed again once the entry window is done with it.
    EXPECT_FALSE(IchingDM->qryNguoi->isActive());

    // Other page values and another current name, so reopening is seen to replace both.
    setInputs(QTime(22, 10), 28, 11, 2001, 1);
    CurrentPersonName = QStringLiteral("someone else");
    whenShown<TfrmDSCanhan>([](TfrmDSCanhan& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral(u"Danh sách cá nhân"));
        // The grid's view has focus on opening, so keys reach the rows at once.
        EXPECT_EQ(w.focusWidget(), w.dxgDSCanhan->view());
        w.btnDongY->click();
    });
    window->acMoThongtin->trigger();
    // Only hour and minute are stored, so 07:45:30 comes back as 07:45:00.
    EXPECT_EQ(inputs(), (QStringList{"07:45:00", "03", "02", "1985", QStringLiteral(u"Nữ")}));
    EXPECT_EQ(CurrentPersonName, QStringLiteral(u"Trần Thị Ất"));
    // Opening a person casts at once, with no further step.
    EXPECT_TRUE(resultShown());
    EXPECT_FALSE(IchingDM->qryNguoi->isActive());
}

TEST_F(PersonRecordsTest, BoQuaCastsTheUnchangedInputs)
{
    // One stored person is there to be chosen, so btnBoQua is tested as declining a person rather
    // than facing an empty list.
    insertPerson(1, QStringLiteral(u"Lý Thường Kiệt"), {5, 5, 5, 5, 1950, 1});
    setInputs(QTime(22, 10), 28, 11, 2001, 1);
    CurrentPersonName = QStringLiteral(u"Người trước");
    // The result starts hidden, so the check below proves btnBoQua still cast.
    ASSERT_FALSE(resultShown());
    whenShown<TfrmDSCanhan>([](TfrmDSCanhan& w) { w.btnBoQua->click(); });
    window->acMoThongtin->trigger();
    // The page's own values are cast and the current name is left as it was.
    EXPECT_EQ(inputs(), (QStringList{"22:10:00", "28", "11", "2001", "Nam"}));
    EXPECT_EQ(CurrentPersonName, QStringLiteral(u"Người trước"));
    EXPECT_TRUE(resultShown());
}

TEST_F(PersonRecordsTest, EntryWindowClosedUnsavedStoresNothing)
{
    setInputs(QTime(7, 45), 3, 2, 1985, 0);
    // A current name is set so the test can see it survive both closings.
    CurrentPersonName = QStringLiteral(u"Người trước");
    // First with a name typed but never saved, then after "Lưu" refused an empty name.
    whenShown<TfrmNhapThongTin>([](TfrmNhapThongTin& w) {
        type(w.edHoten, QStringLiteral(u"Chưa lưu"));
        w.btnDong->click();
    });
    window->acLuuThongtin->trigger();
    EXPECT_EQ(CurrentPersonName, QStringLiteral(u"Người trước"));

    QStringList messages;
    whenShown<TfrmNhapThongTin>([&messages](TfrmNhapThongTin& w) {
        // Focus is moved off the name first, so the later check proves the refusal puts it back on
        // edHoten.
        w.btnKhongLuu->setFocus();
        // Presses btnClose on the next message box and records its text.
        answerNextMessageBox("btnClose", [&messages](TMsgDlgFrm& box) { messages << box.LblContent->text(); });
        w.btnLuu->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(IchingDM->qryNguoi->state(), DatasetQuery::State::Insert);
        EXPECT_EQ(w.focusWidget(), w.edHoten);
        w.btnDong->click();
    });
    window->acLuuThongtin->trigger();
    // The one message is for the empty name. The first pass, closed without saving, showed none.
    EXPECT_EQ(messages, QStringList{QStringLiteral(u"Họ tên chưa có. Vui lòng nhập vào!")});
    EXPECT_EQ(CurrentPersonName, QStringLiteral(u"Người trước"));
    // Neither pass stored a row, and the query is closed after each.
    EXPECT_TRUE(stored(QStringLiteral("ho_ten")).isEmpty());
    EXPECT_FALSE(IchingDM->qryNguoi->isActive());
}

TEST_F(PersonRecordsTest, KhongLuuStartsTheNewRecordAfreshAndTouchesNoOtherPerson)
{
    // Two persons are already stored under keys 101 and 102, to catch a reset that writes to the
    // wrong record.
    insertPerson(101, QStringLiteral(u"Người A"), {8, 0, 1, 1, 1970, 1});
    insertPerson(102, QStringLiteral(u"Người B"), {9, 30, 2, 2, 1971, 0});
    // coalesce makes a null address compare as "-", so an address wrongly written to another
    // person would show up.
    const QString columns = QStringLiteral("stt_nguoi, ho_ten, gio_sinh, phut_sinh, ngay_sinh, thang_sinh, nam_sinh, "
                                           "gioi_tinh, coalesce(dia_chi, '-')");
    const QList<QVariantList> before = stored(columns);
    setInputs(QTime(7, 45), 3, 2, 1985, 0);
    MsgBoxWatcher boxes;
    whenShown<TfrmNhapThongTin>([](TfrmNhapThongTin& w) {
        type(w.edHoten, QStringLiteral(u"Gõ nhầm"));
        type(w.edDiachi, QStringLiteral(u"Ở đâu"));
        // Key_Down on the sex list moves it from Nữ to Nam, a change that Không lưu must undo
        // along with the typing.
        pressKey(w.edGioitinh, Qt::Key_Down);
        w.btnKhongLuu->click();
        // The same new record, as it was opened: nothing typed, the page's birth data, still unsaved.
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(IchingDM->qryNguoi->state(), DatasetQuery::State::Insert);
        EXPECT_EQ((QStringList{w.edHoten->text(), w.edDiachi->text(), w.edGioitinh->currentText(), w.edGio->currentText(),
                               QString::number(w.edPhut->value()), w.edNgay->currentText(), w.edThang->currentText(),
                               QString::number(w.edNam->value())}),
                  (QStringList{QString(), QString(), QStringLiteral(u"Nữ"), "7", "45", "3", "2", "1985"}));
        EXPECT_EQ(w.focusWidget(), w.edHoten);
        type(w.edHoten, QStringLiteral(u"Người Mới"));
        // After the reset, Lưu stores only what was typed after it.
        w.btnLuu->click();
        w.btnDong->click();
    });
    window->acLuuThongtin->trigger();
    // On failure, any message shown is printed.
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(u'\n'));
    const QList<QVariantList> after = stored(columns);
    ASSERT_EQ(after.size(), 3);
    // The new key sorts before 101 and 102, so the new person is row 0 and A and B follow
    // unchanged. mid(1) then drops the new key.
    EXPECT_EQ(after.mid(1, 2), before) << "persons A and B unchanged";
    // "-" shows the address typed before Không lưu was not stored. Sex 0 shows the change to Nam
    // was undone.
    EXPECT_EQ(after.at(0).mid(1), (QVariantList{QStringLiteral(u"Người Mới"), 7, 45, 3, 2, 1985, 0, QStringLiteral("-")}));
    EXPECT_EQ(CurrentPersonName, QStringLiteral(u"Người Mới"));
}

TEST_F(PersonRecordsTest, EntryWindowChangesTheSexButNotTheBirth)
{
    setInputs(QTime(7, 45), 3, 2, 1985, 0);
    whenShown<TfrmNhapThongTin>([](TfrmNhapThongTin& w) {
        // The hour, day and month lists take no focus and are covered at their centre by another
        // widget, so neither keys nor clicks reach them.
        for (QComboBox* list : {w.edGio, w.edNgay, w.edThang}) {
            EXPECT_EQ(list->focusPolicy(), Qt::NoFocus) << qPrintable(list->objectName());
            const QPoint centre = list->mapTo(&w, list->rect().center());
            EXPECT_NE(w.childAt(centre), list) << "a click goes past " << qPrintable(list->objectName());
        }
        for (QSpinBox* spin : {w.edPhut, w.edNam}) {
            // Key_Up on a read-only spin box leaves its value alone, as the checks of 45 and 1985
            // below confirm.
            pressKey(spin, Qt::Key_Up);
            EXPECT_TRUE(spin->isReadOnly());
        }
        EXPECT_EQ(w.edPhut->value(), 45);
        EXPECT_EQ(w.edNam->value(), 1985);
        // Sex is the one birth field this window lets change: Key_Down moves it from Nữ to Nam.
        pressKey(w.edGioitinh, Qt::Key_Down);
        EXPECT_EQ(w.edGioitinh->currentText(), QStringLiteral("Nam"));
        type(w.edHoten, QStringLiteral("Khang"));
        w.btnLuu->click();
        w.btnDong->click();
    });
    window->acLuuThongtin->trigger();
    // gioi_tinh is 1 while every birth field keeps the page's value.
    EXPECT_EQ(stored(QStringLiteral("gio_sinh, phut_sinh, ngay_sinh, thang_sinh, nam_sinh, gioi_tinh")),
              (QList<QVariantList>{{7, 45, 3, 2, 1985, 1}}));
}

TEST_F(PersonRecordsTest, PersonWindowsKeepTheirDesignInEveryStyle)
{
    // A long name gives the grid's name column something wide to fit.
    insertPerson(1, QStringLiteral(u"Nguyễn Thị Ất Ổn Định"), {7, 45, 3, 2, 1985, 0});
    // ActiveStyleIndex is global, so it is saved and put back after the loop. Only EXPECT checks
    // run inside the loop, so the restore is always reached.
    const int styleBefore = ActiveStyleIndex;
    // The pixel at (4, 4) is taken as the box's background, just inside its edge.
    const auto ground = [](QWidget* box) { return box->grab().toImage().pixelColor(4, 4); };
    for (const int style : {0, 4, 6}) {
        SCOPED_TRACE(style);
        ActiveStyleIndex = style;
        // The entry window needs the query open on a new record, as when saving from the page.
        IchingDM->qryNguoi->open();
        IchingDM->qryNguoi->insert();
        {
            // The entry window lives in this block, so it is destroyed before its new record is
            // cancelled.
            TfrmNhapThongTin entry(window.get());
            entry.show();
            QCoreApplication::processEvents();
            EXPECT_EQ(entry.contentsRect().size(), QSize(442, 266)); // below the caption bar
            QList<int> leftEdges;
            for (QWidget* box : std::initializer_list<QWidget*>{entry.edHoten, entry.edDiachi, entry.edEmail, entry.edNotes})
                leftEdges << box->mapTo(&entry, QPoint(0, 0)).x();
            // All four boxes must start at the first box's x.
            EXPECT_EQ(leftEdges, QList<int>(4, leftEdges.first())) << "the boxes start at one left edge";
            // edHoten's color() is the tint the other boxes are compared with.
            const QColor tint = entry.edHoten->color().toQColor();
            EXPECT_EQ(ground(entry.edEmail), tint) << "the mail box is tinted as the other boxes";
            EXPECT_EQ(ground(entry.edNotes->viewport()), tint);
            // Each listed box must lie wholly inside the content area.
            for (QWidget* box : std::initializer_list<QWidget*>{entry.edHoten, entry.edEmail, entry.edNotes, entry.edNam})
                EXPECT_TRUE(entry.contentsRect().contains(QRect(box->mapTo(&entry, QPoint(0, 0)), box->size())))
                    << qPrintable(box->objectName()) << " is not clipped";
        }
        // Cancels the new record before the list opens on the same query.
        IchingDM->qryNguoi->cancel();
        TfrmDSCanhan list(window.get());
        list.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(list.size(), QSize(600, 400));
        QTableView* view = list.dxgDSCanhan->view();
        QHeaderView* header = view->horizontalHeader();
        // A maximum of 0 means every column fits the view's width.
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << "the grid does not scroll sideways";
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c))
                continue;
            const QString caption = view->model()->headerData(c, Qt::Horizontal).toString();
            // Each shown column must end inside the viewport and be at least 8 pixels wider than
            // its caption's text.
            EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), view->viewport()->width()) << qPrintable(caption);
            EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(caption) + 8) << qPrintable(caption);
        }
        list.hide();
        // Closed so the next style opens the query afresh.
        IchingDM->qryNguoi->close();
    }
    ActiveStyleIndex = styleBefore;
}

TEST_F(PersonRecordsTest, MailLinkGoesToTheDesktopEscaped)
{
    QList<ShellOpen::Request> requests;
    // The handler records each request and reports success, so nothing is opened on the desktop.
    ShellOpen::setHandler([&requests](const ShellOpen::Request& r) {
        requests << r;
        return true;
    });
    whenShown<TfrmNhapThongTin>([](TfrmNhapThongTin& w) {
        // Spaces on both sides, and ?, = and & inside the text.
        type(w.edEmail, QStringLiteral(" an@mail.vn?subject=hi&body=x "));
        // acGuiEmail is the action found among the email box's children.
        w.edEmail->findChild<QAction*>(QStringLiteral("acGuiEmail"))->trigger();
        w.btnDong->click();
    });
    window->acLuuThongtin->trigger();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].kind, ShellOpen::Kind::Address);
    // The spaces are trimmed and '?', '=' and '&' are percent-encoded as %3F, %3D and %26, so the
    // whole text stays the address and none of it becomes a mailto query.
    EXPECT_EQ(requests[0].target, QStringLiteral("mailto:an@mail.vn%3Fsubject%3Dhi%26body%3Dx"));
}

TEST_F(PersonRecordsTest, EmptyTableOpensWithoutFailing)
{
    // Day 1, month 6 and sex 1 show as "01", "06" and "Nam".
    setInputs(QTime(9, 5), 1, 6, 1990, 1);
    // Both ways out of a list over an empty table must cast the page's own data.
    for (const char* button : {"btnBoQua", "btnDongY"}) {
        SCOPED_TRACE(button);
        window->edtBattuHourChange(); // the result hidden, to be cast again
        MsgBoxWatcher boxes;
        whenShown<TfrmDSCanhan>([button](TfrmDSCanhan& w) {
            EXPECT_EQ(w.dxgDSCanhan->view()->model()->rowCount(), 0);
            w.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
        window->acMoThongtin->trigger();
        // No message for the empty table. The name stays empty because SetUp cleared it and
        // nothing was opened.
        EXPECT_TRUE(boxes.texts().isEmpty());
        EXPECT_EQ(inputs(), (QStringList{"09:05:00", "01", "06", "1990", "Nam"}));
        EXPECT_EQ(CurrentPersonName, QString());
        EXPECT_TRUE(resultShown());
    }
}

TEST_F(PersonRecordsTest, UnusableStoredRecordIsToldAndNotOpened)
{
    // A null QVariant inserted gives SQL NULL.
    const QVariant null;
    struct Case
    {
        QVariantList birth; // hour, minute, day, month, year, sex
        const char16_t* message;
    };
    // Each case spoils one field. The bad values are a null month or year, day 0, hour 24, minute
    // 60, month 13, years 1900 and 2101, sex 2, and days the month lacks, including 29/02 in 1985,
    // not a leap year.
    const Case cases[] = {
        {{7, 45, 3, null, 1985, 0}, u"Không mở được thông tin của \"Hà Ấn\": tháng sinh còn trống."},
        {{7, 45, 3, 2, null, 0}, u"Không mở được thông tin của \"Hà Ấn\": năm sinh còn trống."},
        {{7, 45, 0, 2, 1985, 0}, u"Không mở được thông tin của \"Hà Ấn\": ngày sinh không hợp lệ (0)."},
        {{24, 45, 3, 2, 1985, 0}, u"Không mở được thông tin của \"Hà Ấn\": giờ sinh không hợp lệ (24)."},
        {{7, 60, 3, 2, 1985, 0}, u"Không mở được thông tin của \"Hà Ấn\": phút sinh không hợp lệ (60)."},
        {{7, 45, 3, 13, 1985, 0}, u"Không mở được thông tin của \"Hà Ấn\": tháng sinh không hợp lệ (13)."},
        {{7, 45, 3, 2, 1900, 0}, u"Không mở được thông tin của \"Hà Ấn\": năm sinh không hợp lệ (1900)."},
        {{7, 45, 3, 2, 2101, 0}, u"Không mở được thông tin của \"Hà Ấn\": năm sinh không hợp lệ (2101)."},
        {{7, 45, 3, 2, 1985, 2}, u"Không mở được thông tin của \"Hà Ấn\": giới tính không hợp lệ (2)."},
        {{7, 45, 31, 2, 1985, 0}, u"Không mở được thông tin của \"Hà Ấn\": ngày sinh không hợp lệ (31/02/1985)."},
        {{7, 45, 29, 2, 1985, 0}, u"Không mở được thông tin của \"Hà Ấn\": ngày sinh không hợp lệ (29/02/1985)."},
        {{7, 45, 31, 4, 2000, 0}, u"Không mở được thông tin của \"Hà Ấn\": ngày sinh không hợp lệ (31/04/2000)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.message).toStdString());
        // The table is emptied so that the one person is row 0, which btnDongY opens.
        sql(QStringLiteral("delete from nguoi"));
        insertPerson(1, QStringLiteral(u"Hà Ấn"), c.birth);
        setInputs(QTime(22, 10), 28, 11, 2001, 1);
        CurrentPersonName = QStringLiteral(u"Người trước");
        MsgBoxWatcher boxes;
        whenShown<TfrmDSCanhan>([](TfrmDSCanhan& w) { w.btnDongY->click(); });
        window->acMoThongtin->trigger();
        // Exactly one message, naming the person and the field.
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromUtf16(c.message)});
        // The page is left as set, the current name kept, no cast shown and the query closed.
        EXPECT_EQ(inputs(), (QStringList{"22:10:00", "28", "11", "2001", "Nam"}));
        EXPECT_EQ(CurrentPersonName, QStringLiteral(u"Người trước"));
        EXPECT_FALSE(resultShown());
        EXPECT_FALSE(IchingDM->qryNguoi->isActive());
    }
}

TEST_F(PersonRecordsTest, PendingGridChangeIsSettledBeforeTheListCloses)
{
    struct Case
    {
        const char* closeButton;
        const char* answer; // of the pending-change question; nullptr: no question
        bool closes;
        const char16_t* storedName;
    };
    // btnBoQua asks about the pending change: btnYes saves it, bntNo drops it and btnCancel keeps
    // the list open on it. btnDongY saves it without asking.
    const Case cases[] = {
        {"btnBoQua", "btnYes", true, u"Tên mới"},
        {"btnBoQua", "bntNo", true, u"Tên cũ"},
        {"btnBoQua", "btnCancel", false, u"Tên cũ"},
        {"btnDongY", nullptr, true, u"Tên mới"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.closeButton) + " " + (c.answer ? c.answer : "-"));
        sql(QStringLiteral("delete from nguoi"));
        insertPerson(1, QStringLiteral(u"Tên cũ"), {7, 45, 3, 2, 1985, 0});
        auto list = showList();
        // The editor stays open with uncommitted text, so the change is still pending when the
        // button is pressed.
        editCell(*list, 0, QStringLiteral("HO_TEN"), QStringLiteral(u"Tên mới"));
        QStringList questions;
        // Only the cases that expect a question arm an answer, and the question's text is
        // recorded.
        if (c.answer)
            answerNextMessageBox(c.answer, [&questions](TMsgDlgFrm& box) { questions << box.LblContent->text(); });
        list->findChild<QPushButton*>(QString::fromLatin1(c.closeButton))->click();
        // Lets the window finish closing before its visibility is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(questions, c.answer ? QStringList{QStringLiteral(u"Bản ghi đang sửa chưa được lưu. Bạn có muốn lưu lại không?")}
                                      : QStringList{});
        EXPECT_EQ(list->isVisible(), !c.closes);
        // The stored name shows which answer was obeyed.
        EXPECT_EQ(stored(QStringLiteral("ho_ten")), (QList<QVariantList>{{QString::fromUtf16(c.storedName)}}));
        list.reset();
        // cancel drops what btnCancel left pending, so the next case starts clean.
        IchingDM->qryNguoi->cancel();
        IchingDM->qryNguoi->close();
    }
}

TEST_F(PersonRecordsTest, EditedCellIsStoredByLuu)
{
    insertPerson(1, QStringLiteral(u"Tên cũ"), {7, 45, 3, 2, 1985, 0});
    insertPerson(2, QStringLiteral(u"Người khác"), {8, 0, 1, 1, 1970, 1});
    auto list = showList();
    editCell(*list, 0, QStringLiteral("DIA_CHI"), QStringLiteral(u"Ấp Ổ Ệ"));
    QTableView* view = list->dxgDSCanhan->view();
    // Enter commits the editor's text into the row.
    pressKey(view->indexWidget(view->currentIndex()), Qt::Key_Return);
    QCoreApplication::processEvents(); // the grid commits the editor's text on its next turn
    EXPECT_EQ(view->indexWidget(view->currentIndex()), nullptr) << "Enter closes the editor";
    // After the commit the row is in Edit: the change is held in the query, not yet written.
    EXPECT_EQ(IchingDM->qryNguoi->state(), DatasetQuery::State::Edit);
    // Reads column 2 of the view's model directly.
    EXPECT_EQ(view->model()->index(0, 2).data().toString(), QStringLiteral(u"Ấp Ổ Ệ"));
    list->btnLuu->click();
    // Lưu posts the change and the query is back in Browse.
    EXPECT_EQ(IchingDM->qryNguoi->state(), DatasetQuery::State::Browse);
    // Only person 1's address changed. Person 2's null address still reads "-".
    EXPECT_EQ(stored(QStringLiteral("coalesce(dia_chi, '-')")),
              (QList<QVariantList>{{QStringLiteral(u"Ấp Ổ Ệ")}, {QStringLiteral("-")}}));
}

// Scrolls a list window's grid down until it holds every person.
void readWholeList(TfrmDSCanhan& w)
{
    QTableView* view = w.dxgDSCanhan->view();
    // Each poll scrolls to the bottom, which lets the model fetch its next block, until
    // canFetchMore on the root reports nothing left.
    waitUntil([view] {
        view->scrollToBottom();
        return !view->model()->canFetchMore({});
    });
}

QStringList namesInList(TfrmDSCanhan& w)
{
    QStringList names;
    // Counts only rows already fetched, so callers read the whole list first.
    for (int row = 0; row < w.dxgDSCanhan->view()->model()->rowCount(); ++row)
        names << gridCell(w, row, QStringLiteral("HO_TEN")).data().toString();
    return names;
}

TEST_F(PersonRecordsTest, AmongManyPersonsTheListReadsAsItScrollsAndOpensTheChosenOne)
{
    // 3,000 persons, so the list cannot hold them all when it opens.
    insertPersons(3000);
    // Saving the page's birth data names the person saved, however many there are.
    setInputs(QTime(7, 45), 3, 2, 1985, 0);
    whenShown<TfrmNhapThongTin>([](TfrmNhapThongTin& w) {
        type(w.edHoten, QStringLiteral(u"Trần Thị Ất"));
        w.btnLuu->click();
        w.btnDong->click();
    });
    window->acLuuThongtin->trigger();
    EXPECT_EQ(CurrentPersonName, QStringLiteral(u"Trần Thị Ất"));
    // 3,001 rows: the generated ones plus the one just saved.
    ASSERT_EQ(stored(QStringLiteral("ho_ten")).size(), 3001);

    // The list opens with the first rows, reads the rest as it is scrolled down, and the person
    // chosen at the very end is the one opened.
    QString chosen;
    whenShown<TfrmDSCanhan>([&chosen](TfrmDSCanhan& w) {
        QTableView* view = w.dxgDSCanhan->view();
        EXPECT_LT(view->model()->rowCount(), 3001) << "the list opens with the first rows only";
        readWholeList(w);
        ASSERT_EQ(view->model()->rowCount(), 3001);
        // Row 3000 is the last of 3,001.
        QModelIndex last = gridCell(w, 3000, QStringLiteral("HO_TEN"));
        // If the saved person sorted last, the row before is taken, so the chosen one is always a
        // generated "Người k".
        if (last.data().toString() == QStringLiteral(u"Trần Thị Ất")) // wherever the engine put the new one
            last = gridCell(w, 2999, QStringLiteral("HO_TEN"));
        view->setCurrentIndex(last);
        chosen = last.data().toString();
        w.btnDongY->click();
    });
    window->acMoThongtin->trigger();
    ASSERT_TRUE(chosen.startsWith(QStringLiteral(u"Người "))) << qPrintable(chosen);
    // "Người " is six characters, so mid(6) leaves k. The expected inputs are then rebuilt from k
    // with insertPersons' formulas.
    const int k = chosen.mid(6).toInt();
    EXPECT_EQ(CurrentPersonName, chosen);
    // For k = 3000: "00:00:00", "05", "01", "1901", "Nữ".
    EXPECT_EQ(inputs(), (QStringList{QTime(k % 24, k % 60).toString(QStringLiteral("HH:mm:ss")),
                                     QStringLiteral("%1").arg(k % 28 + 1, 2, 10, QLatin1Char('0')),
                                     QStringLiteral("%1").arg(k % 12 + 1, 2, 10, QLatin1Char('0')),
                                     QString::number(1901 + k % 200), k % 2 ? QStringLiteral("Nam") : QStringLiteral(u"Nữ")}));
}

TEST_F(PersonRecordsTest, ChangesToAHalfReadListAreHeldOnce)
{
    insertPersons(3000);
    auto list = showList();
    QTableView* view = list->dxgDSCanhan->view();
    DatasetQuery* qryNguoi = IchingDM->qryNguoi;
    // Precondition: the list is only partly read.
    ASSERT_LT(view->model()->rowCount(), 3000);

    // A name changed in the grid, a new person put in at row 10, and the first person deleted,
    // all while most of the table is still unread.
    editCell(*list, 5, QStringLiteral("HO_TEN"), QStringLiteral(u"Đã đổi tên"));
    // Enter commits the new name into row 5, and Lưu writes it.
    pressKey(view->indexWidget(view->currentIndex()), Qt::Key_Return);
    QCoreApplication::processEvents();
    list->btnLuu->click();
    view->setCurrentIndex(gridCell(*list, 10, QStringLiteral("HO_TEN")));
    // With row 10 current, btnThem inserts the new row there, as the next assertion checks.
    list->btnThem->click();
    ASSERT_EQ(qryNguoi->currentRow(), 10);
    // The fields a new row must have are set on the query directly, not through grid editors.
    for (const auto& [field, value] : {std::pair<const char*, QVariant>{"HO_TEN", QStringLiteral(u"Người mới")},
                                       {"GIO_SINH", 7}, {"PHUT_SINH", 45}, {"NGAY_SINH", 3}, {"THANG_SINH", 2},
                                       {"NAM_SINH", 1985}, {"GIOI_TINH", 0}})
        qryNguoi->setValue(QString::fromLatin1(field), value);
    list->btnLuu->click();
    // An assertion, so a refused save stops the test here.
    ASSERT_EQ(qryNguoi->state(), DatasetQuery::State::Browse);
    EXPECT_EQ(gridCell(*list, 10, QStringLiteral("HO_TEN")).data().toString(), QStringLiteral(u"Người mới"))
        << "the new person stays where it was put";
    view->setCurrentIndex(gridCell(*list, 0, QStringLiteral("HO_TEN")));
    const QString deleted = gridCell(*list, 0, QStringLiteral("HO_TEN")).data().toString();
    // Answers the delete question with btnYes.
    answerNextMessageBox("btnYes");
    list->btnXoa->click();

    // Reading the rest after the changes checks that later blocks do not bring back the deleted,
    // renamed or new rows a second time.
    readWholeList(*list);
    QStringList names = namesInList(*list);
    // 3,000 is 3,000 plus the new row minus the deleted one.
    EXPECT_EQ(names.size(), 3000);
    // removeDuplicates returns how many it removed, so 0 means each name appears once.
    EXPECT_EQ(names.removeDuplicates(), 0);
    EXPECT_TRUE(names.contains(QStringLiteral(u"Đã đổi tên")));
    EXPECT_TRUE(names.contains(QStringLiteral(u"Người mới")));
    EXPECT_FALSE(names.contains(deleted));
    QStringList storedNames;
    for (const QVariantList& row : stored(QStringLiteral("ho_ten")))
        storedNames << row[0].toString();
    // Once sorted, the grid's names and the table's must be the same list.
    names.sort();
    storedNames.sort();
    EXPECT_EQ(names, storedNames);
}

TEST_F(PersonRecordsTest, FirstWordTypedIntoACellIsKept)
{
    struct Case
    {
        const char* how;
        QStringList pieces; // each a key's text or an input method's commit
        bool composed;
    };
    const QString keys = QStringLiteral(u"Phạm Văn Tư");
    // One piece per character of the name, each sent as its own key event.
    QStringList perKey;
    for (const QChar c : keys)
        perKey << QString(c);
    // The input method case sends whole words as commits, the way a composing input method hands
    // them over.
    const Case cases[] = {
        {"keys", perKey, false},
        {"input method", {QStringLiteral(u"Phạm "), QStringLiteral(u"Ổn "), QStringLiteral(u"Định")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        sql(QStringLiteral("delete from nguoi"));
        insertPerson(1, QStringLiteral(u"Người A"), {8, 0, 1, 1, 1970, 1});
        insertPerson(2, QStringLiteral(u"Người B"), {9, 30, 2, 2, 1971, 0});
        auto list = showList();
        QTableView* view = list->dxgDSCanhan->view();
        // rowOfName is used because the engine may put either person first.
        const int rowB = rowOfName(*list, QStringLiteral(u"Người B"));
        // Only the cell is made current and no editor is open, so the first piece goes to the
        // view, which must open the editor and keep that piece.
        view->setCurrentIndex(gridCell(*list, rowB, QStringLiteral("HO_TEN")));
        for (const QString& piece : c.pieces) {
            if (c.composed) {
                QInputMethodEvent commit;
                commit.setCommitString(piece);
                // gridFocus is asked again for each piece, since the editor opens only after the
                // first.
                QApplication::sendEvent(gridFocus(*list), &commit);
            } else {
                type(gridFocus(*list), piece);
            }
        }
        // Enter commits the text and Lưu then writes it.
        pressKey(gridFocus(*list), Qt::Key_Return);
        QCoreApplication::processEvents();
        list->btnLuu->click();
        // A is unchanged and B's name is all the pieces joined, so the first piece was not lost.
        EXPECT_EQ(stored(QStringLiteral("ho_ten")),
                  (QList<QVariantList>{{QStringLiteral(u"Người A")}, {c.pieces.join(QString())}}));
        list.reset();
        IchingDM->qryNguoi->close();
    }
}

TEST_F(PersonRecordsTest, CellEditorLeftUnchangedChangesNothing)
{
    // Values another program may have written, beyond what the grid's editors offer.
    const QVariant null;
    // Each value lies outside what the grid's editors offer: a null year, the largest 32-bit int,
    // 1900, minute 60, and in person 5 hour 24 with a null month.
    insertPerson(1, QStringLiteral(u"Năm trống"), {7, 45, 3, 2, null, 0});
    insertPerson(2, QStringLiteral(u"Năm quá lớn"), {7, 45, 3, 2, 2147483647, 0});
    insertPerson(3, QStringLiteral(u"Năm 1900"), {7, 45, 3, 2, 1900, 0});
    insertPerson(4, QStringLiteral(u"Phút 60"), {7, 60, 3, 2, 1985, 0});
    insertPerson(5, QStringLiteral(u"Tháng trống"), {24, 45, 3, null, 1985, 0});
    const QString columns = QStringLiteral("gio_sinh, phut_sinh, thang_sinh, nam_sinh, dia_chi");
    const QList<QVariantList> before = stored(columns);
    auto list = showList();
    QTableView* view = list->dxgDSCanhan->view();
    // Null shows as an empty cell, not as 0.
    EXPECT_EQ(gridCell(*list, 0, QStringLiteral("NAM_SINH")).data().toString(), QString()) << "NULL is an empty cell";
    EXPECT_EQ(gridCell(*list, 4, QStringLiteral("THANG_SINH")).data().toString(), QString());
    EXPECT_EQ(gridCell(*list, 0, QStringLiteral("DIA_CHI")).data().toString(), QString());
    const struct
    {
        int row;
        const char* field;
    } opened[] = {{0, "NAM_SINH"}, {1, "NAM_SINH"}, {2, "NAM_SINH"}, {3, "PHUT_SINH"},
                  {4, "THANG_SINH"}, {4, "GIO_SINH"}, {0, "DIA_CHI"}};
    MsgBoxWatcher boxes;
    for (const auto& o : opened) {
        SCOPED_TRACE(std::to_string(o.row) + " " + o.field);
        const QModelIndex cell = gridCell(*list, o.row, QString::fromLatin1(o.field));
        view->setCurrentIndex(cell);
        view->edit(cell);
        // Confirms an editor opened on the stored value.
        ASSERT_NE(view->indexWidget(cell), nullptr);
        // Enter with nothing typed.
        pressKey(gridFocus(*list), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(view->indexWidget(cell), nullptr);
        // Browse after the commit means an untouched editor put no change into the row, not even a
        // value clamped into range.
        EXPECT_EQ(IchingDM->qryNguoi->state(), DatasetQuery::State::Browse);
    }
    list->btnLuu->click();
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(u'\n'));
    // With Lưu shown no message, every column must be as it was before.
    EXPECT_EQ(stored(columns), before);
}

TEST_F(PersonRecordsTest, OnlyATypedNumberIsCheckedAndTheColumnNamed)
{
    struct Case
    {
        const char* field;
        const char* typed;
        const char16_t* message; // nullptr: taken
        int stored;
    };
    // The year column accepts 1900 to 2100 and the minute column 0 to 59. An out-of-range or empty
    // entry is refused with the column's caption, and the stored value stays 1985 or 45. 2000 is
    // taken.
    const Case cases[] = {
        {"NAM_SINH", "1850", u"Cột \"Năm\" chỉ nhận số nguyên từ 1900 đến 2100; giá trị \"1850\" không được ghi.", 1985},
        {"NAM_SINH", "", u"Cột \"Năm\" chỉ nhận số nguyên từ 1900 đến 2100; ô để trống không được ghi.", 1985},
        {"PHUT_SINH", "60", u"Cột \"Phút\" chỉ nhận số nguyên từ 0 đến 59; giá trị \"60\" không được ghi.", 45},
        {"NAM_SINH", "2000", nullptr, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        sql(QStringLiteral("delete from nguoi"));
        insertPerson(1, QStringLiteral(u"Một"), {7, 45, 3, 2, 1985, 0});
        auto list = showList();
        QTableView* view = list->dxgDSCanhan->view();
        const QModelIndex cell = gridCell(*list, 0, QString::fromLatin1(c.field));
        view->setCurrentIndex(cell);
        view->edit(cell);
        pressKey(gridFocus(*list), Qt::Key_Delete); // the text opens selected
        // In the second case nothing is typed, so the cell is left empty.
        type(gridFocus(*list), QString::fromLatin1(c.typed));
        // Boxes are watched only from Enter on, so only the commit's message is counted.
        MsgBoxWatcher boxes;
        pressKey(gridFocus(*list), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.texts(), c.message ? QStringList{QString::fromUtf16(c.message)} : QStringList{});
        // Lưu runs only where the row is not in Browse, that is where a change is held.
        if (IchingDM->qryNguoi->state() != DatasetQuery::State::Browse)
            list->btnLuu->click();
        EXPECT_EQ(stored(QString::fromLatin1(c.field)), (QList<QVariantList>{{c.stored}}));
        list.reset();
        IchingDM->qryNguoi->close();
    }
}

TEST_F(PersonRecordsTest, RowRefusedByTheRulesKeepsTheGridOnIt)
{
    insertPerson(1, QStringLiteral(u"Một"), {7, 45, 3, 2, 1985, 0});
    insertPerson(2, QStringLiteral(u"Hai"), {8, 0, 1, 1, 1970, 1});
    auto list = showList();
    // The name is emptied.
    editCell(*list, 0, QStringLiteral("HO_TEN"), QString());
    QTableView* view = list->dxgDSCanhan->view();
    pressKey(view->indexWidget(view->currentIndex()), Qt::Key_Return);
    QCoreApplication::processEvents(); // the grid commits the editor's text on its next turn
    MsgBoxWatcher boxes;
    // Moving to row 1 makes the grid post row 0, and the name rule refuses it.
    view->setCurrentIndex(view->model()->index(1, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral(u"Họ tên chưa có. Vui lòng nhập vào!")});
    // The query and the grid both stay on row 0, still in Edit, so the empty name can be put
    // right.
    EXPECT_EQ(IchingDM->qryNguoi->currentRow(), 0);
    EXPECT_EQ(IchingDM->qryNguoi->state(), DatasetQuery::State::Edit);
    EXPECT_EQ(view->currentIndex().row(), 0) << "the grid stays on the row being edited";
    // Nothing was written.
    EXPECT_EQ(stored(QStringLiteral("ho_ten")), (QList<QVariantList>{{QStringLiteral(u"Một")}, {QStringLiteral("Hai")}}));
}

TEST_F(PersonRecordsTest, DeleteAsksFirstAndRemovesOnlyThatRow)
{
    insertPerson(1, QStringLiteral(u"Xóa tôi"), {7, 45, 3, 2, 1985, 0});
    insertPerson(2, QStringLiteral(u"Giữ tôi"), {8, 0, 1, 1, 1970, 1});
    auto list = showList();
    // Row 0 is current when the list opens, so btnXoa targets "Xóa tôi".
    ASSERT_EQ(IchingDM->qryNguoi->asString(QStringLiteral("HO_TEN")), QStringLiteral(u"Xóa tôi"));
    // bntNo first must keep the row; btnYes then deletes it.
    for (const char* answer : {"bntNo", "btnYes"}) {
        QStringList questions, buttons;
        answerNextMessageBox(answer, [&](TMsgDlgFrm& box) {
            questions << box.LblContent->text();
            // Records which buttons the question offers.
            for (QPushButton* b : {box.btnYes, box.bntNo, box.btnClose, box.btnCancel})
                if (b->isVisible())
                    buttons << b->objectName();
        });
        list->btnXoa->click();
        EXPECT_EQ(questions, QStringList{QStringLiteral(u"Bạn có muốn xóa bản ghi này không?")});
        EXPECT_EQ(buttons, (QStringList{"btnYes", "bntNo"}));
    }
    // Only key 2 remains, in the table and in the grid.
    EXPECT_EQ(stored(QStringLiteral("stt_nguoi, ho_ten")), (QList<QVariantList>{{2, QStringLiteral(u"Giữ tôi")}}));
    EXPECT_EQ(list->dxgDSCanhan->view()->model()->rowCount(), 1);
}

TEST_F(PersonRecordsTest, RowTheDatabaseRefusesIsToldAndKeptInTheList)
{
    // This line follows each step's own line in the message.
    const QString gone = QStringLiteral(u"\nBản ghi không còn trong cơ sở dữ liệu; có thể nó đã bị xóa ở nơi khác.");
    struct Case
    {
        const char* step;
        const char16_t* notDone;
    };
    // Three ways to reach the engine with a row that is no longer there: deleting it, Lưu, and
    // moving to the other row.
    const Case cases[] = {{"delete", u"Chưa xóa được bản ghi này."},
                          {"save by Lưu", u"Chưa lưu được bản ghi này."},
                          {"save by leaving the row", u"Chưa lưu được bản ghi này."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        sql(QStringLiteral("delete from nguoi"));
        insertPerson(1, QStringLiteral(u"Đã mất"), {7, 45, 3, 2, 1985, 0});
        insertPerson(2, QStringLiteral(u"Còn đây"), {8, 0, 1, 1, 1970, 1});
        auto list = showList();
        QTableView* view = list->dxgDSCanhan->view();
        const int goneRow = rowOfName(*list, QStringLiteral(u"Đã mất"));
        // The current cell is on the vanished person's address before the row is deleted behind
        // the list.
        view->setCurrentIndex(gridCell(*list, goneRow, QStringLiteral("DIA_CHI")));
        sql(QStringLiteral("delete from nguoi where stt_nguoi = 1")); // by another program
        MsgBoxWatcher boxes;
        if (QByteArray(c.step) == "delete") {
            answerNextMessageBox("btnYes"); // the question before the delete
            list->btnXoa->click();
        } else {
            // The save steps type an address and commit it into the row with Enter.
            editCell(*list, goneRow, QStringLiteral("DIA_CHI"), QStringLiteral(u"Nhà mới"));
            pressKey(gridFocus(*list), Qt::Key_Return);
            QCoreApplication::processEvents();
            if (QByteArray(c.step) == "save by Lưu")
                list->btnLuu->click();
            else
                view->setCurrentIndex(gridCell(*list, 1 - goneRow, QStringLiteral("DIA_CHI")));
        }
        // The refusal may come after the call has returned.
        waitUntil([&] { return !boxes.texts().isEmpty(); }, 2000);
        QCoreApplication::processEvents();
        // The query and the grid stay on the gone row.
        EXPECT_EQ(IchingDM->qryNguoi->asString(QStringLiteral("HO_TEN")), QStringLiteral(u"Đã mất"));
        EXPECT_EQ(view->currentIndex().row(), goneRow) << "the grid stays on the row";
        expectRefusedInTheList(list, boxes, QString::fromUtf16(c.notDone) + gone, 2, c.step);
    }
}

TEST_F(PersonRecordsTest, SaveOnADamagedBookIsToldAndTheTypingKept)
{
    // A page inventory damaged on disk: the engine reads the book but finds no room for a new row.
    const QString book = dataModule->ConnectionDB->databaseName();
    // Disconnected so the file is not held open while it is written.
    dataModule->ConnectionDB->disconnect();
    {
        QFile file(book);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(8192); // page 1, the page inventory: its type
        file.write(QByteArray(1, '\0'));
    }
    // Reconnects on the damaged file.
    dataModule->ConnectionDB->connect();
    setInputs(QTime(7, 45), 3, 2, 1985, 0);
    const QStringList messages = saveRefusedInTheEntryWindow(QStringLiteral(u"Ất Ổn"), QStringLiteral(u"Huế"));
    ASSERT_EQ(messages.size(), 1);
    // The message is the fixed prefix followed by the engine's own text, which names the damaged
    // page.
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral(u"Chưa lưu được bản ghi này.\nCơ sở dữ liệu báo:\n")))
        << qPrintable(messages[0]);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("page 1 is of wrong type"))) << qPrintable(messages[0]);
}

TEST_F(PersonRecordsTest, ARefusedSaveInTheListGoesToTheCellToPutRight)
{
    // A new row given only an address: its empty name is refused, and typing then goes to the name.
    auto list = showList();
    QTableView* view = list->dxgDSCanhan->view();
    // btnThem adds a row and makes it current; its row number is read from the view.
    list->btnThem->click();
    editCell(*list, view->currentIndex().row(), QStringLiteral("DIA_CHI"), QStringLiteral(u"Huế"));
    pressKey(gridFocus(*list), Qt::Key_Return);
    QCoreApplication::processEvents();
    MsgBoxWatcher boxes;
    list->btnLuu->click();
    // The name rule refuses the row.
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral(u"Họ tên chưa có. Vui lòng nhập vào!")});
    // The new row stays pending in Insert.
    EXPECT_EQ(IchingDM->qryNguoi->state(), DatasetQuery::State::Insert);
    // The current cell moves to HO_TEN in the same row.
    EXPECT_EQ(view->currentIndex(), gridCell(*list, view->currentIndex().row(), QStringLiteral("HO_TEN")));
    // Focus is on the view, so typing lands in that cell.
    EXPECT_EQ(list->focusWidget(), view);
    EXPECT_EQ(IchingDM->qryNguoi->asString(QStringLiteral("DIA_CHI")), QStringLiteral(u"Huế")) << "what was typed stays";
    list.reset();
    IchingDM->qryNguoi->cancel();
    IchingDM->qryNguoi->close();
}

TEST_F(PersonRecordsTest, ADayItsMonthLacksIsNotSaved)
{
    // Such a person could never be opened again: the cast's own message, and no entry window.
    struct Case
    {
        int day, month, year;
    };
    // 31/02, 29/02 in a year that is not a leap year, and 31/04.
    for (const Case& c : {Case{31, 2, 2026}, Case{29, 2, 1985}, Case{31, 4, 2000}}) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.day).arg(c.month).arg(c.year).toStdString());
        setInputs(QTime(7, 45), c.day, c.month, c.year, 0);
        MsgBoxWatcher boxes;
        // ModalWatch closes the entry window if it opens and counts how often it did in seen.
        ModalWatch<TfrmNhapThongTin> entry([](TfrmNhapThongTin& w) { w.btnDong->click(); });
        window->acLuuThongtin->trigger();
        // The expected text is built from the same functions: ValidateDayOfMonth's result passed
        // to DayOfMonthMessage.
        EXPECT_EQ(boxes.texts(), QStringList{DayOfMonthMessage(ValidateDayOfMonth(c.day, c.month, c.year))});
        // Guards against both sides being empty.
        EXPECT_FALSE(boxes.texts().value(0).isEmpty());
        // The entry window never opened.
        EXPECT_EQ(entry.seen, 0);
        EXPECT_FALSE(IchingDM->qryNguoi->isActive());
    }
    // Across all three cases nothing was stored and no person became current.
    EXPECT_TRUE(stored(QStringLiteral("ho_ten")).isEmpty());
    EXPECT_TRUE(CurrentPersonName.isEmpty());
}

TEST_F(PersonRecordsTest, ATypedYearItCannotCastIsNotSaved)
{
    // The entry window shows the birth data without letting them be edited: it would store the
    // last year of the range while the page shows another.
    setInputs(QTime(7, 45), 3, 2, 1985, 0);
    QSpinBox* year = window->edtBattuYear;
    year->selectAll();
    // Typed key by key after selectAll, so the box's text reads 1800 the way a user would leave
    // it.
    for (QChar digit : QStringLiteral("1800")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(digit));
        QApplication::sendEvent(year, &key);
    }
    ASSERT_EQ(year->text(), QStringLiteral("1800"));
    MsgBoxWatcher boxes;
    ModalWatch<TfrmNhapThongTin> entry([](TfrmNhapThongTin& w) { w.btnDong->click(); });
    window->acLuuThongtin->trigger();
    // The one message is YearRequiredMessage.
    EXPECT_EQ(boxes.texts(), QStringList{YearRequiredMessage()});
    // No entry window opened, the typed text is left as it was, and nothing is stored.
    EXPECT_EQ(entry.seen, 0);
    EXPECT_EQ(year->text(), QStringLiteral("1800"));
    EXPECT_TRUE(stored(QStringLiteral("ho_ten")).isEmpty());
}

TEST_F(PersonRecordsTest, ChangesOnAReadOnlyBookAreToldInVietnameseAndTheTypingKept)
{
    // The one person is stored before the book is made read-only.
    insertPerson(1, QStringLiteral(u"Đã có"), {8, 0, 1, 1, 1970, 1});
    // The book set read-only by its owner: the engine reads it and refuses every write.
    const QString book = dataModule->ConnectionDB->databaseName();
    dataModule->ConnectionDB->disconnect();
    QProcess gfix;
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-mode"),
                                        QStringLiteral("read_only"), book});
    // Waits up to 60 s for gfix; on a non-zero exit the merged output is shown.
    ASSERT_TRUE(gfix.waitForFinished(60000)) << "is gfix (firebird3.0-utils) installed?";
    ASSERT_EQ(gfix.exitCode(), 0) << gfix.readAll().constData();
    dataModule->ConnectionDB->connect();
    const QString readOnly = QStringLiteral(u"\nCơ sở dữ liệu đang ở chế độ chỉ đọc: không ghi được thay đổi nào vào đó.");

    setInputs(QTime(7, 45), 3, 2, 1985, 0);
    // The entry window's save is refused with the fixed line followed by readOnly.
    EXPECT_EQ(saveRefusedInTheEntryWindow(QStringLiteral(u"Ất Ổn")),
              QStringList{QStringLiteral(u"Chưa lưu được bản ghi này.") + readOnly});
    EXPECT_TRUE(CurrentPersonName.isEmpty()) << "nothing was saved";

    struct Case
    {
        const char* step;
        const char16_t* notDone;
    };
    // Delete and Lưu in the list are both refused; with one person, the list keeps 1 row.
    for (const Case& c : {Case{"delete", u"Chưa xóa được bản ghi này."}, Case{"save by Lưu", u"Chưa lưu được bản ghi này."}}) {
        SCOPED_TRACE(c.step);
        auto list = showList();
        MsgBoxWatcher boxes;
        if (QByteArray(c.step) == "delete") {
            answerNextMessageBox("btnYes"); // the question before the delete
            list->btnXoa->click();
        } else {
            editCell(*list, 0, QStringLiteral("DIA_CHI"), QStringLiteral(u"Nhà mới"));
            pressKey(gridFocus(*list), Qt::Key_Return);
            QCoreApplication::processEvents();
            list->btnLuu->click();
        }
        expectRefusedInTheList(list, boxes, QString::fromUtf16(c.notDone) + readOnly, 1, c.step);
    }
    // The person is as inserted, with the address still null.
    EXPECT_EQ(stored(QStringLiteral("ho_ten, coalesce(dia_chi, '-')")), (QList<QVariantList>{{QStringLiteral(u"Đã có"), QStringLiteral("-")}}));
}

// Run by SavedPersonSurvivesAKilledProgram in a process of its own: saves one person through the
// entry window, says so, and waits to be killed.
TEST(DISABLED_PersonChild, SavesThroughTheEntryWindowThenWaits)
{
    // SetInterfaceRegKey is called before TInterfaceDM is built.
    SetInterfaceRegKey(QStringLiteral("SoftWare\\QUAVEL\\ORVEN\\Interface"));
    TInterfaceDM interfaceModule;
    // The database folder comes from the environment variable QO_CHILD_DB_FOLDER.
    TIchingDM dataModule(nullptr, qEnvironmentVariable("QO_CHILD_DB_FOLDER"));
    ASSERT_TRUE(dataModule.ConnectionDB->isConnected());
    TfrmMain main;
    // frmMain is pointed at this window.
    frmMain = &main;
    main.show();
    // Only hour, minute and year are set, and those are what the parent checks.
    main.edtBattuHour->setTime(QTime(7, 45));
    main.edtBattuYear->setValue(1985);
    whenShown<TfrmNhapThongTin>([](TfrmNhapThongTin& w) {
        type(w.edHoten, QStringLiteral(u"Trước khi bị dừng"));
        w.btnLuu->click();
        // If the save did not reach Browse, the handler returns without printing, and the parent
        // fails waiting for "saved".
        if (IchingDM->qryNguoi->state() != DatasetQuery::State::Browse)
            return;
        // Flushed so the line reaches the parent's pipe at once.
        std::printf("saved\n");
        std::fflush(stdout);
        // The loop never ends, so the process is killed with the person saved and the entry window
        // still open.
        for (;;)
            QThread::sleep(1);
    });
    main.acLuuThongtin->trigger();
}

TEST(PersonDurability, SavedPersonSurvivesAKilledProgram)
{
    // A database of its own, separate from the fixture's.
    TempDatabase database;
    ASSERT_TRUE(database.isValid()) << qPrintable(database.error());
    QProcess child;
    // Runs the disabled child test by name; the DISABLED_ prefix keeps it out of ordinary runs.
    StartChildTest(child, QStringLiteral("DISABLED_PersonChild.SavesThroughTheEntryWindowThenWaits"), database.folder());
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    // Reads until "saved" appears or 60 s pass with no output.
    while (!output.contains("saved") && child.waitForReadyRead(60000))
        output += child.readAllStandardOutput();
    ASSERT_TRUE(output.contains("saved")) << output.constData() << child.readAllStandardError().constData();
    child.kill(); // SIGKILL: no clean-up, no detach
    ASSERT_TRUE(child.waitForFinished());
    // CrashExit, since the process was killed.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    // The engine's own full validation of every page, record and index.
    QProcess gfix;
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"),
                                        QStringLiteral("SYSDBA"), database.filePath()});
    // Up to 120 s for the full check.
    ASSERT_TRUE(gfix.waitForFinished(120000)) << "is gfix (firebird3.0-utils) installed?";
    const QByteArray report = gfix.readAll();
    // gfix must exit normally with code 0 and report no "error".
    EXPECT_EQ(gfix.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(gfix.exitCode(), 0) << report.constData();
    EXPECT_FALSE(report.contains("error")) << report.constData();

    // Reopened through the data module, as the program would.
    TIchingDM dataModule(nullptr, database.folder());
    ASSERT_TRUE(dataModule.ConnectionDB->isConnected());
    QSqlQuery q = dataModule.ConnectionDB->execute(
        QStringLiteral("select ho_ten, gio_sinh, phut_sinh, nam_sinh, duong_lich from nguoi"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral(u"Trước khi bị dừng"));
    // Hour 7, minute 45 and year 1985 as the child set them, and duong_lich 1.
    EXPECT_EQ((QVariantList{q.value(1), q.value(2), q.value(3), q.value(4)}), (QVariantList{7, 45, 1985, 1}));
    // Exactly one row.
    EXPECT_FALSE(q.next());
}

} // namespace
