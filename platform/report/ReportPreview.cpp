#include "ReportPreview.h"

#include "Report.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>

ReportPreview::ReportPreview(Report* report, QWidget* parent)
    : QDialog(parent), m_report(report), m_printer(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(tr("Preview"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    const ReportLayout& layout = report->layout();
    m_printer.setPageLayout(QPageLayout(QPageSize(layout.page.paper, QPageSize::Millimeter), QPageLayout::Portrait,
                                        QMarginsF(0, 0, 0, 0)));
    m_printer.setFullPage(true);
    m_printer.setDocName(layout.title);

    m_view = new QPrintPreviewWidget(&m_printer, this);
    m_view->setObjectName(QStringLiteral("view"));
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { m_report->print(printer); });
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::updatePageBox);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("toolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto add = [&](const char* name, const QString& text, const QKeySequence& keys, auto slot) {
        QAction* a = bar->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(keys);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add("actionPrint", tr("Print..."), QKeySequence::Print, &ReportPreview::printReport);
    add("actionSavePdf", tr("Save as PDF..."), QKeySequence::Save, &ReportPreview::saveAsPdf);
    add("actionPageSetup", tr("Page setup..."), QKeySequence(), &ReportPreview::pageSetup);
    bar->addSeparator();
    add("actionZoomOut", tr("Zoom out"), QKeySequence::ZoomOut, &ReportPreview::zoomOut);
    add("actionActualSize", tr("100 %"), QKeySequence(Qt::CTRL | Qt::Key_0), &ReportPreview::actualSize);
    add("actionZoomIn", tr("Zoom in"), QKeySequence::ZoomIn, &ReportPreview::zoomIn);
    add("actionFitWidth", tr("Page width"), QKeySequence(), &ReportPreview::fitWidth);
    bar->addSeparator();
    add("actionFirstPage", tr("First"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { m_view->setCurrentPage(1); });
    add("actionPriorPage", tr("Previous"), QKeySequence(Qt::Key_PageUp),
        [this] { m_view->setCurrentPage(std::max(1, m_view->currentPage() - 1)); });
    m_pageBox = new QSpinBox(bar);
    m_pageBox->setObjectName(QStringLiteral("pageBox"));
    m_pageBox->setAccelerated(true);
    bar->addWidget(m_pageBox);
    m_pageCount = new QLabel(bar);
    m_pageCount->setObjectName(QStringLiteral("pageCount"));
    bar->addWidget(m_pageCount);
    add("actionNextPage", tr("Next"), QKeySequence(Qt::Key_PageDown),
        [this] { m_view->setCurrentPage(std::min(m_view->pageCount(), m_view->currentPage() + 1)); });
    add("actionLastPage", tr("Last"), QKeySequence(Qt::CTRL | Qt::Key_End), [this] { m_view->setCurrentPage(m_view->pageCount()); });
    bar->addSeparator();
    add("actionClose", tr("Close"), QKeySequence(), &QDialog::reject);
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int page) {
        if (page != m_view->currentPage())
            m_view->setCurrentPage(page);
    });

    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->setContentsMargins(0, 0, 0, 0);
    layoutBox->setSpacing(0);
    layoutBox->addWidget(bar);
    layoutBox->addWidget(m_view, 1);

    // The whole width of a page at its real size, as tall as the screen allows.
    const QRect screen = (parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    resize(std::min(screen.width() - 20, 980), screen.height() - 80);
    move(screen.center() - QPoint(width() / 2, height() / 2 - 10));
    actualSize();
    updatePageBox();
}

void ReportPreview::updatePageBox()
{
    const QSignalBlocker block(m_pageBox);
    m_pageBox->setRange(1, std::max(1, m_view->pageCount()));
    m_pageBox->setValue(std::max(1, m_view->currentPage()));
    m_pageCount->setText(tr(" of %1 ").arg(m_view->pageCount()));
}

void ReportPreview::zoomIn()
{
    m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_view->zoomIn(1.25);
}

void ReportPreview::zoomOut()
{
    m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_view->zoomOut(1.25);
}

void ReportPreview::actualSize()
{
    m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_view->setZoomFactor(1.0);
}

void ReportPreview::fitWidth()
{
    m_view->fitToWidth();
}

void ReportPreview::printReport()
{
    QPrintDialog dialog(&m_printer, this);
    dialog.setMinMax(1, m_report->pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool range = m_printer.printRange() == QPrinter::PageRange;
    m_report->print(&m_printer, range ? m_printer.fromPage() : 0, range ? m_printer.toPage() : 0);
    m_view->updatePreview();
}

QString ReportPreview::saveAsPdfTo(QString path)
{
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    if (!m_report->exportPdf(path)) {
        QMessageBox::warning(this, windowTitle(), tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
        return {};
    }
    return path;
}

void ReportPreview::saveAsPdf()
{
    QString name = m_report->layout().title.isEmpty() ? QStringLiteral("report") : m_report->layout().title;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as PDF"), QDir(folder).filePath(name + QStringLiteral(".pdf")),
                                                      tr("PDF files (*.pdf)"));
    if (!path.isEmpty())
        saveAsPdfTo(path);
}

void ReportPreview::pageSetup()
{
    QPageSetupDialog dialog(&m_printer, this);
    if (dialog.exec() == QDialog::Accepted)
        m_view->updatePreview();
}
