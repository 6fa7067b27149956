/*
 * Draws the about picture in code at run time and lays a frameless window over it.
 * DrawAboutPicture paints each part into one image. The constructor then places that image in a
 * label, sets a digit label exactly over the picture's version digit, and puts click widgets over
 * the address lines, the calligraphy and an information sign. Picture and widgets share the
 * client-pixel constants VersionDigitAt, EmailArea, WebArea and CalligraphyArea, and the drawing
 * shifts them by PictureAt so the two line up. eventFilter turns a left click on a watched widget
 * into one of the click slots. The address slots pass the address through SafeAddress before the
 * desktop opens it.
 */
#include "Giothieu.h"

#include "GlobalInterface.h"
#include "MakerAddress.h"
#include "ShellOpen.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The window ground shows where the picture leaves the client area uncovered, such as the
// one-pixel strip along the left and top edges.
constexpr QSize ClientSize{402, 253};
constexpr QSize PictureSize{401, 251};
// The picture lies at (1, 1) of the client area.
constexpr QPoint PictureAt{1, 1};

// This colour is both the dialog's palette ground and the right end of the header gradient, so the
// header runs into the window's edge colour.
const QColor WindowColor(20, 101, 252);  // colour value 16540948
// The whole picture is filled with this colour, and ElLabel1 uses it as its ground, so the label's
// filled box matches the picture beneath it.
const QColor PaperColor(0xF0, 0xF4, 0xF7); // colour value 16250096, the ground of the digit label
const QColor VersionGrey(0x6F, 0x6F, 0x6F); // colour value 7303023
const QColor TitleInk(27, 79, 92);
const QColor AccentRed(140, 47, 42);
const QColor LinkBlue(16, 72, 180);

// Sizes are set in pixels, not points, so the text keeps its size relative to the pixel-measured
// picture.
QFont fontOf(const char* family, int pixelSize, QFont::Weight weight = QFont::Normal,
             QFont::Style style = QFont::StyleNormal)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStyle(style);
    return font;
}

// The font of the version digit and of the picture's version line.
QFont versionFont()
{
    // drawVersion and ElLabel1 both use this font, and drawVersion's baseline sum depends on that;
    // changing the font for only one of them moves the digit off the picture's.
    return fontOf("Arial", 11);
}

// Shifts a client rectangle into picture pixels; EmailArea at (64, 157) becomes (63, 156).
QRect inPicture(const QRect& clientRect)
{
    return clientRect.translated(-PictureAt);
}

// A trigram of three bars, bottom line first (true yang).
void drawTrigram(QPainter& p, const QRectF& box, const std::array<bool, 3>& lines, const QColor& colour)
{
    // The box is cut into five equal slots: bar, gap, bar, gap, bar, counted from the bottom. For
    // the header's box (top 8, height 15) each bar is 3 high, and the bars start at 20, 14 and 8.
    const qreal barHeight = box.height() / 5;
    for (int i = 0; i < 3; ++i) {
        const qreal top = box.bottom() - barHeight - i * 2 * barHeight;
        if (lines[size_t(i)]) {
            p.fillRect(QRectF(box.left(), top, box.width(), barHeight), colour);
        } else {
            // Each half of a broken bar takes 0.42 of the width, which leaves a gap of 0.16 in the
            // middle; for a width of 16 that is two 6.72 pieces with 2.56 between them.
            const qreal half = box.width() * 0.42;
            p.fillRect(QRectF(box.left(), top, half, barHeight), colour);
            p.fillRect(QRectF(box.right() - half, top, half, barHeight), colour);
        }
    }
}

void drawHeader(QPainter& p)
{
    // The header is a 30-pixel band across the full picture width, darker on the left.
    const QRectF band(0, 0, PictureSize.width(), 30);
    QLinearGradient ground(band.topLeft(), band.topRight());
    ground.setColorAt(0, QColor(10, 52, 150));
    ground.setColorAt(1, WindowColor);
    p.fillRect(band, ground);
    // The maker's mark: the trigram Ly, light in the dark, beside the maker's name.
    drawTrigram(p, QRectF(12, 8, 16, 15), {true, false, true}, QColor(255, 214, 102));
    p.setPen(Qt::white);
    p.setFont(fontOf("DejaVu Sans", 13, QFont::Bold));
    p.drawText(QRectF(36, 0, 200, 30), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("VELMORIA"));
    p.setFont(fontOf("DejaVu Sans", 10, QFont::Normal, QFont::StyleItalic));
    p.setPen(QColor(220, 232, 255));
    p.drawText(QRectF(150, 0, 240, 30), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral(u"phần mềm Kinh Dịch"));
}

