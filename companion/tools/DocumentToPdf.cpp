// Builds a PDF document from a Markdown source: the user guide and the about document that lie
// beside the program are written as Markdown a person can edit, and turned into A4 pages here at
// build time, with a running title, page numbers and pictures scaled to the page width.
//
//   DocumentToPdf SOURCE.md OUTPUT.pdf TITLE [PICTURE_FOLDER...]
//
// Pictures are looked up beside the source first, then in the given folders (for pictures the
// build makes, such as views of the program's windows).
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int Resolution = 150;             // dots per inch of the PDF's layout
constexpr qreal MarginMillimetres = 18;
constexpr qreal FooterMillimetres = 8;

class SourceDocument : public QTextDocument
{
public:
    explicit SourceDocument(QStringList folders) : m_folders(std::move(folders)) {}

    QString missingPictures() const { return m_missing.join(QStringLiteral(", ")); }

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::ImageResource) {
            for (const QString& folder : m_folders) {
                const QString path = QDir(folder).filePath(name.toString());
                QImage picture(path);
                if (!picture.isNull())
                    return picture;
            }
            m_missing << name.toString();
            return QVariant();
        }
        return QTextDocument::loadResource(type, name);
    }

private:
    QStringList m_folders;
    QStringList m_missing;
};

qreal millimetresToDots(qreal millimetres)
{
    return millimetres / 25.4 * Resolution;
}

// Pictures keep their own size unless wider than the text; then they shrink to the text's width.
void fitPictures(QTextDocument& document, qreal textWidth)
{
    struct Picture
    {
        int position;
        int length;
        QTextImageFormat format;
    };
    QList<Picture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictures.append({it.fragment().position(), it.fragment().length(), it.fragment().charFormat().toImageFormat()});

    for (Picture& picture : pictures) {
        const QImage image = document.resource(QTextDocument::ImageResource, QUrl(picture.format.name())).value<QImage>();
        if (image.isNull())
            continue;
        // Drawn at 110 pixels per inch of paper, a comfortable size for views of windows. The
        // format's size is in screen pixels, which the layout scales to the writer's dots.
        qreal width = image.width() * Resolution / 110.0;
        qreal height = image.height() * Resolution / 110.0;
        if (width > textWidth) {
            height *= textWidth / width;
            width = textWidth;
        }
        const qreal dotsPerScreenPixel = Resolution / 96.0;
        picture.format.setWidth(width / dotsPerScreenPixel);
        picture.format.setHeight(height / dotsPerScreenPixel);
        QTextCursor cursor(&document);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
    }
}

// Tables span the text's width, with a light header row and thin rules.
void formatTables(QTextDocument& document)
{
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setCellPadding(4);
        format.setCellSpacing(0);
        format.setBorder(0.5);
        format.setBorderBrush(QColor(150, 150, 150));
        format.setBorderCollapse(true);
        table->setFormat(format);
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(0, column);
            QTextCharFormat header = cell.format();
            header.setBackground(QColor(226, 234, 236));
            cell.setFormat(header);
        }
    }
}

// Where a block's first line ends, in the document's continuous page coordinates.
qreal firstLineBottom(const QTextBlock& block)
{
    const QRectF box = block.document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return box.bottom();
    const QTextLine first = layout->lineAt(0);
    return box.top() + first.y() + first.height();
}

