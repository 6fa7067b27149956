#pragma once
// Answering the program's message boxes in place of the user. An answer is set before the command
// that shows the box; the box hands itself over once it is up.
#include "MsgDlgForm.h"
#include "Wait.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The next message box is handed to `answer`, which presses a button (or leaves the box up); the
// boxes after it are answered as before. A test that ends before the box came fails.
inline void onNextMessageBox(MsgDlgAnswer answer)
{
    auto used = std::make_shared<bool>(false);
    auto previous = std::make_shared<MsgDlgAnswer>();
    *previous = SetNextMsgDlgAnswer([used, previous, answer = std::move(answer)](TMsgDlgFrm& box) {
        *used = true;
        SetNextMsgDlgAnswer(std::move(*previous));
        answer(box);
    });
    atTestEnd([used] {
        if (*used)
            return;
        SetNextMsgDlgAnswer({}); // never into a later test
        ADD_FAILURE() << "the message box the test answered never came";
    });
}

// The next message box: `check` looks at it, then the button named `button` is pressed.
inline void answerNextMessageBox(const char* button, std::function<void(TMsgDlgFrm&)> check = {})
{
    onNextMessageBox([button, check = std::move(check)](TMsgDlgFrm& box) {
        if (check)
            check(box);
        if (auto* pressed = box.findChild<QPushButton*>(QString::fromLatin1(button)))
            pressed->click();
        else
            box.done(0);
    });
}

struct ShownBox
{
    QString text;
    QStringList buttons; // object names of the shown buttons, left to right
    QStringList icons;   // object names of the shown pictures
    QString title;
    QWidget* owner = nullptr;
    int width = 0;
};

// While it lives, every message box is recorded (its text, its shown buttons and its shown icon)
// and handed to an answer, which by default presses the box's close button.
class MsgBoxWatcher
{
public:
    using Answer = std::function<void(TMsgDlgFrm*)>;

    explicit MsgBoxWatcher(Answer answer = [](TMsgDlgFrm* box) { box->btnClose->click(); })
        : m_answer(std::move(answer)), m_previous(SetNextMsgDlgAnswer(next()))
    {
    }
    ~MsgBoxWatcher() { SetNextMsgDlgAnswer(std::move(m_previous)); }
    MsgBoxWatcher(const MsgBoxWatcher&) = delete;
    MsgBoxWatcher& operator=(const MsgBoxWatcher&) = delete;

    QList<ShownBox> boxes;

    QStringList texts() const
    {
        QStringList all;
        for (const ShownBox& box : boxes)
            all << box.text;
        return all;
    }

private:
    MsgDlgAnswer next()
    {
        return [this](TMsgDlgFrm& box) {
            ShownBox shown{box.LblContent->text(), {}, {}, box.windowTitle(), box.parentWidget(), box.width()};
            for (QPushButton* b : {box.btnYes, box.bntNo, box.btnClose, box.btnCancel})
                if (b->isVisible())
                    shown.buttons << b->objectName();
            for (QLabel* icon : {box.IConfirm, box.IInformation, box.IError, box.IWarning})
                if (icon->isVisible())
                    shown.icons << icon->objectName();
            boxes << shown;
            SetNextMsgDlgAnswer(next());
            m_answer(&box);
        };
    }

    Answer m_answer;
    MsgDlgAnswer m_previous;
};
