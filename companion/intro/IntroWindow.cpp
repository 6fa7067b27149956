/*
 * Builds one stacked sheet per page, each holding a large title above a row or column of the
 * page's picture and Markdown text, with a bottom bar of navigation buttons and a page label.
 * Every way of moving, buttons and keyboard shortcuts alike, goes through showPage. showPage
 * ignores out-of-range indexes and keeps the label, button states and picture in step.
 */
#include "IntroWindow.h"

#include "IntroPicture.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

IntroWindow::IntroWindow(const QList<IntroPage>& pages, QWidget* parent)
    : GradientPanel(parent), m_pages(new QStackedWidget(this)), m_position(new QLabel(this)),
      m_previous(new QPushButton(QStringLiteral(u"‹ Trước"), this)), m_next(new QPushButton(QStringLiteral(u"Tiếp ›"), this))
{
    setWindowTitle(QStringLiteral("QUAVEL ORVEN 2.0"));
    setGradientStart(ColorValue(0xF2EFE7u));
    setGradientEnd(ColorValue(0xDCD5BCu));

    for (const IntroPage& page : pages) {
        auto* sheet = new QWidget(m_pages);
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(40, 30, 40, 10);
        auto* title = new QLabel(page.title, sheet);
        QFont big = title->font();
        big.setPointSizeF(big.pointSizeF() * 2.2);
        big.setBold(true);
        title->setFont(big);
        title->setStyleSheet(QStringLiteral("color: #1B4F5C;"));
        layout->addWidget(title);

        auto* picture = new IntroPicture(page.picture, sheet);
        // Pictures are appended in the same order as sheets are added to the stack, so
        // m_pictures.at(index) is the picture of stack page index.
        m_pictures << picture;
        // Side by side, or the text under a picture that needs the whole width.
        auto* row = new QBoxLayout(picture->wantsWholeWidth() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        row->setSpacing(picture->wantsWholeWidth() ? 12 : 30);
        // Side by side, the picture and text share the width 3 to 2; stacked, the text takes
        // stretch 0 and the calendar takes the rest.
        row->addWidget(picture, 3);
        auto* text = new QLabel(sheet);
        text->setTextFormat(Qt::MarkdownText);
        text->setText(page.body);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QFont reading = text->font();
        reading.setPointSizeF(reading.pointSizeF() * 1.35);
        text->setFont(reading);
        text->setMinimumWidth(280);
        row->addWidget(text, picture->wantsWholeWidth() ? 0 : 2);
        layout->addLayout(row, 1);
        m_pages->addWidget(sheet);
    }

    auto* closeButton = new QPushButton(QStringLiteral(u"Đóng"), this);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Stepping past either end is harmless, because showPage drops out-of-range indexes.
    connect(m_previous, &QPushButton::clicked, this, [this] { showPage(currentPage() - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(currentPage() + 1); });

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(40, 6, 40, 20);
    buttons->addWidget(m_previous);
    buttons->addStretch();
    buttons->addWidget(m_position);
    buttons->addStretch();
    buttons->addWidget(m_next);
    buttons->addSpacing(20);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    // The keys work wherever the focus is.
    auto onKey = [this](QKeySequence key, auto go) { connect(new QShortcut(key, this), &QShortcut::activated, this, go); };
    for (auto key : {Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Space})
        onKey(key, [this] { showPage(currentPage() + 1); });
    for (auto key : {Qt::Key_Left, Qt::Key_PageUp})
        onKey(key, [this] { showPage(currentPage() - 1); });
    onKey(Qt::Key_Home, [this] { showPage(0); });
    onKey(Qt::Key_End, [this] { showPage(pageCount() - 1); });
    onKey(Qt::Key_Escape, [this] { close(); });
    // With no pages this returns early, leaving the label empty.
    showPage(0);
}

int IntroWindow::currentPage() const
{
    return m_pages->currentIndex();
}

int IntroWindow::pageCount() const
{
    return m_pages->count();
}

void IntroWindow::showPage(int index)
{
    if (index < 0 || index >= pageCount())
        return;
    m_pages->setCurrentIndex(index);
    // This restarts the dice each time their page is reached again.
    m_pictures.at(index)->shown();
    // E.g. on page 1 of 5 the label reads "Trang 1 / 5", Previous is disabled and Next is enabled.
    m_position->setText(QStringLiteral("Trang %1 / %2").arg(index + 1).arg(pageCount()));
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index + 1 < pageCount());
}
