#include "Report.h"

#include "FontSubstitutes.h"
#include "PictureKinds.h"
#include "ReportPreview.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <numeric>
#include <cmath>

namespace {

// Texts are measured and drawn in hundredths of a millimetre, so font sizes stay exact on every
// device and a page breaks the same way on the screen, the printer and in a PDF file.
constexpr double UnitsPerMm = 100.0;
constexpr double Epsilon = 0.01;

Report::PreviewHandler& previewHandler()
{
    static Report::PreviewHandler handler;
    return handler;
}

QFont qtFont(const ReportFont& f)
{
    static const bool substitutes = (InstallFontSubstitutes(), true);
    Q_UNUSED(substitutes);
    QFont font(f.family);
    font.setPixelSize(std::max(1, int(std::lround(f.pointSize * 25.4 / 72.0 * UnitsPerMm))));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}


// "[FIELD]" references replaced by the field's text; "[[" is not special.
using Resolver = std::function<QString(const QString&)>;

QString expand(const QString& text, const Resolver& resolve)
{
    static const QRegularExpression reference(QStringLiteral("\\[([A-Za-z0-9_#]+)\\]"));
    QString out;
    qsizetype at = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        out += resolve(m.captured(1));
        at = m.capturedEnd();
    }
    out += text.mid(at);
    return out;
}

struct LaidBand
{
    double height = 0;
    QList<ReportStep> steps; // relative to the band's top left
};

struct Line
{
    QString text;
    double x = 0, y = 0, width = 0, height = 0, ascent = 0;
};

// Breaks `text` into lines no wider than `width` (no limit when `wrap` is false).
QList<Line> breakLines(QString text, const ReportFont& f, double width, bool wrap)
{
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(u'\n', QChar::LineSeparator);
    text.replace(u'\r', QChar::LineSeparator);
    QTextLayout layout(text, qtFont(f));
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    QList<Line> lines;
    double y = 0;
    layout.beginLayout();
    for (QTextLine tl = layout.createLine(); tl.isValid(); tl = layout.createLine()) {
        tl.setLineWidth(wrap ? width * UnitsPerMm : 1e9);
        tl.setPosition(QPointF(0, y));
        Line line;
        line.text = text.mid(tl.textStart(), tl.textLength());
        while (!line.text.isEmpty() && (line.text.back() == QChar::LineSeparator || line.text.back().isSpace()))
            line.text.chop(1);
        line.y = y / UnitsPerMm;
        line.width = tl.naturalTextWidth() / UnitsPerMm;
        line.height = tl.height() / UnitsPerMm;
        line.ascent = tl.ascent() / UnitsPerMm;
        lines.append(line);
        y += tl.height();
    }
    layout.endLayout();
    return lines;
}

// One line of the font, exactly as tall as a laid-out line.
double lineHeight(const ReportFont& f)
{
    return breakLines(QStringLiteral("X"), f, 0, false).front().height;
}

QImage pictureOf(const ReportObject& o, const DatasetQuery* query)
{
    if (o.pictureField.isEmpty())
        return o.image;
    if (!query || query->currentRow() < 0 || query->isNull(o.pictureField))
        return {};
    return PictureKinds::decode(query->asString(o.pictureKindField), query->asBytes(o.pictureField));
}

// The picture's place in its box: stretched keeping its proportions, or at its own size
// (96 pixels to the inch, never larger than the box), centred or at the top left.
QRectF pictureRect(const ReportObject& o, const QRectF& box, const QImage& image)
{
    const QSizeF natural = image.deviceIndependentSize() * (25.4 / 96.0);
    QSizeF size = natural;
    if (o.stretch || size.width() > box.width() || size.height() > box.height())
        size = natural.scaled(box.size(), Qt::KeepAspectRatio);
    QRectF r(box.topLeft(), size);
    if (o.stretch || o.centre)
        r.moveCenter(box.center());
    return r;
}