void drawTitle(QPainter& p)
{
    p.setPen(TitleInk);
    p.setFont(fontOf("DejaVu Serif", 26, QFont::Bold));
    p.drawText(QRectF(14, 40, 236, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QUAVEL"));
    p.setPen(AccentRed);
    p.setFont(fontOf("DejaVu Sans", 13, QFont::Bold));
    p.drawText(QRectF(16, 74, 236, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ORVEN 2.0"));
    // A thin red rule under the version line divides the title block from the two lines of
    // description.
    p.fillRect(QRectF(16, 96, 220, 1.5), AccentRed);
    p.setPen(QColor(70, 70, 70));
    p.setFont(fontOf("DejaVu Sans", 11, QFont::Normal, QFont::StyleItalic));
    p.drawText(QRectF(16, 100, 236, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(u"Kinh Dịch và lịch âm Việt Nam"));
    p.setFont(fontOf("DejaVu Sans", 10));
    p.drawText(QRectF(16, 116, 236, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(u"Phát triển bởi nhóm VELMORIA"));
}

// The version line, with its first digit exactly where the window lays its digit label.
void drawVersion(QPainter& p)
{
    const QFont font = versionFont();
    const QFontMetrics metrics(font);
    // The digit position is moved into picture pixels: (134, 139) minus (1, 1) gives (133, 138).
    const QPoint digit = TfrmGioithieu::VersionDigitAt - PictureAt;
    // A label of height 14 centres its line like this.
    const int baseline = digit.y() + (14 - metrics.height()) / 2 + metrics.ascent();
    p.setFont(font);
    p.setPen(VersionGrey);
    const QString before = QStringLiteral(u"Phiên bản ");
    // The prefix is drawn ending exactly at the digit's x by subtracting its advance, so it sits
    // flush before the digit whatever the font's width.
    p.drawText(digit.x() - metrics.horizontalAdvance(before), baseline, before);
    // The "2" drawn here lies under ElLabel1, which draws the same "2" again in the same font and
    // grey.
    p.drawText(digit.x(), baseline, QStringLiteral("2.0"));
}

// The caption is right-aligned in a box from x = 8 to 4 pixels short of the click area, and the
// underlined address is left-aligned 2 pixels inside the area. For EmailArea the caption box is 51
// wide and ends at 59.
void drawAddressLine(QPainter& p, const QRect& clientArea, const QString& caption, const QString& address)
{
    const QRect area = inPicture(clientArea);
    p.setPen(QColor(70, 70, 70));
    p.setFont(fontOf("Arial", 11));
    p.drawText(QRect(8, area.top(), area.left() - 12, area.height()), Qt::AlignRight | Qt::AlignVCenter, caption);
    QFont link = fontOf("Arial", 11);
    link.setUnderline(true);
    p.setFont(link);
    p.setPen(LinkBlue);
    p.drawText(area.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, address);
}

// A hanging scroll with the word "Dịch" written large, and the maker's red seal.
void drawCalligraphy(QPainter& p)
{
    const QRectF area = inPicture(TfrmGioithieu::CalligraphyArea);
    const QRectF paper = area.adjusted(10, 8, -10, -8);
    p.setPen(Qt::NoPen);
    // The paper's shadow is the paper's own rectangle moved 3 pixels right and down, in
    // translucent black, drawn first so the paper covers all but its offset edge.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRect(paper.translated(3, 3));
    QLinearGradient rice(paper.topLeft(), paper.bottomRight());
    rice.setColorAt(0, QColor(252, 246, 228));
    rice.setColorAt(1, QColor(240, 228, 200));
    p.setBrush(rice);
    p.setPen(QPen(QColor(150, 120, 80), 1));
    p.drawRect(paper);
    // The two rollers.
    const QColor wood(110, 62, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    // The two rollers are 7 pixels high and inset 4 pixels from the area's sides, one along its
    // top and one along its bottom.
    p.drawRoundedRect(QRectF(area.left() + 4, area.top() + 3, area.width() - 8, 7), 3, 3);
    p.drawRoundedRect(QRectF(area.left() + 4, area.bottom() - 10, area.width() - 8, 7), 3, 3);

    p.setPen(QColor(28, 22, 20));
    p.setFont(fontOf("DejaVu Serif", 40, QFont::Bold, QFont::StyleItalic));
    p.drawText(QRectF(paper.left(), paper.top() + 14, paper.width(), 70), Qt::AlignCenter, QStringLiteral(u"Dịch"));
    p.setFont(fontOf("DejaVu Serif", 12, QFont::Normal, QFont::StyleItalic));
    p.drawText(QRectF(paper.left(), paper.top() + 84, paper.width(), 18), Qt::AlignCenter, QStringLiteral(u"biến thông"));
    p.drawText(QRectF(paper.left(), paper.top() + 100, paper.width(), 18), Qt::AlignCenter, QStringLiteral(u"thời thế"));
    // The seal.
    const QRectF seal(paper.right() - 30, paper.bottom() - 32, 22, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 30, 30));
    p.drawRoundedRect(seal, 2, 2);
    p.setPen(QColor(255, 236, 220));
    p.setFont(fontOf("DejaVu Sans", 9, QFont::Bold));
    p.drawText(seal, Qt::AlignCenter, QStringLiteral("QO"));
}

QPixmap informationSign()
{
    // The pixmap is filled transparent first so that only the disc and the white "i" cover
    // Panel1's white ground.
    QPixmap sign(24, 24);
    sign.fill(Qt::transparent);
    QPainter p(&sign);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(10, 60, 160), 1));
    p.setBrush(QColor(40, 110, 230));
    p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(10.5, 5, 3, 3));
    p.drawRoundedRect(QRectF(10.5, 10, 3, 9), 1, 1);
    return sign;
}

// A widget that shows nothing of its own but takes clicks with the hand cursor.
QWidget* clickArea(QWidget* parent, const char* name, const QRect& geometry)
{
    // The widget fills no background, so the picture under it stays visible. It gets no click
    // handling of its own; the constructor installs the dialog's event filter on it.
    auto* area = new QWidget(parent);
    area->setObjectName(QString::fromLatin1(name));
    area->setGeometry(geometry);
    area->setCursor(Qt::PointingHandCursor);
    return area;
}

} // namespace

QImage TfrmGioithieu::DrawAboutPicture()
{
    // The picture is drawn in this order, so each later part paints over any earlier part it
    // overlaps. The footer line is drawn last.
    QImage picture(PictureSize, QImage::Format_RGB32);
    picture.fill(PaperColor);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawHeader(p);
    drawTitle(p);
    drawVersion(p);
    drawAddressLine(p, EmailArea, QStringLiteral("E-mail:"), MakerMailAddress);
    drawAddressLine(p, WebArea, QStringLiteral("Web:"), MakerWebPage);
    drawCalligraphy(p);
    p.setPen(QColor(120, 120, 120));
    p.setFont(fontOf("DejaVu Sans", 9));
    p.drawText(QRectF(12, 222, 340, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral(u"© VELMORIA. Bấm vào hình để đóng."));
    return picture;
}

QUrl TfrmGioithieu::SafeAddress(const QString& address)
{
    const QString text = address.trimmed();
    QUrl url(text, QUrl::StrictMode);
    if (url.scheme().isEmpty())
        url = QUrl(QStringLiteral("http://") + text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")
                           && scheme != QLatin1String("mailto")))
        return QUrl();
    if (scheme != QLatin1String("mailto") && url.host().isEmpty())
        return QUrl();
    return url;
}

TfrmGioithieu::TfrmGioithieu(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmGioithieu"));
    // With no frame there is no title bar or close button, so the click areas are the only closing
    // path the window itself provides.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral(u"Giới thiệu"));
    setFixedSize(ClientSize);
    // The own palette and auto-filled ground keep the blue edge whatever the interface style.
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, WindowColor);
    setPalette(ground);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(PictureAt, QSize(400, 257)));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap::fromImage(DrawAboutPicture()));

    // ElLabel1 is 14 high, the same 14 that drawVersion's baseline sum assumes; both must change
    // together.
    ElLabel1 = new QLabel(QStringLiteral("2"), this);
    ElLabel1->setObjectName(QStringLiteral("ElLabel1"));
    ElLabel1->setGeometry(QRect(VersionDigitAt, QSize(6, 14)));
    ElLabel1->setFont(versionFont());
    ElLabel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ElLabel1->setAutoFillBackground(true);
    QPalette digit = ElLabel1->palette();
    digit.setColor(QPalette::Window, PaperColor);
    digit.setColor(QPalette::WindowText, VersionGrey);
    ElLabel1->setPalette(digit);

    pnEmail = clickArea(this, "pnEmail", EmailArea);
    pnWWW = clickArea(this, "pnWWW", WebArea);
    // ElPanel1 is a child of pnWWW that covers it entirely, so clicks on the web line usually land
    // on ElPanel1. Both are watched and both lead to pnWWWClick.
    ElPanel1 = clickArea(pnWWW, "ElPanel1", QRect(QPoint(0, 0), WebArea.size()));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // The 25-pixel white square holds the 24-pixel sign at its top-left, which leaves a one-pixel
    // white edge on the right and bottom.
    Panel1->setGeometry(370, 220, 25, 25);
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);
    Image2 = new QLabel(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(0, 0, 24, 24);
    Image2->setPixmap(informationSign());
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->setToolTip(QStringLiteral("VELMORIAAbout.pdf"));

    // Shows nothing of its own, so the calligraphy under it stays in sight.
    ElPanel2 = clickArea(this, "ElPanel2", CalligraphyArea);

    pnEmail->setToolTip(QStringLiteral("mailto:") + MakerMailAddress);
    pnWWW->setToolTip(MakerWebPage);
    ElPanel1->setToolTip(MakerWebPage);
    // Only these six widgets are watched. ElLabel1 and Panel1 are left out, so clicks on them
    // reach none of the slots.
    for (QObject* clickable : {static_cast<QObject*>(Image1), static_cast<QObject*>(pnEmail),
                               static_cast<QObject*>(pnWWW), static_cast<QObject*>(ElPanel1),
                               static_cast<QObject*>(Image2), static_cast<QObject*>(ElPanel2)})
        clickable->installEventFilter(this);

    // Centring happens after setFixedSize, so it uses the final size.
    CentreOnScreen(this);
}

