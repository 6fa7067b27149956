/*
 * Builds the widget shown as an introduction page's picture, chosen by the first word of its
 * picture list. Calendar and dice pictures are child widgets laid out in the constructor. The
 * emblem, hexagram and trigram pictures are painted anew on each paint event. Every trigram and
 * hexagram bar goes through paintLine, which reads yang or yin from TrigramLineTable. Dice start
 * rolling only when shown() is called.
 */
#include "IntroPicture.h"

#include "Clock.h"
#include "Dice.h"
#include "GlobalUnit.h"
#include "MonthView.h"
#include "TrigramTables.h"

#include <QHBoxLayout>
#include <QFontMetricsF>
#include <QIcon>
#include <QPainter>

namespace {

const QColor LineColor(0x0C, 0x86, 0x9C);

// Lines of a trigram by the calendar's day-trigram order: Khôn, Càn, Đoài, Ly, Chấn, Tốn, Khảm, Cấn.
constexpr TTrigramCode DayTrigramCodes[8] = {2, 6, 7, 9, 3, 4, 1, 8};

// A yang line is one rounded bar. A yin line is two bars, each 42% of the width, leaving a 16% gap
// in the middle; e.g. a width of 22 gives pieces of 9.24 and a gap of 3.52.
void paintLine(QPainter& painter, const QRectF& place, bool yang, const QColor& color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const qreal radius = place.height() / 4;
    if (yang) {
        painter.drawRoundedRect(place, radius, radius);
        return;
    }
    const qreal half = place.width() * 0.42;
    painter.drawRoundedRect(QRectF(place.left(), place.top(), half, place.height()), radius, radius);
    painter.drawRoundedRect(QRectF(place.right() - half, place.top(), half, place.height()), radius, radius);
}

// Trigram pictures for the calendar's day items: three bars, the top line at the top.
QList<QPixmap> trigramPictures()
{
    QList<QPixmap> pictures;
    // Pictures are appended in DayTrigramCodes order, so a day item's image index picks the
    // trigram at that position.
    for (TTrigramCode code : DayTrigramCodes) {
        QPixmap picture(24, 24);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        for (int row = 0; row < 3; ++row)
            paintLine(painter, QRectF(1, 1 + 9 * row, 22, 4), TrigramLineTable[code].Lines[2 - row] != 0, QColor(0x31, 0x62, 0x62));
        pictures << picture;
    }
    return pictures;
}

// A month view of the present month with the day items the program shows.
MonthView* makeCalendar(QWidget* parent)
{
    auto* view = new MonthView(parent);
    view->setWeekdayNames({QStringLiteral("T.2"), QStringLiteral("T.3"), QStringLiteral("T.4"), QStringLiteral("T.5"),
                           QStringLiteral("T.6"), QStringLiteral("T.7"), QStringLiteral("CN")});
    view->setImages(trigramPictures());
    const ColorValue light(0xF2EFE7u), dark(0xDCD5BCu);
    view->setGradientStart(dark);
    view->setGradientEnd(light);
    view->setMonthGradientStart(dark);
    view->setMonthGradientEnd(light);
    view->setCaptionStart(dark);
    view->setCaptionEnd(light);
    view->setInverseBackground(ColorValue(0xF5F9FAu));
    view->setDate(Clock::today());
    const QDate first = view->firstShownDate();
    // One item is made for each of the ShownDays cells, counted from firstShownDate.
    for (int i = 0; i < MonthView::ShownDays; ++i) {
        const QDate day = first.addDays(i);
        QString name, stem, branch;
        const TDayTrigramIndex trigram = CalendarDayTrigram(day, name);
        TStemNumber stemNumber = 1;
        TBranchNumber branchNumber = 1;
        DayCanChi(day.day(), day.month(), day.year(), stemNumber, branchNumber);
        GetCanChiNames(stemNumber, branchNumber, stem, branch);
        std::int32_t lunarDay = 1, lunarMonth = 1, lunarYear = 1901;
        bool leap = false;
        SolarToLunar(day.day(), day.month(), day.year(), lunarDay, lunarMonth, lunarYear, leap);
        PlannerItem* item = view->createItem(QDateTime(day, QTime()), QDateTime(day, QTime()));
        item->setImageIndex(trigram);
        QString lunar = QString::number(lunarDay);
        // Only the first lunar day carries its month; e.g. lunar day 1 of month 8 reads "1/8",
        // while day 15 reads "15".
        if (lunarDay == 1)
            lunar += QLatin1Char('/') + QString::number(lunarMonth);
        item->setText(QStringLiteral("  %1\r  %2 %3\r  %4").arg(name, stem, branch, lunar));
    }
    return view;
}

} // namespace

IntroPicture::IntroPicture(const QStringList& kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    // value(0) gives an empty string for an empty list, so a page without a picture line gets a
    // blank widget. Kinds other than calendar and dice build nothing here and are left to
    // paintEvent.
    const QString name = m_kind.value(0);
    if (name == QLatin1String("calendar")) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(makeCalendar(this));
    } else if (name == QLatin1String("dice")) {
        auto* layout = new QHBoxLayout(this);
        layout->addStretch();
        for (int i = 0; i < 3; ++i) {
            auto* die = new Dice(this);
            die->setFixedSize(110, 110);
            die->setColor(ColorValue(0x1A2A80u)); // maroon, as on the dice page
            // The dice start on faces 1, 3 and 5, with auto-stop intervals of 1000, 950 and 900.
            die->setValue(i * 2 + 1);
            die->setAutoStopInterval(1000 - 50 * i);
            layout->addWidget(die);
            m_dice << die;
        }
        layout->addStretch();
    }
}

