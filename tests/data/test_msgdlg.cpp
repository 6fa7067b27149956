// The program's message box: which buttons and picture each kind shows, what each key and button
// returns, its owner and its width.
#include "MsgDlgForm.h"
#include "test_msgdlg_support.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <QKeyEvent>
#include <QMainWindow>
#include <gtest/gtest.h>

namespace {

// Sends one key press with no modifiers to whichever child of the box has focus, or to the box
// itself when none has, so the key goes where a real keyboard would send it; `text` carries the
// typed letter for the accelerator cases.
void press(QWidget* box, int key, const QString& text = QString())
{
    QWidget* target = box->focusWidget() ? box->focusWidget() : box;
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &event);
}

// One kind of box: the button and icon codes passed to ShowMsgDlg, and the object names the
// watcher must find visible, with buttons in left-to-right order.
struct KindCase
{
    TMsgButtons buttons;
    TMsgIcon icon;
    QStringList shownButtons;
    QStringList shownIcons;
};

class MsgDlgKinds : public ::testing::TestWithParam<KindCase>
{
};

// Each box is closed at once with done(1), so only what the watcher recorded while the box was up
// is checked, including the title that every kind shares.
TEST_P(MsgDlgKinds, ShowsTheButtonsAndPictureOfItsKinds)
{
    const KindCase& c = GetParam();
    MsgBoxWatcher watcher([](TMsgDlgFrm* box) { box->done(1); });
    ShowMsgDlg(QStringLiteral(u"Bạn có đồng ý thoát khỏi chương trình ?"), c.buttons, c.icon);
    ASSERT_EQ(watcher.boxes.size(), 1);
    EXPECT_EQ(watcher.boxes[0].buttons, c.shownButtons);
    EXPECT_EQ(watcher.boxes[0].icons, c.shownIcons);
    EXPECT_EQ(watcher.boxes[0].text, QStringLiteral(u"Bạn có đồng ý thoát khỏi chương trình ?"));
    EXPECT_EQ(watcher.boxes[0].title, QStringLiteral(u"Thông báo."));
}

const QStringList yesNoCancel{"btnYes", "bntNo", "btnCancel"};
const QStringList yesNo{"btnYes", "bntNo"};
const QStringList closeOnly{"btnClose"};

// Read from the cases: button code 3 shows Yes, No and Cancel, code 4 shows Yes and No, and 0, 5
// and 65535 all give only Close; icon codes 0 to 3 each show one picture, while 4 and 200 show
// none rather than failing.
INSTANTIATE_TEST_SUITE_P(Kinds, MsgDlgKinds,
                         ::testing::Values(KindCase{3, 0, yesNoCancel, {"IInformation"}},
                                           KindCase{4, 1, yesNo, {"IConfirm"}},
                                           KindCase{0, 2, closeOnly, {"IWarning"}},
                                           KindCase{5, 3, closeOnly, {"IError"}},
                                           KindCase{65535, 4, closeOnly, {}},
                                           KindCase{1, 200, closeOnly, {}}));

// A button set, an action done on the open box, and the value ShowMsgDlg must return once that
// action has closed it.
struct KeyCase
{
    TMsgButtons buttons;
    std::function<void(TMsgDlgFrm*)> act;
    int result;
};

class MsgDlgAnswers : public ::testing::TestWithParam<KeyCase>
{
};

// The count of one also shows that the action did not lead to a second box.
TEST_P(MsgDlgAnswers, ReturnTheResultOfTheButtonThatClosedIt)
{
    const KeyCase& c = GetParam();
    MsgBoxWatcher watcher(c.act);
    EXPECT_EQ(ShowMsgDlg(QStringLiteral("?"), c.buttons, 1), c.result);
    EXPECT_EQ(watcher.boxes.size(), 1);
}

