// The main window's frame: what it holds at start, its commands, hiding and exit.
#include "MainWindowFixture.h"

#include "Dice.h"
#include "GradientPanel.h"
#include "GraphicButton.h"
#include "LayoutItem.h"
#include "MakerAddress.h"
#include "MonthView.h"
#include "PaintedCaption.h"
#include "ShellOpen.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// Turns a menu into one text per action, with "-" for each separator, so a whole menu's order,
// separators included, can be checked against a single list.
QStringList entriesOf(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

TEST_F(MainWindowTest, StartsOnTheCalendarWithTheDefaults)
{
    // The fixture's start moment falls on 6 June 2024, so the day and month inputs read "06" and
    // both month views show that date; only the hour and minute of the time inputs are compared.
    const QDateTime now = startMoment();
    EXPECT_EQ(window->pgSolvane->currentIndex(), 0);
    EXPECT_EQ(window->pgSolvane->count(), 4);
    EXPECT_FALSE(window->FInitializing);
    EXPECT_EQ(window->CastLineCount, 0);
    EXPECT_EQ(window->windowTitle(), "QUAVEL ORVEN 2.0");
    // The calendar page's two buttons keep the plain look, not the desktop's theme.
    EXPECT_EQ(window->btnToday->style()->name(), "windows");
    EXPECT_EQ(window->btnHelp->style()->name(), "windows");

    EXPECT_EQ(window->edtMaihoaHour->time().hour(), now.time().hour());
    EXPECT_EQ(window->edtMaihoaHour->time().minute(), now.time().minute());
    EXPECT_EQ(window->edtMaihoaDay->currentText(), "06");
    EXPECT_EQ(window->edtMaihoaMonth->currentText(), "06");
    EXPECT_EQ(window->edtMaihoaYear->value(), 2024);
    EXPECT_EQ(window->edtBattuHour->time().hour(), now.time().hour());
    // Combo indexes count from 0, so index 5 is the sixth day and the sixth month, matching the
    // start date.
    EXPECT_EQ(window->edtBattuDay->currentIndex(), 5);
    EXPECT_EQ(window->edtBattuMonth->currentIndex(), 5);
    EXPECT_EQ(window->edtBattuYear->value(), 2024);
    // Index 1 is "Nam"; the other tests show that index 0 is "Nữ", so the sex input starts on the
    // second of its two choices.
    EXPECT_EQ(window->edtBattuSex->currentIndex(), 1);
    EXPECT_EQ(window->edtBattuSex->currentText(), "Nam");

    // Each die starts on a face from 1 to 6 and none is spinning yet.
    for (const Dice* die : {window->RxDice1, window->RxDice2, window->RxDice3}) {
        EXPECT_GE(die->value(), 1);
        EXPECT_LE(die->value(), 6);
        EXPECT_FALSE(die->rotate());
    }
    EXPECT_EQ(window->RxDice1->autoStopInterval(), 1000);
    EXPECT_EQ(window->RxDice2->autoStopInterval(), 900);

    EXPECT_EQ(window->pmvCalendar->date(), QDate(2024, 6, 6));
    EXPECT_EQ(window->pmvMaiHoa->date(), QDate(2024, 6, 6));
    EXPECT_EQ(window->pmvCalendar->weekdayNames(), QStringList({"T.2", "T.3", "T.4", "T.5", "T.6", "T.7", "CN"}));
    EXPECT_EQ(window->pmvMaiHoa->weekdayNames(), QStringList({"t2", "t3", "t4", "t5", "t6", "t7", "CN"}));
    EXPECT_EQ(window->pmvMaiHoa->monthNames().first(), "01 -");
    EXPECT_EQ(window->pmvMaiHoa->monthNames().last(), "12 -");
    // isVisibleTo asks whether the current-hour item would show whenever the window shows, so the
    // answer does not depend on the test window being on screen.
    EXPECT_TRUE(window->dxlcLichItemGioHienTai->isVisibleTo(window.get()));
}

// Page Up, Page Down and the arrows move the calendar from the start, and again whenever its page
// is shown, without a click into it first.
TEST_F(MainWindowTest, CalendarTakesTheKeysAtStartAndWhenItsPageIsShown)
{
    // Activating and processing events lets focus settle first; press sends each key to whatever
    // widget holds focus, so the keys reach the calendar only if it took focus by itself. A null
    // focus fails the test but only leaves the lambda.
    window->activateWindow();
    QCoreApplication::processEvents();
    auto press = [](int key) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    // Page Down moves one month, 6 June to 6 July; Right then moves one day, to 7 July, whose
    // lunar-day label reads "2".
    press(Qt::Key_PageDown);
    EXPECT_EQ(window->pmvCalendar->date(), QDate(2024, 7, 6));
    press(Qt::Key_Right);
    EXPECT_EQ(window->pmvCalendar->date(), QDate(2024, 7, 7));
    EXPECT_EQ(window->lblALDay->text(), "2"); // the labels follow the keys

    // Going to another page and focusing one of its inputs makes sure Page Up reaches the calendar
    // only if showing its page hands focus back to it: 7 July goes back to 7 June.
    window->btnDonQueClick();
    window->edtBattuYear->setFocus();
    window->btnCalendar->click();
    press(Qt::Key_PageUp);
    EXPECT_EQ(window->pmvCalendar->date(), QDate(2024, 6, 7));
}

// A notification area that comes up after the program (an autostarted program, a slow panel)
// still gets its icon and the hide button; one that goes away brings a hidden window back. The
// caption bar with the title and the minimise and close boxes stays, and so does the window's size.
TEST_F(MainWindowTest, TrayIconFollowsTheNotificationArea)
{
    // The flag is static so that the capture-less lambda, which must convert to the plain function
    // pointer, can read it; the real function is put back at the end.
    static bool available = false;
    auto* const real = TfrmMain::NotificationAreaAvailable;
    TfrmMain::NotificationAreaAvailable = [] { return available; };
    const auto hideButton = [this] {
        return window->ElFormCaption1->findChild<QToolButton*>(QStringLiteral("captionOwnButton"));
    };
    // The expected size is 793 by 570 plus the caption's height, and it must hold in all three
    // states: no area, area present, area gone.
    const QSize size(793, 570 + window->ElFormCaption1->height());
    window->FollowNotificationArea();
    EXPECT_FALSE(window->ElTrayIcon1->isVisible());
    ASSERT_TRUE(hideButton());
    EXPECT_FALSE(hideButton()->isVisibleTo(window.get()));
    EXPECT_EQ(window->size(), size);

    // Noticed by the window's own watch, without anyone calling it.
    available = true;
    // FollowNotificationArea is not called here, so the icon can appear only through the window's
    // own periodic check, waited for up to 6000.
    waitUntil([this] { return window->ElTrayIcon1->isVisible(); }, 6000);
    EXPECT_TRUE(window->ElTrayIcon1->isVisible());
    EXPECT_TRUE(hideButton()->isVisibleTo(window.get()));
    EXPECT_EQ(window->ElFormCaption1->buttons(), PaintedCaption::MinimiseButton | PaintedCaption::CloseButton);
    EXPECT_EQ(window->ElFormCaption1->text(), QStringLiteral("QUAVEL ORVEN 2.0"));
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(window->pgSolvane->height(), 570);
    // The pages start right under the caption bar, with no gap or overlap.
    EXPECT_EQ(window->pgSolvane->mapTo(window.get(), QPoint(0, 0)).y(), window->ElFormCaption1->height());

    // The window is hidden through the hide button before the area goes away, so
    // FollowNotificationArea is seen to show it again and drop the icon and button.
    hideButton()->click();
    EXPECT_FALSE(window->isVisible());
    available = false;
    window->FollowNotificationArea();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->ElTrayIcon1->isVisible());
    EXPECT_FALSE(hideButton()->isVisibleTo(window.get()));
    EXPECT_EQ(window->size(), size);
    TfrmMain::NotificationAreaAvailable = real;
}