// A heading never closes a page with its text on the next: such a heading starts the next page.
// Moving one can move later ones, so this goes on until every heading stands with its text.
void keepHeadingsWithText(QTextDocument& document, qreal pageHeight)
{
    for (int round = 0; round < 100; ++round) {
        bool moved = false;
        for (QTextBlock block = document.begin(); block.isValid() && !moved; block = block.next()) {
            const QTextBlock next = block.next();
            if (block.blockFormat().headingLevel() == 0 || !next.isValid() ||
                block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            const QRectF heading = document.documentLayout()->blockBoundingRect(block);
            if (int(heading.top() / pageHeight) == int(firstLineBottom(next) / pageHeight))
                continue;
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
            moved = true;
        }
        if (!moved)
            return;
        // The whole document again, at once (a change alone is laid out lazily, by an event loop).
        document.markContentsDirty(0, document.characterCount());
        document.pageCount();
    }
}

// Drawing a page draws every paragraph that reaches into it, and a paragraph drawn from its middle
// brings along the line just above the page, and the line just below. The painter's clip hides them
// on paper, but the PDF keeps their text, so search, copy and text readers met those lines twice,
// one of them under the running title. Pages are therefore drawn through this device, which hands
// everything on to the PDF's painter except text whose baseline lies outside the page's band, and
// pictures that reach into the band by less than a dot: the layout starts a picture moved to the
// next page a hair above it, and the PDF would show that hair as a line under this page's text.
class PageBandEngine : public QPaintEngine
{
public:
    PageBandEngine() : QPaintEngine(AllFeatures) {}

    void start(QPainter* target, qreal bandTop, qreal bandBottom)
    {
        m_target = target;
        m_top = bandTop;
        m_bottom = bandBottom;
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            m_target->setPen(state.pen());
        if (dirty & DirtyBrush)
            m_target->setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            m_target->setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyFont)
            m_target->setFont(state.font());
        if (dirty & DirtyBackground)
            m_target->setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            m_target->setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyTransform)
            m_target->setWorldTransform(state.transform());
        if (dirty & DirtyHints)
            m_target->setRenderHints(state.renderHints());
        if (dirty & DirtyCompositionMode)
            m_target->setCompositionMode(state.compositionMode());
        if (dirty & DirtyOpacity)
            m_target->setOpacity(state.opacity());
        if (dirty & DirtyClipEnabled)
            m_target->setClipping(state.isClipEnabled());
        if (dirty & DirtyClipPath)
            m_target->setClipPath(state.clipPath(), state.clipOperation());
        if (dirty & DirtyClipRegion)
            m_target->setClipRegion(state.clipRegion(), state.clipOperation());
    }

    void drawPath(const QPainterPath& path) override { m_target->drawPath(path); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode)
            m_target->drawPolyline(points, count);
        else
            m_target->drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        if (reachesIntoBand(target))
            m_target->drawPixmap(target, pixmap, source);
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source, Qt::ImageConversionFlags flags) override
    {
        if (reachesIntoBand(target))
            m_target->drawImage(target, image, source, flags);
    }
    void drawTextItem(const QPointF& point, const QTextItem& item) override
    {
        const qreal baseline = m_target->worldTransform().map(point).y();
        if (baseline >= m_top && baseline <= m_bottom)
            m_target->drawTextItem(point, item);
    }

private:
    bool reachesIntoBand(const QRectF& target) const
    {
        const QRectF placed = m_target->worldTransform().mapRect(target);
        return std::min(placed.bottom(), m_bottom) - std::max(placed.top(), m_top) >= 1;
    }

    QPainter* m_target = nullptr;
    qreal m_top = 0;
    qreal m_bottom = 0;
};

