/*
 * Builds and runs the program's message box. ShowMsgDlg stores the request in MsgText, MsgButtons
 * and MsgIcon, then constructs TMsgDlgFrm, whose constructor lays out every icon and button and
 * ends in FormCreate, which reads those globals to fill the label and show only the matching
 * buttons and icon. The box is then sized to its text, centred and run modally; each button ends
 * it with its own result code. The owner and a waiting test answer live in function-local statics.
 */
#include "MsgDlgForm.h"

#include "FrameHints.h"
#include "GlobalInterface.h"
#include "PaintedCaption.h"
#include "StackedMarks.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <utility>

QString MsgText;
TMsgButtons MsgButtons = 0;
TMsgIcon MsgIcon = 0;

namespace {

// A QPointer, so a destroyed owner turns back into no owner instead of leaving a dangling parent.
QPointer<QWidget>& owner()
{
    static QPointer<QWidget> window;
    return window;
}

// Holds at most one waiting answer; ShowMsgDlg takes it out and leaves it empty.
MsgDlgAnswer& nextAnswer()
{
    static MsgDlgAnswer answer;
    return answer;
}

// Values match TMsgIcon; FormCreate compares MsgIcon with them to choose the one icon shown.
enum IconKind { Information = 0, Confirmation = 1, Warning = 2, Error = 3 };

// The box's 32 x 32 pictures, drawn here: a blue "i", a blue "?", a yellow triangle with "!" and a
// red disc with a white cross.
QPixmap iconPicture(IconKind kind)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    switch (kind) {
    case Information:
    case Confirmation: {
        p.setBrush(QColor(0x1E, 0x5A, 0xB4));
        p.drawEllipse(QRectF(1, 1, 30, 30));
        p.setBrush(Qt::white);
        if (kind == Information) {
            p.drawEllipse(QRectF(14, 6, 4.5, 4.5));
            p.drawRoundedRect(QRectF(14, 13, 4.5, 13), 1.5, 1.5);
        } else {
            QPen pen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            QPainterPath hook;
            hook.moveTo(11, 12);
            hook.cubicTo(11, 5, 22, 5, 21.5, 11.5);
            hook.cubicTo(21, 16, 16, 16, 16, 20.5);
            p.drawPath(hook);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(14, 23, 4, 4));
        }
        break;
    }
    case Warning: {
        QPainterPath triangle;
        triangle.moveTo(16, 2);
        triangle.lineTo(30.5, 29);
        triangle.lineTo(1.5, 29);
        triangle.closeSubpath();
        p.setBrush(QColor(0xF2, 0xC1, 0x1D));
        p.drawPath(triangle);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(14.2, 10, 3.6, 11), 1.2, 1.2);
        p.drawEllipse(QRectF(14.2, 23, 3.6, 3.6));
        break;
    }
    case Error: {
        p.setBrush(QColor(0xC8, 0x28, 0x28));
        p.drawEllipse(QRectF(1, 1, 30, 30));
        QPen pen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
        break;
    }
    }
    return picture;
}

QLabel* iconLabel(QWidget* parent, const char* name, IconKind kind)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(iconPicture(kind));
    label->setFixedSize(32, 32);
    // Every icon starts hidden; FormCreate shows at most the one matching MsgIcon.
    label->hide();
    return label;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int result, QDialog* dialog)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumWidth(75);
    // The dialog is the connection's context, so the link goes with it; exec returns the result,
    // which ShowMsgDlg passes on.
    QObject::connect(b, &QPushButton::clicked, dialog, [dialog, result] { dialog->done(result); });
    return b;
}

} // namespace

void SetMsgDlgOwner(QWidget* window)
{
    owner() = window;
}

MsgDlgAnswer SetNextMsgDlgAnswer(MsgDlgAnswer answer)
{
    // std::exchange stores the new answer and hands back the old one, so an empty answer withdraws
    // a waiting one and returns it.
    return std::exchange(nextAnswer(), std::move(answer));
}

int ShowMsgDlg(const QString& Msg, TMsgButtons Buttons, TMsgIcon Icon)
{
    // Must be stored before the box is built, because the constructor's FormCreate reads these
    // globals.
    MsgText = Msg;
    MsgButtons = Buttons;
    MsgIcon = Icon;
    const auto box = std::make_unique<TMsgDlgFrm>(owner());
    // adjustSize makes the label as large as its unwrapped text so its width can be read: a label
    // 300 pixels wide gives a box 375 wide unless the minimum size hint asks for more.
    box->LblContent->adjustSize();
    // The label does not wrap: the box grows with the text, as wide as its longest line (but never
    // so narrow that its buttons do not fit) and as tall as its lines need.
    // A dialog frame: the user can neither resize nor maximise it.
    box->setFixedSize(std::max(box->LblContent->width() + 75, box->minimumSizeHint().width()),
                      std::max(box->height(), box->sizeHint().height()));
    CentreOnScreen(box.get());
    // Taking the answer clears it before the box runs, so a box shown from within the answer does
    // not receive it again.
    if (MsgDlgAnswer answer = SetNextMsgDlgAnswer({}))
        QTimer::singleShot(0, box.get(), [shown = box.get(), answer] { answer(*shown); });
    return box->exec();
}