// Closing ends the program only when no handler refused the close.
TEST_F(MainWindowTest, ARefusedCloseDoesNotEndTheProgram)
{
    // The filter ignores every Close event and consumes it, so close() returns false and
    // MainWindowClosed must not fire; once the filter is removed the same close succeeds and the
    // signal fires exactly once.
    struct RefuseClose : QObject
    {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != QEvent::Close)
                return false;
            event->ignore();
            return true;
        }
    } refuse;
    int ended = 0;
    QObject::connect(window.get(), &TfrmMain::MainWindowClosed, [&] { ++ended; });
    window->installEventFilter(&refuse);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(window->isVisible());
    window->removeEventFilter(&refuse);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(ended, 1);
}

TEST_F(MainWindowTest, DrawsTheTwoHourlyMomentsWithinTheirPeriods)
{
    // Period 1 (Tý) is fixed at 23; period p from 2 to 12 falls in hour 2p-3 or 2p-2, so period 2
    // is hour 1 or 2 and period 12 is hour 21 or 22, and every minute is 1 to 44. Index 0 is not
    // checked.
    window->ScheduleHourlyTips(); // as the window's creation does (the fixture cleared them)
    EXPECT_EQ(window->TipHour[1], 23);
    for (int period = 1; period <= 12; ++period) {
        if (period > 1) {
            EXPECT_GE(window->TipHour[size_t(period)], 2 * period - 3) << period;
            EXPECT_LE(window->TipHour[size_t(period)], 2 * period - 2) << period;
        }
        EXPECT_GE(window->TipMinute[size_t(period)], 1) << period;
        EXPECT_LE(window->TipMinute[size_t(period)], 44) << period;
    }
}