bool TfrmGioithieu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // A click is a left press released over the same control.
        if (mouse->button() == Qt::LeftButton && widget && widget->rect().contains(mouse->position().toPoint())) {
            if (watched == Image1)
                Image1Click();
            else if (watched == pnWWW || watched == ElPanel1)
                pnWWWClick();
            else if (watched == pnEmail)
                pnEmailClick();
            else if (watched == Image2 || watched == ElPanel2)
                Image2Click();
            // The release is consumed so the watched widget does not handle it as well.
            return true;
        }
    }
    // Other events, other buttons and releases outside the widget go on to normal handling.
    return QDialog::eventFilter(watched, event);
}

void TfrmGioithieu::Image1Click()
{
    close();
}

void TfrmGioithieu::pnWWWClick()
{
    // An address that SafeAddress refuses is silently ignored; no message is shown.
    const QUrl url = SafeAddress(MakerWebPage);
    if (url.isValid())
        ShellOpen::openAddress(url.toString(), ShellOpen::ShowMode::Normal);
}

void TfrmGioithieu::pnEmailClick()
{
    const QUrl url = SafeAddress(QStringLiteral("mailto:") + MakerMailAddress);
    if (url.isValid())
        ShellOpen::openAddress(url.toString(), ShellOpen::ShowMode::Normal);
}

void TfrmGioithieu::Image2Click()
{
    // The document lies beside the program, whatever the current folder; a missing file or viewer
    // changes nothing.
    try {
        // The path is built from the executable's folder, not the current directory. Any exception
        // from opening is swallowed, so a failure leaves the window as it was.
        ShellOpen::openDocument(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("VELMORIAAbout.pdf")),
                                ShellOpen::ShowMode::Normal);
    } catch (...) {
    }
}