// Traced through the cases, Yes returns 6, No 7, Cancel 2 and Close 1. Return and Enter act as Yes
// where Yes is shown. Escape acts as Cancel, or as Close when Close is the only button. The
// letters k, B and n are the accelerators of the No, Cancel and Close labels checked below, and
// they work in either letter case.
INSTANTIATE_TEST_SUITE_P(
    Keys, MsgDlgAnswers,
    ::testing::Values(KeyCase{4, [](TMsgDlgFrm* b) { b->btnYes->click(); }, 6},
                      KeyCase{4, [](TMsgDlgFrm* b) { b->bntNo->click(); }, 7},
                      KeyCase{4, [](TMsgDlgFrm* b) { press(b, Qt::Key_Return); }, 6},
                      KeyCase{3, [](TMsgDlgFrm* b) { b->btnCancel->click(); }, 2},
                      KeyCase{3, [](TMsgDlgFrm* b) { press(b, Qt::Key_Escape); }, 2},
                      KeyCase{3, [](TMsgDlgFrm* b) { press(b, Qt::Key_Enter); }, 6},
                      KeyCase{0, [](TMsgDlgFrm* b) { press(b, Qt::Key_Return); }, 1},
                      KeyCase{0, [](TMsgDlgFrm* b) { press(b, Qt::Key_Escape); }, 1},
                      KeyCase{7, [](TMsgDlgFrm* b) { b->btnClose->click(); }, 1},
                      KeyCase{4, [](TMsgDlgFrm* b) { press(b, Qt::Key_K, QStringLiteral("k")); }, 7},
                      KeyCase{3, [](TMsgDlgFrm* b) { press(b, Qt::Key_B, QStringLiteral("B")); }, 2},
                      KeyCase{0, [](TMsgDlgFrm* b) { press(b, Qt::Key_N, QStringLiteral("n")); }, 1}));

// With only Yes and No shown, Escape, the letter of the hidden Cancel button and close() must all
// leave the box up. stillOpen is read before No is pressed, and the returned 7 proves that No, not
// an earlier event, closed the box.
TEST(MsgDlg, EscapeDoesNotCloseAYesNoQuestion)
{
    bool stillOpen = false;
    MsgBoxWatcher watcher([&](TMsgDlgFrm* box) {
        press(box, Qt::Key_Escape);
        press(box, Qt::Key_B, QStringLiteral("b")); // the letter of a hidden button does nothing
        box->close(); // the window manager's close goes the same way as Esc
        stillOpen = box->isVisible();
        box->bntNo->click();
    });
    EXPECT_EQ(ShowMsgDlg(QStringLiteral(u"Bạn có đồng ý?"), 4, 1), 7);
    EXPECT_TRUE(stillOpen);
}

// Builds the form directly, without ShowMsgDlg, so no watcher is involved; the & in each label
// marks the accelerator letter that the key cases press.
TEST(MsgDlg, HasNoCloseBoxInItsFrame)
{
    MsgText.clear();
    TMsgDlgFrm box;
    EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(box.btnYes->text(), QStringLiteral(u"&Có"));
    EXPECT_EQ(box.bntNo->text(), QStringLiteral(u"&Không"));
    EXPECT_EQ(box.btnClose->text(), QStringLiteral(u"Đó&ng"));
    EXPECT_EQ(box.btnCancel->text(), QStringLiteral(u"&Bỏ qua"));
}

// The first box comes before any owner is set and has none. After SetMsgDlgOwner, the main window
// owns the box. Once that window is destroyed at the end of the block, the next box is unowned
// again, so the owner link must not outlive its window.
TEST(MsgDlg, OwnedByTheMainWindowOnceThereIsOne)
{
    MsgBoxWatcher watcher;
    ShowMsgDlg(QStringLiteral("a"), 0, 0);
    {
        QMainWindow main;
        SetMsgDlgOwner(&main);
        ShowMsgDlg(QStringLiteral("b"), 0, 0);
        ASSERT_EQ(watcher.boxes.size(), 2);
        EXPECT_EQ(watcher.boxes[0].owner, nullptr);
        EXPECT_EQ(watcher.boxes[1].owner, &main);
    }
    ShowMsgDlg(QStringLiteral("c"), 0, 0);
    ASSERT_EQ(watcher.boxes.size(), 3);
    EXPECT_EQ(watcher.boxes[2].owner, nullptr) << "a closed main window owns nothing";
}