TEST_F(MainWindowTest, HoldsTheLeftBarMenusAndActionsInTheirOrder)
{
    // Sorting by y compares the captions top to bottom, whatever order the children were made in.
    QList<GraphicButton*> buttons = window->ElPanel1->findChildren<GraphicButton*>();
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    QStringList captions;
    for (const GraphicButton* button : buttons)
        captions << button->text();
    EXPECT_EQ(captions, QStringList({"Lịch", "Mai Hoa dịch", "Bát Tự Hà Lạc", "Độn Quẻ", "64 Quẻ dịch", "?", "Giới thiệu", "Thoát"}));
    EXPECT_EQ(window->btnHoiQUAVEL->glyphPlace(), GraphicButton::GlyphPlace::Below);

    EXPECT_EQ(entriesOf(window->ppCalendar), QStringList({"Mai Hoa dịch", "Bát Tự Hà Lạc", "-", "Hôm nay", "Đơn giản thật", "-",
                                                          "Tùy chọn hệ thống", "Tùy chọn giao diện"}));
    EXPECT_EQ(entriesOf(window->ppmHelp), QStringList({"Giới thiệu", "Hướng dẫn sử dụng", "Đơn giản thật", "-",
                                                       "Tùy chọn hệ thống", "Tùy chọn giao diện"}));
    EXPECT_EQ(entriesOf(window->ppmTrayIcon),
              QStringList({"Mai Hoa dịch", "Bát Tự Hà Lạc", "64 Quẻ dịch", "-", "Giới thiệu", "Hướng dẫn sử dụng", "Đơn giản thật",
                           "-", "Tùy chọn hệ thống", "Tùy chọn giao diện", "-", "Thoát"}));
    // The calendar's own pop-up menu is the same object as ppCalendar.
    EXPECT_EQ(window->pmvCalendar->popupMenu(), window->ppCalendar);

    // Thirteen actions in all; only the two detail actions named below start disabled.
    const QList<QAction*> actions = window->ActionList1->findChildren<QAction*>();
    EXPECT_EQ(actions.size(), 13);
    // Disabled at start: the dice detail as laid out, and the birth-chart detail because setting the
    // birth inputs at creation hid the chart.
    for (const QAction* action : actions)
        EXPECT_EQ(action->isEnabled(), action != window->acChitietDonQue && action != window->acChitietQueBatTu)
            << action->objectName().toStdString();
}

