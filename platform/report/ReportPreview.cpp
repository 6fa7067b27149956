/*
 * Runs the modal preview window of a prepared report. A QPrintPreviewWidget gets its pages from
 * Report::print on a high-resolution printer, and a toolbar drives zoom, paging, printing, PDF
 * saving and page set-up. The printer holds the paper and margins the user picks; takePageLayout
 * copies a changed layout to the report, prepares it again and refreshes the view, so the report
 * is laid out for the printer's paper before it is painted. Saving to PDF, whether from the save
 * dialog or from a print dialog set to a file, goes through saveAsPdfTo, which shows a warning box
 * when it fails.
 */
#include "ReportPreview.h"

#include "PlainMessageBox.h"
#include "Report.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Where the save dialog opens: the user's Documents folder; without one, the home folder (an
// installed program's own folder, the dialog's fallback, cannot be written).
QString saveFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The file list of Qt's file dialog with its sizes and dates written as the program's language
// writes them: Qt's own list writes them as the system's language does ("1.5 KiB", "6/9/24 2:05 PM").
class FilesInProgramLanguage : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The proxy can wrap any model, but only a QFileSystemModel has sizes and dates to
        // rewrite; any other model, and every role but display, passes through unchanged.
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        // These are QFileSystemModel's columns: name 0, size 1, type 2, date modified 3.
        constexpr int SizeColumn = 1, DateColumn = 3;
        // Folders keep Qt's own size cell. A file of 1536 bytes gives "1.5 KB" (base 1024, one
        // decimal), with the default locale's decimal sign.
        if (index.column() == SizeColumn && !files->isDir(file))
            return QLocale().formattedDataSize(files->size(file), 1, QLocale::DataSizeTraditionalFormat);
        if (index.column() == DateColumn)
            return files->lastModified(file).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

