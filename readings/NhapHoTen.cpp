/*
 * Asks, in a modal dialog, for the name of the person a reading is for. The constructor builds a
 * fixed-size window with a painted caption over a 402 by 253 client area, holding a banner drawn
 * from the about picture, the name edit and two buttons. Every edit of the text passes through a
 * filter that drops unstorable characters and cuts the name to MaxNameLength. AskPersonName runs
 * the dialog with CurrentPersonName preset and writes the edit's text back only on OK.
 */
#include "NhapHoTen.h"

#include "Giothieu.h"
#include "GlobalUnit.h"
#include "PaintedCaption.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

// The client area below the caption bar. Taking away the 25-pixel bottom strip leaves the banner
// 253 - 25 = 228 high.
constexpr QSize ClientSize{402, 253};
constexpr int BottomStrip = 25;

QFont tahoma(QFont::Weight weight = QFont::Normal)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    font.setWeight(weight);
    return font;
}

// The about window's picture over the whole window but the white strip at the bottom, with a
// white card for the name over the picture's subtitle lines, and its bottom line (which the strip
// would cut in half) left out.
QPixmap banner()
{
    // Filled white first, so the one-pixel margin left by drawing the picture at (1, 1) stays
    // white.
    QImage image(ClientSize.width(), ClientSize.height() - BottomStrip, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawImage(QPoint(1, 1), TfrmGioithieu::DrawAboutPicture());
    p.setRenderHint(QPainter::Antialiasing);
    // Whitens the rows from y 214 to the banner's bottom at 228, where the OK and Cancel buttons
    // (top 219) overlap the banner.
    p.fillRect(QRect(0, 214, image.width(), image.height() - 214), Qt::white);
    QPainterPath ground;
    // Half-pixel coordinates put the one-pixel antialiased outline on whole pixels. The card
    // reaches from y 72.5 to 134.5, so it holds the label at 86 and the edit at 104 to 126.
    ground.addRoundedRect(QRectF(12.5, 72.5, 250, 62), 4, 4);
    p.fillPath(ground, Qt::white);
    p.setPen(QColor(192, 192, 192));
    p.drawPath(ground);
    return QPixmap::fromImage(image);
}

// What the database can store of a name: no control characters, nothing beyond U+FFFF.
QString storable(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // Dropping each surrogate removes both halves of a pair, so a character beyond U+FFFF goes
        // entirely; Other_Control also catches pasted tabs and line breaks.
        if (c.isSurrogate() || c.category() == QChar::Other_Control)
            continue;
        out += c;
    }
    return out;
}

} // namespace