TEST_F(MainWindowTest, ExitAsksAndClosesOnlyOnYes)
{
    // Starting on page 3 shows that answering No leaves both the window and its page untouched.
    window->pgSolvane->setCurrentIndex(3);
    answerNextMessageBox("bntNo", [](TMsgDlgFrm& box) {
        EXPECT_EQ(box.LblContent->text(), "Bạn có đồng ý thoát khỏi chương trình ?");
        EXPECT_TRUE(box.btnYes->isVisibleTo(&box));
        EXPECT_TRUE(box.bntNo->isVisibleTo(&box));
        EXPECT_FALSE(box.btnClose->isVisibleTo(&box));
        EXPECT_TRUE(box.IConfirm->isVisibleTo(&box));
        EXPECT_EQ(box.parentWidget(), frmMain);
    });
    window->btnThoatClick();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pgSolvane->currentIndex(), 3);

    // The tray menu's "Thoát" asks the same question.
    answerNextMessageBox("btnYes");
    window->ElMenuItem16->trigger();
    EXPECT_FALSE(window->isVisible());
}

// An editable QComboBox inserts the entered text on Enter by default; a count still of 2 after
// Enter shows that insertion is off here.
TEST_F(MainWindowTest, TypingASexKeepsTheTwoChoices)
{
    // The sex can be typed, but a typed text never becomes a third choice.
    QComboBox* sex = window->edtBattuSex;
    ASSERT_NE(sex->lineEdit(), nullptr);
    sex->lineEdit()->setText(QStringLiteral("abc"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(sex->lineEdit(), &enter);
    EXPECT_EQ(sex->count(), 2);
    EXPECT_LE(sex->currentIndex(), 1);
}

// btnDonQueClick selects page 3; button 0 of the caption hides the window and a tray-icon click
// restores it.
TEST_F(MainWindowWithDatabaseTest, HidingAndRestoringKeepsThePageAndInputs)
{
    window->btnDonQueClick();
    window->edtBattuYear->setValue(1985);
    window->edtBattuSex->setCurrentIndex(0);
    window->ElFormCaption1Buttons0Click();
    EXPECT_FALSE(window->isVisible());
    window->ElTrayIcon1Click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pgSolvane->currentIndex(), 3);
    EXPECT_EQ(window->edtBattuYear->value(), 1985);
    EXPECT_EQ(window->edtBattuSex->currentText(), "Nữ");

    // The tray's page commands bring a hidden window back before they run.
    window->ElFormCaption1Buttons0Click();
    // This tray entry leads to page 2 and must show the hidden window first.
    window->ElMenuItem9->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pgSolvane->currentIndex(), 2);
}

// The companion files are looked for beside the running program; these tests put stand-ins there
// for their duration.
struct CompanionFiles
{
    // Only files that do not already exist are written, each given the owner-execute permission
    // and recorded in made, so the destructor removes just those and leaves any file that was
    // there before.
    explicit CompanionFiles(const QStringList& names)
    {
        const QDir folder(QCoreApplication::applicationDirPath());
        for (const QString& name : names) {
            QFile file(folder.filePath(name));
            if (file.exists())
                continue;
            file.open(QIODevice::WriteOnly);
            file.write("#!/bin/sh\n");
            file.close();
            file.setPermissions(file.permissions() | QFile::ExeOwner);
            made << file.fileName();
        }
    }
    ~CompanionFiles()
    {
        for (const QString& path : made)
            QFile::remove(path);
    }
    QStringList made;
};

struct ShellRequests
{
    ShellRequests()
    {
        // Every request lands in list and the handler returns true; because the lambda captures
        // this, the destructor sets an empty handler so nothing calls into a destroyed object.
        ShellOpen::setHandler([this](const ShellOpen::Request& request) {
            list.push_back(request);
            return true;
        });
    }
    ~ShellRequests() { ShellOpen::setHandler({}); }
    std::vector<ShellOpen::Request> list;
};