TMsgDlgFrm::TMsgDlgFrm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("MsgDlgFrm"));
    setWindowTitle(QStringLiteral(u"Thông báo."));
    QFont tahoma = font();
    tahoma.setFamily(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);

    // A dialog frame without border icons: the box is closed by its own buttons only, and its
    // caption bar is its own.
    UseFrameWithoutTitleBar(this);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    ElFormCaption1 = new PaintedCaption(this);
    ElFormCaption1->setObjectName(QStringLiteral("ElFormCaption1"));
    frame->addWidget(ElFormCaption1);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    frame->addLayout(layout, 1);

    auto* upper = new QHBoxLayout;
    upper->setSpacing(4);
    IConfirm = iconLabel(this, "IConfirm", Confirmation);
    IInformation = iconLabel(this, "IInformation", Information);
    IError = iconLabel(this, "IError", Error);
    IWarning = iconLabel(this, "IWarning", Warning);
    for (QLabel* icon : {IConfirm, IInformation, IError, IWarning})
        upper->addWidget(icon, 0, Qt::AlignTop);
    IMessage = new QWidget(this);
    IMessage->setObjectName(QStringLiteral("IMessage"));
    auto* messageLayout = new QVBoxLayout(IMessage);
    messageLayout->setContentsMargins(8, 8, 0, 0);
    LblContent = new QLabel(IMessage);
    LblContent->setObjectName(QStringLiteral("LblContent"));
    LblContent->setWordWrap(false);
    LblContent->setTextFormat(Qt::PlainText);
    // Room for the marks stacked over capitals ("Ấ", "Ệ"), which reach above the font's ascent.
    LblContent->setMinimumHeight(StackedMarkBoxHeight(LblContent->fontMetrics()));
    messageLayout->addWidget(LblContent, 0, Qt::AlignLeft | Qt::AlignTop);
    messageLayout->addStretch();
    upper->addWidget(IMessage, 1);
    layout->addLayout(upper, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The result codes 6, 7, 1 and 2 are those ShowMsgDlg documents; the letter after & in each
    // caption is also what keyPressEvent matches.
    btnYes = button(this, "btnYes", QStringLiteral(u"&Có"), 6, this);
    bntNo = button(this, "bntNo", QStringLiteral(u"&Không"), 7, this);
    btnClose = button(this, "btnClose", QStringLiteral(u"Đó&ng"), 1, this);
    btnCancel = button(this, "btnCancel", QStringLiteral(u"&Bỏ qua"), 2, this);
    for (QPushButton* b : {btnYes, bntNo, btnClose, btnCancel})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);

    resize(392, ElFormCaption1->minimumHeight() + 94);
    FormCreate();
}

void TMsgDlgFrm::FormCreate()
{
    LblContent->setText(MsgText);
    // Either close or the yes/no pair is shown, so there is always a button that ends the box.
    const bool threeButtons = MsgButtons == 3;
    const bool yesNo = threeButtons || MsgButtons == 4;
    btnYes->setVisible(yesNo);
    bntNo->setVisible(yesNo);
    btnCancel->setVisible(threeButtons);
    btnClose->setVisible(!yesNo);
    // Enter answers the shown default button: yes in a question, close otherwise.
    (yesNo ? btnYes : btnClose)->setDefault(true);
    IInformation->setVisible(MsgIcon == Information);
    IConfirm->setVisible(MsgIcon == Confirmation);
    IWarning->setVisible(MsgIcon == Warning);
    IError->setVisible(MsgIcon == Error);
}

void TMsgDlgFrm::reject()
{
    // A yes/no box shows neither button, so Esc and closing the window do nothing and the user
    // must answer yes or no.
    if (!btnCancel->isHidden())
        done(2);
    else if (!btnClose->isHidden())
        done(1);
}

void TMsgDlgFrm::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Only a single typed character without Ctrl or Meta is matched; keys with no text, such as
    // arrows, go straight to QDialog.
    if (typed.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        // Buttons are tried in this order and the first match wins: c or C presses &Có, k presses
        // &Không, n presses Đó&ng, b presses &Bỏ qua.
        for (QPushButton* b : {btnYes, bntNo, btnClose, btnCancel}) {
            const QString caption = b->text();
            const qsizetype mark = caption.indexOf(u'&');
            // Hidden buttons are skipped, so a letter acts only on what the user sees.
            if (!b->isHidden() && mark >= 0 && mark + 1 < caption.size()
                && caption.at(mark + 1).toLower() == typed.at(0).toLower()) {
                b->click();
                return;
            }
        }
    }
    // Unmatched keys keep QDialog's handling, including Enter for the default button and Esc
    // through reject.
    QDialog::keyPressEvent(event);
}
