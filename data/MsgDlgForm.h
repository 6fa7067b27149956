#pragma once
// The program's own message box: a text, a set of buttons and an icon, shown modally; the result
// is the button that closed it.
#include <QDialog>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class PaintedCaption;
class QLabel;
class QPushButton;

// 3: "&Có", "&Không", "&Bỏ qua"; 4: "&Có", "&Không"; any other value: "Đó&ng".
using TMsgButtons = std::uint16_t;
// 0 information, 1 confirmation, 2 warning, 3 error; any other value shows no icon.
using TMsgIcon = std::uint16_t;

// The request of the last ShowMsgDlg, read by the box while it is built.
extern QString MsgText;
extern TMsgButtons MsgButtons;
extern TMsgIcon MsgIcon;

// Shows the box owned by the main window once one is set (SetMsgDlgOwner), before that by the
// application, and returns the result of the button pressed: yes 6, no 7, cancel 2, close 1.
int ShowMsgDlg(const QString& Msg, TMsgButtons Buttons, TMsgIcon Icon);
void SetMsgDlgOwner(QWidget* owner);

class TMsgDlgFrm;
using MsgDlgAnswer = std::function<void(TMsgDlgFrm&)>;
// A stand-in for the user, for tests: the next box, once it is up, is handed to `answer`, which
// presses one of its buttons. It serves one box. Returns the answer it replaces, if one was still
// waiting; an empty `answer` withdraws it.
MsgDlgAnswer SetNextMsgDlgAnswer(MsgDlgAnswer answer);

class TMsgDlgFrm : public QDialog
{
    Q_OBJECT
public:
    // Builds the box for MsgText, MsgButtons and MsgIcon.
    explicit TMsgDlgFrm(QWidget* owner = nullptr);

    PaintedCaption* ElFormCaption1;
    QLabel* IConfirm;
    QLabel* IInformation;
    QLabel* IError;
    QLabel* IWarning;
    QWidget* IMessage;
    QLabel* LblContent;
    QPushButton* btnYes;
    QPushButton* bntNo;
    QPushButton* btnClose;
    QPushButton* btnCancel;

public slots:
    void FormCreate();

protected:
    // Esc, and closing through the window manager, answer only to a shown cancel or close button.
    void reject() override;
    // The underlined letter of a shown button's caption presses it, also without Alt.
    void keyPressEvent(QKeyEvent* event) override;
};