class PageBandDevice : public QPaintDevice
{
public:
    explicit PageBandDevice(QPaintDevice& paper) : m_paper(paper) {}
    PageBandEngine* engine() { return &m_engine; }
    QPaintEngine* paintEngine() const override { return const_cast<PageBandEngine*>(&m_engine); }

protected:
    // Measured as the paper, so the text is laid out and drawn alike.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_paper.width();
        case PdmHeight: return m_paper.height();
        case PdmWidthMM: return m_paper.widthMM();
        case PdmHeightMM: return m_paper.heightMM();
        case PdmNumColors: return m_paper.colorCount();
        case PdmDepth: return m_paper.depth();
        case PdmDpiX: return m_paper.logicalDpiX();
        case PdmDpiY: return m_paper.logicalDpiY();
        case PdmPhysicalDpiX: return m_paper.physicalDpiX();
        case PdmPhysicalDpiY: return m_paper.physicalDpiY();
        case PdmDevicePixelRatio: return int(m_paper.devicePixelRatio());
        case PdmDevicePixelRatioScaled: return int(m_paper.devicePixelRatio() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QPaintDevice& m_paper;
    PageBandEngine m_engine;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: DocumentToPdf SOURCE.md OUTPUT.pdf TITLE [PICTURE_FOLDER...]\n");
        return 2;
    }
    const QString sourcePath = arguments.at(1);
    const QString outputPath = arguments.at(2);
    const QString title = arguments.at(3);

    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "DocumentToPdf: cannot read %s\n", qPrintable(sourcePath));
        return 1;
    }
    QStringList folders{QFileInfo(sourcePath).absolutePath()};
    folders += arguments.mid(4);

    SourceDocument document(folders);
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPointSizeF(10);
    document.setDefaultFont(body);
    document.setDefaultStyleSheet(QStringLiteral("table { border-collapse: collapse; }"));
    document.setMarkdown(QString::fromUtf8(source.readAll()));

    const QString temporary = outputPath + QStringLiteral(".part");
    {
        QPdfWriter writer(temporary);
        writer.setResolution(Resolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("QUAVEL ORVEN 2.0"));

        const qreal margin = millimetresToDots(MarginMillimetres);
        const qreal footer = millimetresToDots(FooterMillimetres);
        const QSizeF page(writer.width(), writer.height());
        const QSizeF text(page.width() - 2 * margin, page.height() - 2 * margin - 2 * footer);
        // Pictures and tables are set before the first layout: a document changed after it is
        // laid out again lazily, on later turns of an event loop this tool does not run.
        fitPictures(document, text.width());
        formatTables(document);
        // Lay out in the writer's dots, so point sizes come out true on paper.
        document.documentLayout()->setPaintDevice(&writer);
        document.setDocumentMargin(0);
        document.setPageSize(text);
        keepHeadingsWithText(document, text.height());
        if (!document.missingPictures().isEmpty()) {
            std::fprintf(stderr, "DocumentToPdf: %s: missing pictures: %s\n", qPrintable(sourcePath),
                         qPrintable(document.missingPictures()));
            return 1;
        }

        QPainter painter(&writer);
        PageBandDevice band(writer);
        QFont small = body;
        small.setPointSizeF(8);
        const int pages = document.pageCount();
        for (int number = 1; number <= pages; ++number) {
            if (number > 1)
                writer.newPage();
            // Running title and page number, then the page's slice of the document.
            painter.save();
            painter.setFont(small);
            painter.setPen(QColor(90, 90, 90));
            const QRectF head(margin, margin, text.width(), footer);
            painter.drawText(head, Qt::AlignLeft | Qt::AlignVCenter, title);
            painter.drawLine(QPointF(margin, margin + footer - 4), QPointF(margin + text.width(), margin + footer - 4));
            const QRectF foot(margin, page.height() - margin - footer, text.width(), footer);
            painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter,
                             QStringLiteral("Trang %1 / %2").arg(number).arg(pages));
            painter.restore();

            painter.save();
            band.engine()->start(&painter, margin + footer, margin + footer + text.height());
            QPainter bandPainter(&band);
            bandPainter.translate(margin, margin + footer - (number - 1) * text.height());
            const QRectF slice(0, (number - 1) * text.height(), text.width(), text.height());
            bandPainter.setClipRect(slice);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = slice;
            context.palette.setColor(QPalette::Text, Qt::black);
            document.documentLayout()->draw(&bandPainter, context);
            bandPainter.end();
            painter.restore();
        }
    }
    QFile::remove(outputPath);
    if (!QFile::rename(temporary, outputPath)) {
        std::fprintf(stderr, "DocumentToPdf: cannot write %s\n", qPrintable(outputPath));
        return 1;
    }
    return 0;
}
