#pragma once
// The report preview: the prepared pages at their real size (100 %), with zoom, page navigation,
// page set-up, printing to the system's printers and saving as a PDF file.
#include <QDialog>
#include <QPrinter>

class QLabel;
class QPrintPreviewWidget;
class QSpinBox;
class Report;

class ReportPreview : public QDialog
{
    Q_OBJECT
public:
    explicit ReportPreview(Report* report, QWidget* parent = nullptr);

    QPrintPreviewWidget* view() const { return m_view; }
    QPrinter* printer() { return &m_printer; }

    // Writes pages `from` to `to` of the report (1-based; 0 for all) to `path`, adding ".pdf" when
    // the name has no extension; tells the user when the file cannot be written, and why.
    // Returns the path written, or an empty text.
    QString saveAsPdfTo(QString path, int from = 0, int to = 0);

public slots:
    void zoomIn();
    void zoomOut();
    void actualSize();
    void fitWidth();
    void printReport();
    void saveAsPdf();
    void pageSetup();

private:
    void updatePageBox();
    // Lays the report out again on the paper and margins the printer now has, if they changed.
    void takePageLayout();
    void tellFailure(const QString& message);

    Report* m_report;
    QPrinter m_printer;
    QPrintPreviewWidget* m_view;
    QSpinBox* m_pageBox;
    QLabel* m_pageCount;
};
