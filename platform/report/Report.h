#pragma once
// A banded report: a layout (ReportLayout.h) bound to a master and a detail data set. Preparing it
// walks the master rows (and, after each, every detail row) into pages of placed drawing steps in
// millimetres; the same pages are then painted on the screen, a printer or a PDF file.
//
// A band that does not fit on what is left of a page moves whole to the next page. A band taller
// than a whole page is split between its lines of text, unless it is kept together: then it is
// printed smaller, whole on one page. A heading is never the last thing on a page: a split never
// falls right below one, and a band that ends with one goes on the page of the band after it.
//
// The design is for its own paper and margins; the report may be printed on others (page set-up):
// then the design is scaled down to the printable width when it is narrower, never up, and the
// pages hold as much as their height allows.
#include "ReportDataset.h"
#include "ReportLayout.h"
#include "WholeFileWrite.h"

#include <QList>
#include <QPageLayout>
#include <QObject>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QWidget;

struct ReportStep
{
    enum class Kind { Text, Rectangle, Picture };
    Kind kind = Kind::Text;
    QRectF rect;          // on the page, in millimetres
    QString text;         // one line
    double baseline = 0;  // from rect's top
    ReportFont font;
    QRectF clip;          // empty: not clipped
    QColor fill;
    QColor border;
    QImage image;
    bool keepWithNext = false; // a heading's line
};

struct ReportPage
{
    QList<ReportStep> steps;
};

class Report : public QObject
{
    Q_OBJECT
public:
    // The data sets are made with the report, as its children, named by their user names.
    Report(const QString& name, const QString& masterName, const QString& detailName, QObject* parent = nullptr);

    // The layout, printed on its own paper and margins until setPageLayout chooses others.
    void setLayout(const ReportLayout& layout);
    const ReportLayout& layout() const { return m_layout; }
    // The paper, its orientation and the margins the report is printed with, in millimetres.
    void setPageLayout(const QPageLayout& pageLayout);
    const QPageLayout& pageLayout() const { return m_pageLayout; }
    ReportDataset* masterDataset() const { return m_master; }
    ReportDataset* detailDataset() const { return m_detail; }

    // Builds the pages afresh from the rows the data sets' queries hold; the queries' current
    // rows are where they were afterwards. Errors of the data layer (an unknown field) go to the
    // caller.
    void prepare();
    void clear();
    int pageCount() const { return int(m_pages.size()); }
    const QList<ReportPage>& pages() const { return m_pages; }

    // Where each band went: which band, the master row it belongs to, the first and last page
    // (0-based) it was printed on, and how much it was made smaller to be kept together (1: not).
    enum class Band { Master, Detail };
    struct Placement
    {
        Band band;
        int masterRow;
        int firstPage;
        int lastPage;
        double scale = 1;
    };
    const QList<Placement>& placements() const { return m_placements; }

    // Paints one prepared page with its top left at the painter's origin, `dotsPerMm` device
    // pixels to the millimetre of the design.
    void paintPage(QPainter& painter, int page, double dotsPerMm) const;
    // Paints pages `from` to `to` (1-based, inclusive; 0 for all) on a printer or a PDF writer,
    // scaled to the paper of the page layout, and down when the device's paper is smaller. False
    // when nothing could be painted (nothing prepared, or the device would not open).
    bool print(QPagedPaintDevice* device, int from = 0, int to = 0) const;
    // Writes pages `from` to `to` (as print) to a PDF file, texts kept as text, whole or not at
    // all (a file that was there is kept as it was when the new one cannot be written).
    FileWriteResult exportPdf(const QString& path, int from = 0, int to = 0) const;

    // Prepares the report afresh and shows it in the preview window, modally, over the window
    // that owns the report.
    void ShowReport();

    // Tests see the prepared report here instead of a modal preview; an empty handler restores it.
    using PreviewHandler = std::function<void(Report&)>;
    static void setPreviewHandler(PreviewHandler handler);

private:
    ReportLayout m_layout;
    QPageLayout m_pageLayout;
    QSizeF m_pagePaper; // the paper of the page layout in the design's millimetres
    ReportDataset* m_master;
    ReportDataset* m_detail;
    QList<ReportPage> m_pages;
    QList<Placement> m_placements;
};