LaidBand layBand(const ReportBand& band, const Resolver& resolve, const DatasetQuery* query)
{
    struct Placed
    {
        QRectF designed, actual;
    };
    QList<int> order(band.objects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return band.objects[a].rect.top() < band.objects[b].rect.top(); });

    LaidBand out;
    QList<Placed> done;
    double designedBottom = 0, actualBottom = 0;
    for (int index : order) {
        const ReportObject& o = band.objects[index];
        QRectF designed = o.rect;
        if (o.kind == ReportObject::Kind::Text && designed.height() <= 0)
            designed.setHeight(lineHeight(o.font));
        // Objects below a grown object move down by as much as it grew.
        double shift = 0;
        for (const Placed& p : done)
            if (p.designed.bottom() <= designed.top() + Epsilon)
                shift = std::max(shift, p.actual.bottom() - p.designed.bottom());
        QRectF actual = designed.translated(0, shift);

        switch (o.kind) {
        case ReportObject::Kind::Rectangle: {
            ReportStep s;
            s.kind = ReportStep::Kind::Rectangle;
            s.rect = actual;
            s.fill = o.fill;
            s.border = o.border;
            out.steps.append(s);
            break;
        }
        case ReportObject::Kind::Picture: {
            const QImage image = pictureOf(o, query);
            if (!image.isNull()) {
                ReportStep s;
                s.kind = ReportStep::Kind::Picture;
                s.rect = pictureRect(o, actual, image);
                s.image = image;
                out.steps.append(s);
            }
            break;
        }
        case ReportObject::Kind::Text: {
            const QString text = expand(o.text, resolve);
            const bool grow = o.sizing == ReportObject::Sizing::Grow;
            const QList<Line> lines = breakLines(text, o.font, designed.width(), grow);
            if (grow && !lines.isEmpty())
                actual.setHeight(std::max(designed.height(), lines.back().y + lines.back().height));
            if (o.sizing == ReportObject::Sizing::Widen && !lines.isEmpty() && lines.front().width > actual.width()) {
                const double centre = actual.center().x();
                actual.setWidth(lines.front().width);
                if (o.alignment & Qt::AlignHCenter)
                    actual.moveLeft(centre - actual.width() / 2);
            }
            for (const Line& line : lines) {
                if (line.text.isEmpty())
                    continue;
                ReportStep s;
                s.kind = ReportStep::Kind::Text;
                double x = actual.left();
                if (o.alignment & Qt::AlignHCenter)
                    x += (actual.width() - line.width) / 2;
                else if (o.alignment & Qt::AlignRight)
                    x += actual.width() - line.width;
                s.rect = QRectF(x, actual.top() + line.y, line.width, line.height);
                s.baseline = line.ascent;
                s.text = line.text;
                s.font = o.font;
                if (o.sizing == ReportObject::Sizing::Fixed)
                    s.clip = actual;
                out.steps.append(s);
                if (!grow)
                    break; // one line
            }
            break;
        }
        }
        done.append({designed, actual});
        designedBottom = std::max(designedBottom, designed.bottom());
        actualBottom = std::max(actualBottom, actual.bottom());
    }
    out.height = band.height + std::max(0.0, actualBottom - designedBottom);
    return out;
}

void restoreRow(DatasetQuery* query, int row)
{
    if (row >= 0 && row < query->recordCount() && query->currentRow() != row)
        query->setCurrentRow(row);
}

void translateSteps(QList<ReportStep>& steps, double dx, double dy)
{
    for (ReportStep& s : steps) {
        s.rect.translate(dx, dy);
        if (!s.clip.isEmpty())
            s.clip.translate(dx, dy);
    }
}

} // namespace

Report::Report(const QString& name, const QString& masterName, const QString& detailName, QObject* parent)
    : QObject(parent), m_master(new ReportDataset(masterName, this)), m_detail(new ReportDataset(detailName, this))
{
    setObjectName(name);
}

void Report::setPreviewHandler(PreviewHandler handler)
{
    previewHandler() = std::move(handler);
}

void Report::clear()
{
    m_pages.clear();
    m_placements.clear();
}

void Report::prepare()
{
    clear();
    const ReportPageSetup& setup = m_layout.page;
    const double top = setup.margins.top();
    const double left = setup.margins.left();
    const double bottom = setup.paper.height() - setup.margins.bottom() - m_layout.footer.height;
    double y = top;

    auto newPage = [&] {
        m_pages.append(ReportPage{});
        y = top;
    };
    newPage();

    auto place = [&](LaidBand band, int kind, int masterRow) {
        if (y + band.height > bottom + Epsilon && y > top + Epsilon)
            newPage();
        Placement placement{kind, masterRow, int(m_pages.size()) - 1, 0};
        // Taller than a page: cut it above the first line that would cross the page's end.
        while (band.height > bottom - y + Epsilon) {
            const double room = bottom - y;
            double cut = room;
            for (const ReportStep& s : band.steps)
                if (s.rect.top() < room - Epsilon && s.rect.bottom() > room + Epsilon)
                    cut = std::min(cut, s.rect.top());
            if (cut <= Epsilon)
                cut = room;
            QList<ReportStep> rest;
            for (ReportStep s : band.steps) {
                if (s.rect.bottom() <= cut + Epsilon) {
                    s.rect.translate(left, y);
                    if (!s.clip.isEmpty())
                        s.clip.translate(left, y);
                    m_pages.back().steps.append(s);
                } else {
                    rest.append(s);
                }
            }
            translateSteps(rest, 0, -cut);
            band.steps = rest;
            band.height -= cut;
            newPage();
        }
        translateSteps(band.steps, left, y);
        m_pages.back().steps.append(band.steps);
        y += band.height;
        placement.lastPage = int(m_pages.size()) - 1;
        m_placements.append(placement);
    };

    DatasetQuery* master = m_master->query();
    DatasetQuery* detail = m_detail->query();
    auto fieldsOf = [](DatasetQuery* q) -> Resolver {
        return [q](const QString& field) { return q ? q->asString(field) : QString(); };
    };

    if (master && master->isActive()) {
        const int masterWas = master->currentRow();
        const int detailWas = detail && detail->isActive() ? detail->currentRow() : -1;
        try {
            for (int row = 0; row < master->recordCount(); ++row) {
                master->setCurrentRow(row);
                place(layBand(m_layout.master, fieldsOf(master), master), 0, row);
                if (!detail || !detail->isActive())
                    continue;
                for (int d = 0; d < detail->recordCount(); ++d) {
                    detail->setCurrentRow(d);
                    place(layBand(m_layout.detail, fieldsOf(detail), detail), 1, row);
                }
            }
        } catch (...) {
            restoreRow(master, masterWas);
            throw;
        }
        restoreRow(master, masterWas);
        if (detail && detail->isActive())
            restoreRow(detail, detailWas);
    }

    // The footer and the frame of every page.
    for (int p = 0; p < m_pages.size(); ++p) {
        const QString number = QString::number(p + 1);
        LaidBand footer = layBand(
            m_layout.footer, [&](const QString& f) { return f == QLatin1String("PAGE#") ? number : QString(); }, nullptr);
        translateSteps(footer.steps, left, bottom);
        m_pages[p].steps.append(footer.steps);
        if (setup.frameColor.isValid()) {
            ReportStep frame;
            frame.kind = ReportStep::Kind::Rectangle;
            frame.rect = QRectF(QPointF(left, top), QPointF(setup.paper.width() - setup.margins.right(),
                                                            setup.paper.height() - setup.margins.bottom()));
            frame.border = setup.frameColor;
            m_pages[p].steps.append(frame);
        }
    }
}