// Records the label's size and size hint for four texts: a long line repeated four times, an empty
// text, one letter, and a multi-line text with icon code 3, which must grow the box downward.
TEST(MsgDlg, WidensWithItsTextInsteadOfWrapping)
{
    const QString longText = QStringLiteral(u"Không khởi động được chương trình! (Lỗi Local DB) ").repeated(4);
    QList<int> labelWidths;
    QList<QSize> labelShown, labelNeeds;
    MsgBoxWatcher watcher([&](TMsgDlgFrm* box) {
        labelWidths << box->LblContent->width();
        labelShown << box->LblContent->size();
        labelNeeds << box->LblContent->sizeHint();
        box->btnClose->click();
    });
    ShowMsgDlg(longText, 0, 0);
    ShowMsgDlg(QString(), 0, 0);
    ShowMsgDlg(QStringLiteral("a"), 0, 0);
    // A refusal with the engine's words, a part a line: the box grows down too, every line shown.
    ShowMsgDlg(QStringLiteral(u"Chưa lưu được bản ghi này.\nCơ sở dữ liệu báo:\nUnable to execute query\n"
                              u"database file appears corrupt ()\nwrong page type\npage 1 is of wrong type"),
               0, 3);
    ASSERT_EQ(watcher.boxes.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(labelShown[i].height(), labelNeeds[i].height()) << "box " << i << " cuts its text";
        EXPECT_GE(labelShown[i].width(), labelNeeds[i].width()) << "box " << i << " cuts its text";
    }
    // The long text must make the label wider than 392 and the box exactly 75 wider than its
    // label, so the box follows the label's width and the text does not wrap; a 500-wide label
    // gives a 575-wide box.
    EXPECT_GT(labelWidths[0], 392);
    EXPECT_EQ(watcher.boxes[0].width, labelWidths[0] + 75);
    EXPECT_EQ(watcher.boxes[0].text, longText) << "nothing cut";
    // An empty text may be no wider than a single letter, and both must be narrower than the long
    // text.
    EXPECT_LE(watcher.boxes[1].width, watcher.boxes[2].width) << "an empty text gives the narrowest box";
    EXPECT_LT(watcher.boxes[1].width, watcher.boxes[0].width);
}

// A dialog frame: as shown, the box can be neither resized nor maximised, and it sits in the middle
// of the screen.
TEST(MsgDlg, ShowsAFixedFrameInTheMiddleOfTheScreen)
{
    QSize minimum, maximum;
    QPoint centre;
    bool maximisable = true;
    MsgBoxWatcher watcher([&](TMsgDlgFrm* box) {
        minimum = box->minimumSize();
        maximum = box->maximumSize();
        centre = box->geometry().center();
        maximisable = box->windowFlags() & Qt::WindowMaximizeButtonHint;
        box->btnClose->click();
    });
    ShowMsgDlg(QStringLiteral(u"Ấn định ngày Ất Sửu"), 0, 0);
    ASSERT_EQ(watcher.boxes.size(), 1);
    // Equal minimum and maximum sizes fix the frame, and that fixed width must equal the width the
    // watcher recorded, so the fixing happens after the box is sized to its text.
    EXPECT_EQ(minimum, maximum);
    EXPECT_EQ(minimum.width(), watcher.boxes[0].width);
    EXPECT_FALSE(maximisable);
    // The box centre may be at most 8 pixels, summing the x and y distances, from the centre of
    // the primary screen's available area.
    EXPECT_LE((centre - QGuiApplication::primaryScreen()->availableGeometry().center()).manhattanLength(), 8);
}

} // namespace
