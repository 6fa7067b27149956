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
                s.keepWithNext = o.keepWithNext;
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

// Whether a heading above `cut` has none of its text between it and the cut: cutting there would
// leave the heading last on its page. Returns the highest such heading's top, or -1.
double orphanedHeadingTop(const QList<ReportStep>& steps, double cut)
{
    double top = -1;
    for (const ReportStep& heading : steps) {
        if (!heading.keepWithNext || heading.rect.bottom() > cut + Epsilon)
            continue;
        const bool followed = std::any_of(steps.cbegin(), steps.cend(), [&](const ReportStep& s) {
            return s.kind == ReportStep::Kind::Text && !s.keepWithNext && s.rect.top() >= heading.rect.bottom() - Epsilon &&
                   s.rect.bottom() <= cut + Epsilon;
        });
        if (!followed && (top < 0 || heading.rect.top() < top))
            top = heading.rect.top();
    }
    return top;
}

// Where to cut a band to fit `room`: above every step that would cross the cut, and never right
// below a heading (the heading goes over with what follows it). 0 when nothing fits.
double cutWithin(const QList<ReportStep>& steps, double room)
{
    double cut = room;
    for (bool moved = true; moved && cut > Epsilon;) {
        moved = false;
        for (const ReportStep& s : steps)
            if (s.rect.top() < cut - Epsilon && s.rect.bottom() > cut + Epsilon) {
                cut = s.rect.top();
                moved = true;
            }
        if (const double heading = orphanedHeadingTop(steps, cut); heading >= 0 && heading < cut - Epsilon) {
            cut = heading;
            moved = true;
        }
    }
    return std::max(cut, 0.0);
}

// The least of a band that may stand after a heading: down to the end of its first line of text
// that is not itself a heading.
double firstPart(const LaidBand& band)
{
    QList<double> ends;
    for (const ReportStep& s : band.steps)
        if (s.kind == ReportStep::Kind::Text && !s.keepWithNext)
            ends.append(s.rect.bottom());
    std::sort(ends.begin(), ends.end());
    for (double end : std::as_const(ends))
        if (cutWithin(band.steps, end) >= end - Epsilon)
            return end;
    return band.height;
}

// Whether the band ends with a heading, which belongs with the band after it.
bool endsWithHeading(const LaidBand& band)
{
    return orphanedHeadingTop(band.steps, band.height) >= 0;
}

// The band drawn `factor` times its size, from its top left.
void shrink(LaidBand& band, double factor)
{
    auto scaled = [factor](const QRectF& r) {
        return QRectF(r.left() * factor, r.top() * factor, r.width() * factor, r.height() * factor);
    };
    for (ReportStep& s : band.steps) {
        s.rect = scaled(s.rect);
        if (!s.clip.isEmpty())
            s.clip = scaled(s.clip);
        s.baseline *= factor;
        s.font.pointSize *= factor;
    }
    band.height *= factor;
}

} // namespace

