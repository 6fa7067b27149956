#pragma once
// Answers the program's message boxes while a test waits on them: each box that shows up is
// recorded (its text, its shown buttons and its shown icon) and handed to an answer, which by
// default presses the box's close button.
#include "MsgDlgForm.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

struct ShownBox
{
    QString text;
    QStringList buttons; // object names of the shown buttons, left to right
    QStringList icons;   // object names of the shown pictures
    QString title;
    QWidget* owner = nullptr;
    int width = 0;
};

class MsgBoxWatcher
{
public:
    using Answer = std::function<void(TMsgDlgFrm*)>;

    explicit MsgBoxWatcher(Answer answer = [](TMsgDlgFrm* box) { box->btnClose->click(); })
        : m_answer(std::move(answer))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }

    QList<ShownBox> boxes;

private:
    void poll()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<TMsgDlgFrm*>(w);
            if (!box || !box->isVisible() || box == m_answered)
                continue;
            m_answered = box;
            ShownBox shown{box->LblContent->text(), {}, {}, box->windowTitle(), box->parentWidget(), box->width()};
            for (QPushButton* b : {box->btnYes, box->bntNo, box->btnClose, box->btnCancel})
                if (b->isVisible())
                    shown.buttons << b->objectName();
            for (QLabel* icon : {box->IConfirm, box->IInformation, box->IError, box->IWarning})
                if (icon->isVisible())
                    shown.icons << icon->objectName();
            boxes << shown;
            m_answer(box);
        }
    }

    QTimer m_timer;
    Answer m_answer;
    QPointer<TMsgDlgFrm> m_answered;
};