void Report::paintPage(QPainter& painter, int page, double dotsPerMm) const
{
    if (page < 0 || page >= m_pages.size())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(dotsPerMm / UnitsPerMm, dotsPerMm / UnitsPerMm);
    auto units = [](const QRectF& r) {
        return QRectF(r.left() * UnitsPerMm, r.top() * UnitsPerMm, r.width() * UnitsPerMm, r.height() * UnitsPerMm);
    };
    // Frame lines of one point, as thin as a printed rule can be and still be seen.
    const double penWidth = 25.4 / 72.0 * UnitsPerMm;
    for (const ReportStep& s : m_pages[page].steps) {
        switch (s.kind) {
        case ReportStep::Kind::Rectangle:
            painter.setPen(s.border.isValid() ? QPen(s.border, penWidth) : QPen(Qt::NoPen));
            painter.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
            painter.drawRect(units(s.rect));
            break;
        case ReportStep::Kind::Picture:
            painter.drawImage(units(s.rect), s.image);
            break;
        case ReportStep::Kind::Text:
            if (!s.clip.isEmpty()) {
                painter.save();
                painter.setClipRect(units(s.clip));
            }
            painter.setFont(qtFont(s.font));
            painter.setPen(s.font.color);
            painter.drawText(QPointF(s.rect.left() * UnitsPerMm, (s.rect.top() + s.baseline) * UnitsPerMm), s.text);
            if (!s.clip.isEmpty())
                painter.restore();
            break;
        }
    }
    painter.restore();
}

bool Report::print(QPagedPaintDevice* device, int from, int to) const
{
    if (m_pages.isEmpty())
        return false;
    from = from <= 0 ? 1 : std::min<int>(from, m_pages.size());
    to = to <= 0 ? int(m_pages.size()) : std::clamp<int>(to, from, m_pages.size());
    QPainter painter;
    if (!painter.begin(device))
        return false;
    const QPageLayout page = device->pageLayout();
    const double dotsPerMm = device->logicalDpiX() / 25.4;
    const QSizeF paper = page.fullRect(QPageLayout::Millimeter).size();
    const QRectF paint = page.paintRect(QPageLayout::Millimeter);
    const double scale = std::min({1.0, paper.width() / m_layout.page.paper.width(),
                                   paper.height() / m_layout.page.paper.height()});
    for (int p = from; p <= to; ++p) {
        if (p > from)
            device->newPage();
        painter.save();
        // The painter starts at the printable area; the pages are laid out from the paper's edge.
        painter.translate(-paint.left() * dotsPerMm, -paint.top() * dotsPerMm);
        painter.scale(scale, scale);
        paintPage(painter, p - 1, dotsPerMm);
        painter.restore();
    }
    return painter.end();
}

FileWriteResult Report::exportPdf(const QString& path, int from, int to) const
{
    // The whole document is made first: the file is then written in one go, whole or not at all.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        writer.setResolution(1200);
        writer.setTitle(m_layout.title);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setPageLayout(QPageLayout(QPageSize(m_layout.page.paper, QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        if (!print(&writer, from, to))
            return {EINVAL};
    }
    return WriteWholeFile(path, document.data());
}

void Report::ShowReport()
{
    clear();
    prepare();
    if (previewHandler()) {
        previewHandler()(*this);
        return;
    }
    ReportPreview preview(this, qobject_cast<QWidget*>(parent()));
    preview.exec();
}