Report::Report(const QString& name, const QString& masterName, const QString& detailName, QObject* parent)
    : QObject(parent), m_master(new ReportDataset(masterName, this)), m_detail(new ReportDataset(detailName, this))
{
    setObjectName(name);
    setLayout(ReportLayout());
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

void Report::setLayout(const ReportLayout& layout)
{
    m_layout = layout;
    m_pageLayout = QPageLayout(QPageSize(layout.page.paper, QPageSize::Millimeter), QPageLayout::Portrait,
                               layout.page.margins, QPageLayout::Millimeter);
}

void Report::setPageLayout(const QPageLayout& pageLayout)
{
    if (pageLayout.isValid())
        m_pageLayout = pageLayout;
}

void Report::prepare()
{
    clear();
    // The page in the design's millimetres: the design goes down to the printable width of the
    // paper when that is narrower than the design's.
    const QRectF paper = m_pageLayout.fullRect(QPageLayout::Millimeter);
    const QMarginsF paperMargins = m_pageLayout.margins(QPageLayout::Millimeter);
    const ReportPageSetup& design = m_layout.page;
    const double designWidth = design.paper.width() - design.margins.left() - design.margins.right();
    const double printableWidth = paper.width() - paperMargins.left() - paperMargins.right();
    const double scale = designWidth > 0 && printableWidth > 0 ? std::min(1.0, printableWidth / designWidth) : 1.0;
    m_pagePaper = paper.size() / scale;
    const QMarginsF margins = paperMargins / scale;
    const double top = margins.top();
    const double left = margins.left();
    // However wide the margins, a page holds something.
    const double bottom = std::max(top + 10, m_pagePaper.height() - margins.bottom() - m_layout.footer.height);
    const double pageHeight = bottom - top;

    // Every band laid out first: where one goes may depend on the next.
    struct Laid
    {
        LaidBand band;
        Band kind;
        int masterRow;
        bool keepTogether;
    };
    QList<Laid> bands;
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
                bands.append({layBand(m_layout.master, fieldsOf(master), master), Band::Master, row,
                              m_layout.master.keepTogether});
                if (!detail || !detail->isActive())
                    continue;
                for (int d = 0; d < detail->recordCount(); ++d) {
                    detail->setCurrentRow(d);
                    bands.append({layBand(m_layout.detail, fieldsOf(detail), detail), Band::Detail, row,
                                  m_layout.detail.keepTogether});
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

    double y = top;
    auto newPage = [&] {
        m_pages.append(ReportPage{});
        y = top;
    };
    newPage();
    auto put = [&](QList<ReportStep> steps, double at) {
        translateSteps(steps, left, at);
        m_pages.back().steps.append(steps);
    };

    // A band kept together that is taller than a page is printed smaller, whole.
    QList<double> scales(bands.size(), 1.0);
    for (qsizetype i = 0; i < bands.size(); ++i)
        if (bands[i].keepTogether && bands[i].band.height > pageHeight + Epsilon) {
            scales[i] = pageHeight / bands[i].band.height;
            shrink(bands[i].band, scales[i]);
        }

    bool startHere = false; // the band before ends with its heading: this band starts right after it
    for (qsizetype i = 0; i < bands.size(); ++i) {
        LaidBand& band = bands[i].band;
        const bool splittable = !bands[i].keepTogether;
        const Laid* next = i + 1 < bands.size() ? &bands[i + 1] : nullptr;
        const bool heading = next && endsWithHeading(band);
        const bool withNextWhole = heading && band.height + next->band.height <= pageHeight + Epsilon;
        if (y > top + Epsilon) {
            if (heading) {
                // The heading goes where what follows it goes: whole if both fit on a page, at least
                // its first line otherwise.
                double needed = band.height;
                if (withNextWhole)
                    needed += next->band.height;
                else if (!next->keepTogether)
                    needed += firstPart(next->band);
                if (y + needed > bottom + Epsilon)
                    newPage();
            } else if (y + band.height > bottom + Epsilon &&
                       !(startHere && splittable && y + firstPart(band) <= bottom + Epsilon)) {
                newPage();
            }
        }
        startHere = heading && !withNextWhole && !next->keepTogether;

        Placement placement{bands[i].kind, bands[i].masterRow, int(m_pages.size()) - 1, 0, scales[i]};
        // Taller than what is left: cut between lines, never right below a heading.
        while (band.height > bottom - y + Epsilon) {
            double cut = cutWithin(band.steps, bottom - y);
            if (cut <= Epsilon) {
                if (y > top + Epsilon) {
                    newPage();
                    continue;
                }
                cut = bottom - y; // not even one line fits a whole page: cut through
            }
            QList<ReportStep> above, rest;
            for (const ReportStep& s : std::as_const(band.steps))
                (s.rect.bottom() <= cut + Epsilon ? above : rest).append(s);
            put(above, y);
            translateSteps(rest, 0, -cut);
            band.steps = rest;
            band.height -= cut;
            newPage();
        }
        put(band.steps, y);
        y += band.height;
        placement.lastPage = int(m_pages.size()) - 1;
        m_placements.append(placement);
    }

    // The footer and the frame of every page.
    for (int p = 0; p < m_pages.size(); ++p) {
        const QString number = QString::number(p + 1);
        LaidBand footer = layBand(
            m_layout.footer, [&](const QString& f) { return f == QLatin1String("PAGE#") ? number : QString(); }, nullptr);
        translateSteps(footer.steps, left, bottom);
        m_pages[p].steps.append(footer.steps);
        if (design.frameColor.isValid()) {
            ReportStep frame;
            frame.kind = ReportStep::Kind::Rectangle;
            frame.rect = QRectF(QPointF(left, top), QPointF(m_pagePaper.width() - margins.right(),
                                                            m_pagePaper.height() - margins.bottom()));
            frame.border = design.frameColor;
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
    const double scale = std::min({1.0, paper.width() / m_pagePaper.width(), paper.height() / m_pagePaper.height()});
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
        // The paper of the page layout; the margins are in the pages themselves.
        writer.setPageLayout(QPageLayout(m_pageLayout.pageSize(), m_pageLayout.orientation(), QMarginsF()));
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