void IntroPicture::shown()
{
    // The list is empty for every kind but dice, so for those this does nothing; it runs each time
    // the page is shown.
    for (Dice* die : m_dice)
        die->setRotate(true);
}

void IntroPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString name = m_kind.value(0);
    if (name == QLatin1String("logo")) {
        // The emblem fills a centred square of three quarters of the smaller side; e.g. 460 by 360
        // gives a side of 270 at (95, 45).
        const int side = std::min(width(), height()) * 3 / 4;
        QIcon(QStringLiteral(":/intro/icon.svg")).paint(&painter, QRect((width() - side) / 2, (height() - side) / 2, side, side));
    } else if (name == QLatin1String("hexagram")) {
        paintHexagram(painter);
    } else if (name == QLatin1String("trigrams")) {
        paintTrigrams(painter);
    }
}

void IntroPicture::paintHexagram(QPainter& painter)
{
    // The arguments after the kind are the hexagram number, the marked line (1 to 6, bottom up)
    // and the marker made of all the rest. Missing numbers read as 0, so an absent number draws
    // nothing and marked 0 marks no line.
    const int number = m_kind.value(1).toInt();
    const int marked = m_kind.value(2).toInt();
    const QString marker = m_kind.mid(3).join(QLatin1Char(' '));
    if (number < 1 || number > 64)
        return;
    const THexagramRow& row = HexagramTable[size_t(number - 1)];
    const qreal barWidth = std::min(width() * 0.6, 320.0);
    const qreal barHeight = std::min(height() / 14.0, 30.0);
    const qreal left = (width() - barWidth) / 2;
    const qreal bottom = height() * 0.72;
    for (int line = 1; line <= 6; ++line) {
        const TTrigramCode trigram = line <= 3 ? row.Lower : row.Upper;
        const bool yang = TrigramLineTable[trigram].Lines[size_t((line - 1) % 3)] != 0;
        const QRectF place(left, bottom - (line - 1) * barHeight * 1.9, barWidth, barHeight);
        paintLine(painter, place, yang, LineColor);
        if (line == marked) {
            QFont bold = font();
            bold.setBold(true);
            bold.setPixelSize(int(barHeight * 0.7));
            painter.setFont(bold);
            // Yellow reads only on a dark ground: over a yin line's gap the page shows through.
            const QFontMetricsF metrics(bold);
            // The box is the marker's width plus one bar height of padding, 1.3 bar heights tall
            // and starting 0.15 above the bar, so it stands evenly over it.
            const qreal boxWidth = metrics.horizontalAdvance(marker) + barHeight;
            const QRectF box(place.center().x() - boxWidth / 2, place.top() - barHeight * 0.15, boxWidth, barHeight * 1.3);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(90, 20, 20, 225));
            painter.drawRoundedRect(box, barHeight * 0.25, barHeight * 0.25);
            painter.setPen(QColor(255, 214, 0));
            painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, marker);
        }
    }
    QFont title = font();
    title.setBold(true);
    title.setPixelSize(int(barHeight * 0.9));
    painter.setFont(title);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRectF(0, bottom + barHeight * 1.8, width(), barHeight * 1.6), Qt::AlignCenter,
                     QString::fromStdU16String(std::u16string(row.Name)));
}

void IntroPicture::paintTrigrams(QPainter& painter)
{
    static const char16_t* names[8][2] = {{u"Càn", u"Trời"}, {u"Đoài", u"Đầm"}, {u"Ly", u"Lửa"}, {u"Chấn", u"Sấm"},
                                          {u"Tốn", u"Gió"},  {u"Khảm", u"Nước"}, {u"Cấn", u"Núi"}, {u"Khôn", u"Đất"}};
    static constexpr TTrigramCode codes[8] = {6, 7, 9, 3, 4, 1, 8, 2};
    const qreal cell = width() / 4.0;
    const qreal rowHeight = height() / 2.0;
    for (int i = 0; i < 8; ++i) {
        const qreal x = (i % 4) * cell;
        const qreal y = (i / 4) * rowHeight;
        const qreal barWidth = cell * 0.62;
        const qreal barHeight = rowHeight * 0.08;
        // Three bars, each 8% of the row height, are drawn at a 2.1-height pitch from 12% down the
        // cell, top line first via Lines[2 - row].
        for (int row = 0; row < 3; ++row)
            paintLine(painter, QRectF(x + (cell - barWidth) / 2, y + rowHeight * 0.12 + row * barHeight * 2.1, barWidth, barHeight),
                      TrigramLineTable[codes[i]].Lines[size_t(2 - row)] != 0, LineColor);
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(palette().color(QPalette::WindowText));
        // The name is set in bold at 62% of the row, then the meaning in the widget's normal font
        // at 78%.
        painter.drawText(QRectF(x, y + rowHeight * 0.62, cell, rowHeight * 0.16), Qt::AlignCenter, QString::fromUtf16(names[i][0]));
        painter.setFont(font());
        painter.drawText(QRectF(x, y + rowHeight * 0.78, cell, rowHeight * 0.16), Qt::AlignCenter, QString::fromUtf16(names[i][1]));
    }
}