// The high-resolution printer is shared by the preview, the print dialog and the page set-up
// dialog, so all three see one paper and one set of margins.
ReportPreview::ReportPreview(Report* report, QWidget* parent)
    : QDialog(parent), m_report(report), m_printer(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QStringLiteral(u"Xem trước bản in"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    // The page set-up starts from the report's paper and margins; the pages carry the margins, so
    // the printer draws on the whole sheet.
    m_printer.setPageLayout(report->pageLayout());
    m_printer.setFullPage(true);
    m_printer.setDocName(report->layout().title);

    m_view = new QPrintPreviewWidget(&m_printer, this);
    m_view->setObjectName(QStringLiteral("view"));
    // Whenever the view asks for pages, every prepared page is painted (no range) onto the printer
    // it hands over.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { m_report->print(printer); });
    // This keeps the page box and the page count in step with the view's current page and its
    // number of pages.
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::updatePageBox);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("toolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Makes one text-only action with a shortcut and an optional tooltip. `slot` is auto, so it
    // takes both member functions and lambdas.
    auto add = [&](const char* name, const QString& text, const QKeySequence& keys, auto slot,
                   const QString& hint = QString()) {
        QAction* a = bar->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(keys);
        if (!hint.isEmpty())
            a->setToolTip(hint);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add("actionPrint", QStringLiteral(u"&In..."), QKeySequence::Print, &ReportPreview::printReport);
    add("actionSavePdf", QStringLiteral(u"&Lưu thành PDF..."), QKeySequence::Save, &ReportPreview::saveAsPdf);
    add("actionPageSetup", QStringLiteral(u"&Thiết lập trang..."), QKeySequence(), &ReportPreview::pageSetup);
    bar->addSeparator();
    add("actionZoomOut", QStringLiteral(u"Thu nhỏ"), QKeySequence::ZoomOut, &ReportPreview::zoomOut);
    add("actionActualSize", QStringLiteral(u"100 %"), QKeySequence(Qt::CTRL | Qt::Key_0), &ReportPreview::actualSize);
    add("actionZoomIn", QStringLiteral(u"Phóng to"), QKeySequence::ZoomIn, &ReportPreview::zoomIn);
    add("actionFitWidth", QStringLiteral(u"Vừa bề ngang"), QKeySequence(), &ReportPreview::fitWidth);
    bar->addSeparator();
    // The page steps as the month views show theirs, so the whole bar fits beside a page.
    add("actionFirstPage", QStringLiteral(u"«"), QKeySequence(Qt::CTRL | Qt::Key_Home),
        [this] { m_view->setCurrentPage(1); }, QStringLiteral(u"Trang đầu"));
    // The page is held at 1, so PageUp on the first page stays there.
    add("actionPriorPage", QStringLiteral(u"‹"), QKeySequence(Qt::Key_PageUp),
        [this] { m_view->setCurrentPage(std::max(1, m_view->currentPage() - 1)); }, QStringLiteral(u"Trang trước"));
    // updatePageBox sets its range and value; editing it moves the view through the valueChanged
    // connection below.
    m_pageBox = new QSpinBox(bar);
    m_pageBox->setObjectName(QStringLiteral("pageBox"));
    m_pageBox->setAccelerated(true);
    bar->addWidget(m_pageBox);
    m_pageCount = new QLabel(bar);
    m_pageCount->setObjectName(QStringLiteral("pageCount"));
    bar->addWidget(m_pageCount);
    // The page is held at the view's page count, so PageDown on the last page stays there.
    add("actionNextPage", QStringLiteral(u"›"), QKeySequence(Qt::Key_PageDown),
        [this] { m_view->setCurrentPage(std::min(m_view->pageCount(), m_view->currentPage() + 1)); },
        QStringLiteral(u"Trang sau"));
    add("actionLastPage", QStringLiteral(u"»"), QKeySequence(Qt::CTRL | Qt::Key_End),
        [this] { m_view->setCurrentPage(m_view->pageCount()); }, QStringLiteral(u"Trang cuối"));
    bar->addSeparator();
    // Closing the window rejects the dialog, so exec returns Rejected.
    add("actionClose", QStringLiteral(u"Đó&ng"), QKeySequence(), &QDialog::reject);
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
    // The window is at most 980 px wide and 20 px narrower than the usable area, and 80 px shorter
    // than it; e.g. a 1920×1040 area gives 980×960.
    resize(std::min(screen.width() - 20, 980), screen.height() - 80);
    // Subtracting height/2 - 10 centres the window and then puts it 10 px lower than centre.
    move(screen.center() - QPoint(width() / 2, height() / 2 - 10));
    // The zoom is set to 100 % before the window is shown, and the page box is filled for the
    // first page count.
    actualSize();
    updatePageBox();
}

void ReportPreview::updatePageBox()
{
    // Signals are blocked so that setting the range and value does not emit valueChanged and send
    // the view to another page.
    const QSignalBlocker block(m_pageBox);
    // The range has at least 1, so an empty preview still has a valid 1-to-1 range.
    m_pageBox->setRange(1, std::max(1, m_view->pageCount()));
    m_pageBox->setValue(std::max(1, m_view->currentPage()));
    m_pageCount->setText(QStringLiteral(" / %1 ").arg(m_view->pageCount()));
}

void ReportPreview::zoomIn()
{
    // Custom zoom makes each step multiply the current factor, e.g. 1.0 becomes 1.25 and then
    // 1.5625, instead of keeping a fit mode.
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

// The dialog writes the user's choices (printer, range, file output, paper) straight into
// m_printer, and this method reads them back from there.
void ReportPreview::printReport()
{
    QPrintDialog dialog(&m_printer, this);
    // Only the pages the report has prepared can be chosen.
    dialog.setMinMax(1, m_report->pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The printer's properties may have chosen other paper.
    takePageLayout();
    // When no range is chosen, 0 and 0 ask for every page.
    const bool range = m_printer.printRange() == QPrinter::PageRange;
    const int from = range ? m_printer.fromPage() : 0;
    const int to = range ? m_printer.toPage() : 0;
    // A PDF file chosen in the print dialog is written through exportPdf instead of being printed.
    // It is written whole or not at all, and the user is told why when it fails.
    if (m_printer.outputFormat() == QPrinter::PdfFormat && !m_printer.outputFileName().isEmpty()) {
        // Printing to a file is saving one: whole or not at all, and told when it fails.
        saveAsPdfTo(m_printer.outputFileName(), from, to);
    } else if (!m_report->print(&m_printer, from, to)) {
        tellFailure(QStringLiteral(u"Không in được ra máy in %1.").arg(m_printer.printerName()));
    }
    m_view->updatePreview();
}

// Returns the path that was written, or an empty string after telling the user why not. A name
// without a suffix gets ".pdf" (report becomes report.pdf), while report.txt keeps its own suffix.
QString ReportPreview::saveAsPdfTo(QString path, int from, int to)
{
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    // This is checked before writing, so the message can say that an earlier file is still as it
    // was.
    const bool existed = QFileInfo::exists(path);
    if (const FileWriteResult written = m_report->exportPdf(path, from, to); !written) {
        QString message = QStringLiteral(u"Không lưu được tệp %1.\n%2").arg(QDir::toNativeSeparators(path),
                                                                          FileWriteErrorText(written.error));
        if (existed)
            message += QStringLiteral(u"\nTệp đã có trước đó vẫn giữ nguyên.");
        tellFailure(message);
        return {};
    }
    return path;
}

void ReportPreview::saveAsPdf()
{
    // The file is named after the report's title, or after a fixed name when the title is empty.
    const QString name = m_report->layout().title.isEmpty() ? QStringLiteral(u"Bản in") : m_report->layout().title;
    // Qt's own dialog, whatever the desktop offers, so that it speaks the program's language.
    QFileDialog dialog(this, QStringLiteral(u"Lưu thành PDF"), QDir(saveFolder()).filePath(name + QStringLiteral(".pdf")),
                       QStringLiteral(u"Tệp PDF (*.pdf)"));
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog owns the proxy, which goes when the dialog goes.
    dialog.setProxyModel(new FilesInProgramLanguage(&dialog));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets ".pdf" from the dialog itself.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        saveAsPdfTo(dialog.selectedFiles().constFirst());
}

void ReportPreview::tellFailure(const QString& message)
{
    // The box has no standard buttons, only one close button with the program's own text.
    PlainMessageBox box(QMessageBox::Warning, windowTitle(), message, QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("failureMessage"));
    box.addButton(QStringLiteral(u"Đó&ng"), QMessageBox::AcceptRole);
    box.exec();
}

void ReportPreview::pageSetup()
{
    // The dialog edits m_printer directly; the report is touched only when the user accepts.
    QPageSetupDialog dialog(&m_printer, this);
    if (dialog.exec() == QDialog::Accepted)
        takePageLayout();
}

void ReportPreview::takePageLayout()
{
    const QPageLayout chosen = m_printer.pageLayout();
    // If the size, orientation and margins in millimetres are all unchanged, there is nothing to
    // do, which avoids preparing the report again.
    if (chosen.pageSize().isEquivalentTo(m_report->pageLayout().pageSize()) &&
        chosen.orientation() == m_report->pageLayout().orientation() &&
        chosen.margins(QPageLayout::Millimeter) == m_report->pageLayout().margins(QPageLayout::Millimeter))
        return;
    // The report is laid out again for the new paper, then the view repaints from the new pages;
    // without prepare, the view would show pages cut for the old paper.
    m_report->setPageLayout(chosen);
    m_report->prepare();
    m_view->updatePreview();
}