TfrmNhapHoTen::TfrmNhapHoTen(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmNhapHoTen"));
    setWindowTitle(QStringLiteral(u"Nhập Họ tên người ứng Quẻ"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    ElFormCaption1 = PaintedCaption::acrossTheTop(this, PaintedCaption::CloseButton, PaintedCaption::Border::Fixed);
    const int caption = ElFormCaption1->minimumHeight();
    // For example, a caption 20 high gives a window of 402 by 273.
    setFixedSize(ClientSize + QSize(0, caption));
    setFont(tahoma());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // The controls stand at their client positions, below the caption bar.
    auto* client = new QWidget(this);
    // Offsetting by the caption height keeps every control's position the same as in the client
    // area.
    client->setGeometry(QRect(QPoint(0, caption), ClientSize));

    imgBanner = new QLabel(client);
    imgBanner->setObjectName(QStringLiteral("imgBanner"));
    imgBanner->setGeometry(0, 0, ClientSize.width(), ClientSize.height() - BottomStrip);
    imgBanner->setPixmap(banner());

    lbHoTen = new QLabel(QStringLiteral(u"Họ và tên:"), client);
    lbHoTen->setObjectName(QStringLiteral("lbHoTen"));
    lbHoTen->setGeometry(32, 86, 120, 17);

    edHoTen = new QLineEdit(client);
    edHoTen->setObjectName(QStringLiteral("edHoTen"));
    edHoTen->setFont(tahoma(QFont::Bold));
    edHoTen->setGeometry(32, 104, 217, 22);
    edHoTen->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid silver; background: white; padding: 0 2px; }"));
    lbHoTen->setBuddy(edHoTen);

    ElLabel1 = new QLabel(QStringLiteral("2"), client);
    ElLabel1->setObjectName(QStringLiteral("ElLabel1"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(11);
    ElLabel1->setFont(arial);
    ElLabel1->setAutoFillBackground(true);
    QPalette digit = ElLabel1->palette();
    digit.setColor(QPalette::Window, QColor(240, 244, 247));
    digit.setColor(QPalette::WindowText, QColor(111, 111, 111));
    ElLabel1->setPalette(digit);
    ElLabel1->setGeometry(134, 138, 6, 14);

    pnWWW = new QWidget(client);
    pnWWW->setObjectName(QStringLiteral("pnWWW"));
    pnWWW->setGeometry(TfrmGioithieu::WebArea);
    pnWWW->setCursor(Qt::PointingHandCursor);

    lbGioiHan = new QLabel(QStringLiteral(u"Họ tên dài tối đa %1 ký tự.").arg(MaxNameLength), client);
    lbGioiHan->setObjectName(QStringLiteral("lbGioiHan"));
    lbGioiHan->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); background: white;"));
    // Sits in the bottom strip, at y 253 - 25 + 2 = 230.
    lbGioiHan->setGeometry(8, ClientSize.height() - BottomStrip + 2, 220, 20);
    lbGioiHan->hide();

    btnDongY = new QPushButton(QStringLiteral(u"Đồ&ng ý"), client);
    btnDongY->setObjectName(QStringLiteral("btnDongY"));
    btnDongY->setGeometry(233, 219, 75, 25);
    // Pressing Enter in the edit accepts the dialog.
    btnDongY->setDefault(true);
    connect(btnDongY, &QPushButton::clicked, this, &QDialog::accept);

    btnBoQua = new QPushButton(QStringLiteral(u"&Bỏ qua"), client);
    btnBoQua->setObjectName(QStringLiteral("btnBoQua"));
    btnBoQua->setGeometry(313, 219, 75, 25);
    connect(btnBoQua, &QPushButton::clicked, this, &QDialog::reject);

    // Connected before AskPersonName presets the text, so a stored name that is too long or holds
    // bad characters is filtered as well.
    connect(edHoTen, &QLineEdit::textChanged, this, &TfrmNhapHoTen::edHoTenEdited);
}

void TfrmNhapHoTen::edHoTenEdited(const QString& text)
{
    QString name = storable(text);
    // Counted after filtering: pasting 130 characters, two of them line breaks, leaves 128, which
    // is cut to 127.
    const bool tooLong = name.size() > MaxNameLength;
    if (tooLong)
        name.truncate(MaxNameLength);
    // The next edit that fits hides the label again.
    lbGioiHan->setVisible(tooLong);
    // The text is written back only when it changed, so ordinary typing keeps the edit's own
    // cursor and undo history.
    if (name != text) {
        // Clamped because the cut text can be shorter than the old cursor position.
        const int cursor = std::min<int>(edHoTen->cursorPosition(), name.size());
        // Blocks textChanged so that setText does not re-enter this slot.
        const QSignalBlocker block(edHoTen);
        edHoTen->setText(name);
        edHoTen->setCursorPosition(cursor);
    }
}

void TfrmNhapHoTen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Called after the base show, so focus goes to a visible edit.
    FormShow();
}

void TfrmNhapHoTen::FormShow()
{
    edHoTen->setFocus(Qt::OtherFocusReason);
}

bool AskPersonName(QWidget* owner)
{
    // The dialog lives on the stack and is gone once this returns; the name is read before that.
    TfrmNhapHoTen prompt(owner);
    prompt.edHoTen->setText(CurrentPersonName);
    if (prompt.exec() != QDialog::Accepted)
        return false;
    // The edit's text, already filtered and cut.
    CurrentPersonName = prompt.edHoTen->text();
    return true;
}