TEST_F(MainWindowTest, CompanionCommandsHandTheirFilesToTheDesktop)
{
    const QStringList names = {"VELMORIAHelp.pdf", "VELMORIAAbout.pdf", "QUAVELIntro.exe"};
    CompanionFiles files(names);
    ShellRequests shell;
    const QDir folder(QCoreApplication::applicationDirPath());
    const struct
    {
        std::function<void()> command;
        QString file;
        ShellOpen::Kind kind;
        ShellOpen::ShowMode mode;
    } cases[] = {
        {[&] { window->acHDSD->trigger(); }, "VELMORIAHelp.pdf", ShellOpen::Kind::Document, ShellOpen::ShowMode::Normal},
        {[&] { window->ElMenuItem6->trigger(); }, "VELMORIAHelp.pdf", ShellOpen::Kind::Document, ShellOpen::ShowMode::Normal},
        {[&] { window->ElMenuItem13->trigger(); }, "VELMORIAHelp.pdf", ShellOpen::Kind::Document, ShellOpen::ShowMode::Normal},
        {[&] { window->ElMenuItem12->trigger(); }, "VELMORIAAbout.pdf", ShellOpen::Kind::Document, ShellOpen::ShowMode::Normal},
        {[&] { window->acDonGianThat->trigger(); }, "QUAVELIntro.exe", ShellOpen::Kind::Program, ShellOpen::ShowMode::Maximized},
    };
    // The list is cleared before each command, so each must produce exactly one request; the
    // ASSERT stops the test before [0] is read on an empty list.
    for (const auto& c : cases) {
        shell.list.clear();
        c.command();
        ASSERT_EQ(shell.list.size(), 1u) << c.file.toStdString();
        EXPECT_EQ(shell.list[0].target, folder.filePath(c.file));
        EXPECT_EQ(shell.list[0].kind, c.kind);
        EXPECT_EQ(shell.list[0].mode, c.mode);
    }

    shell.list.clear();
    // Double-clicking the image makes an Address request for MakerWebPage, not a file beside the
    // program.
    sendMouse(window->imgQUAVEL, QEvent::MouseButtonDblClick, QPoint(10, 10));
    ASSERT_EQ(shell.list.size(), 1u);
    EXPECT_EQ(shell.list[0].kind, ShellOpen::Kind::Address);
    EXPECT_EQ(shell.list[0].target, MakerWebPage);
}

TEST_F(MainWindowTest, MissingCompanionFilesDoNothingVisible)
{
    // The files must be absent beforehand, otherwise the commands would find them and make
    // requests; with them absent, no request, no new top-level window and no modal window may
    // appear.
    const QDir folder(QCoreApplication::applicationDirPath());
    for (const char* name : {"VELMORIAHelp.pdf", "VELMORIAAbout.pdf", "QUAVELIntro.exe"})
        ASSERT_FALSE(QFile::exists(folder.filePath(QString::fromLatin1(name)))) << "left over from another run";
    ShellRequests shell;
    const int windowsBefore = int(QApplication::topLevelWidgets().size());
    window->acHDSD->trigger();
    window->ElMenuItem12->trigger();
    window->acDonGianThat->trigger();
    EXPECT_TRUE(shell.list.empty());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindowTest, OptionWindowsOpenModallyOwnedByTheMainWindowAndGo)
{
    // Each option command must open one modal window parented to the main window; the watch checks
    // the parent and closes it.
    for (QAction* command : {window->acTuychonGiaodien, window->acTuychonHethong}) {
        QWidget* seen = nullptr;
        const ModalWatch<QWidget> closer([&](QWidget& modal) {
            seen = &modal;
            EXPECT_EQ(modal.parentWidget(), window.get());
            modal.close();
        });
        command->trigger();
        ASSERT_NE(seen, nullptr) << command->objectName().toStdString();
        // Letting pending events run before the checks makes sure the closed modal window is no
        // longer the active modal widget.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // One modal run each: the window is gone afterwards.
        EXPECT_TRUE(window->findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    }
}

} // namespace
