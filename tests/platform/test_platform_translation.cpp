// Qt's own dialogs and menus in Vietnamese: the key texts of every Qt dialog the program opens
// translate, and walking the dialogs themselves (print, its options and printer properties, page
// set-up, saving a file, choosing a colour, a message box, the edit menus of text boxes, spin
// boxes and scroll bars, a calendar pop-up) finds no text that stays as Qt wrote it in English.
#include "PlatformTranslation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>

namespace {

QString withoutMnemonic(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// A widget the user can reach: nothing on its way up is hidden, but for the pages of tabs and
// stacks that are simply not in front.
bool reachable(const QWidget* widget, const QWidget* top)
{
    for (const QWidget* w = widget; w && w != top; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<QStackedWidget*>(w->parentWidget()))
            return false;
    return true;
}

void addModelTexts(const QAbstractItemModel* model, QStringList& texts)
{
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c)
        texts << model->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < std::min(model->rowCount(), 200); ++r)
        texts << model->index(r, 0).data().toString() << model->index(r, 0).data(Qt::ToolTipRole).toString();
}

// Every text a window shows or offers: its title, labels, buttons, group and tab captions, list
// entries and column headers, tool tips and menu entries.
QStringList textsOf(QWidget* top)
{
    QStringList texts{top->windowTitle()};
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
        if (!reachable(w, top))
            continue;
        texts << w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            texts << group->title();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts << edit->placeholderText();
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            addModelTexts(view->model(), texts);
        if (auto* menu = qobject_cast<QMenu*>(w))
            for (const QAction* action : menu->actions())
                texts << action->text();
    }
    return texts;
}

// Runs `open`, which shows a modal window or pop-up menu; takes that window's texts and closes it.
QStringList textsOfModal(const std::function<void()>& open, const std::function<void(QWidget*)>& before = {})
{
    QStringList texts;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* shown = QApplication::activePopupWidget();
        if (!shown)
            shown = QApplication::activeModalWidget();
        if (!shown || !shown->isVisible())
            return;
        poll.stop();
        if (before)
            before(shown);
        texts = textsOf(shown);
        shown->close();
    });
    poll.start();
    open();
    return texts;
}

QAbstractButton* buttonWith(QWidget* top, const QString& part)
{
    for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
        if (b->text().contains(part))
            return b;
    return nullptr;
}

QStringList contextMenuTexts(QWidget* widget)
{
    return textsOfModal([widget] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), widget->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(widget, &event);
    });
}

// The texts of every Qt dialog and menu the program can open, in the language installed now.
QSet<QString> dialogTexts()
{
    QStringList texts;
    QPrinter printer(QPrinter::HighResolution);
    {
        QPrintDialog dialog(&printer);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.show();
        if (QAbstractButton* options = buttonWith(&dialog, QStringLiteral(">>")))
            options->click();
        texts << textsOf(&dialog);
        // The printer's properties: the second button of the printer row.
        if (QAbstractButton* properties = dialog.findChild<QAbstractButton*>(QStringLiteral("properties")))
            texts << textsOfModal([properties] { properties->click(); });
        else
            texts << QStringLiteral("(no properties button)");
    }
    {
        QPageSetupDialog dialog(&printer);
        dialog.show();
        texts << textsOf(&dialog);
    }
    {
        QFileDialog dialog(nullptr, QString(), QDir::homePath());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.show();
        QApplication::processEvents();
        texts << textsOf(&dialog);
    }
    {
        QColorDialog dialog;
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        dialog.show();
        texts << textsOf(&dialog);
    }
    {
        QMessageBox box(QMessageBox::Warning, QString(), QString(),
                        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No | QMessageBox::Close |
                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Help | QMessageBox::Retry |
                            QMessageBox::Ignore | QMessageBox::Abort | QMessageBox::Apply | QMessageBox::Reset |
                            QMessageBox::RestoreDefaults | QMessageBox::Open | QMessageBox::YesToAll |
                            QMessageBox::NoToAll | QMessageBox::SaveAll);
        box.setDetailedText(QStringLiteral("1"));
        box.show();
        texts << textsOf(&box);
    }
    {
        QWidget window;
        auto* edit = new QLineEdit(QStringLiteral("1"), &window);
        auto* memo = new QPlainTextEdit(QStringLiteral("1"), &window);
        auto* spin = new QSpinBox(&window);
        auto* bar = new QScrollBar(Qt::Vertical, &window);
        auto* sideways = new QScrollBar(Qt::Horizontal, &window);
        spin->setRange(0, 9);
        spin->setValue(5);
        auto* calendar = new QCalendarWidget(&window);
        calendar->setSelectedDate(QDate(2024, 6, 6));
        window.show();
        texts << textsOf(calendar);
        texts << textsOf(edit->createStandardContextMenu()) << textsOf(memo->createStandardContextMenu())
              << contextMenuTexts(spin) << contextMenuTexts(bar) << contextMenuTexts(sideways);
    }
    QSet<QString> set;
    for (const QString& text : std::as_const(texts))
        set.insert(withoutMnemonic(text).trimmed());
    return set;
}

TEST(PlatformTranslation, KeyTextsOfQtsDialogsTranslate)
{
    ASSERT_NE(InstallPlatformTranslation(), nullptr);
    EXPECT_EQ(InstallPlatformTranslation(), InstallPlatformTranslation()); // once only
    const char* const keys[][2] = {
        {"QPrintDialog", "Print"},
        {"QPrintDialog", "&Print"},
        {"QPrintDialog", "Print to File (PDF)"},
        {"QPrintDialog", "&Options >>"},
        {"QPrintWidget", "P&roperties"},
        {"QPrintSettingsOutput", "Copies:"},
        {"QPrintSettingsOutput", "Print range"},
        {"QPrintPropertiesDialog", "Printer Properties"},
        {"QPrintPropertiesWidget", "Page"},
        {"QPrintPreviewDialog", "Page Setup"},
        {"QPageSetupWidget", "Page size:"},
        {"QPageSetupWidget", "Margins"},
        {"QPageSetupWidget", "Portrait"},
        {"QPageSize", "Custom"},
        {"QFileDialog", "Look in:"},
        {"QFileDialog", "&Save"},
        {"QFileDialog", "%1 already exists.\nDo you want to replace it?"},
        {"QFileSystemModel", "Date Modified"},
        {"QLineEdit", "Select All"},
        {"QWidgetTextControl", "&Copy"},
        {"QAbstractSpinBox", "&Step up"},
        {"QScrollBar", "Scroll here"},
        {"QPlatformTheme", "OK"},
        {"QPlatformTheme", "Cancel"},
        {"QMessageBox", "Show Details..."},
        {"QColorDialog", "Select Color"},
    };
    for (const auto& key : keys) {
        const QString source = QString::fromUtf8(key[1]);
        const QString text = QCoreApplication::translate(key[0], key[1]);
        EXPECT_FALSE(text.isEmpty() || text == source) << key[0] << ": " << key[1];
    }
}

TEST(PlatformTranslation, QtsDialogsKeepNoEnglishText)
{
    QTranslator* vietnamese = InstallPlatformTranslation();
    ASSERT_NE(vietnamese, nullptr);
    QCoreApplication::removeTranslator(vietnamese);
    QLocale::setDefault(QLocale::c());
    const QSet<QString> english = dialogTexts();
    QCoreApplication::installTranslator(vietnamese);
    EXPECT_EQ(InstallPlatformTranslation(), vietnamese); // and the Vietnamese names of months and days
    const QSet<QString> translated = dialogTexts();
    ASSERT_GT(english.size(), 150); // the walk reached the dialogs

    // What may read the same in both: no word at all (numbers, signs), the file system's own
    // names, units and sizes, and the standard names of paper sizes.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    static const QRegularExpression kept(QStringLiteral(
        "^(HTML:|#[0-9a-f]{6}|(\\d|\\.)+\\s*(mm|cm|in|pt|P̸|DD|CC)|\\d+ x \\d+ in|(Cicero|Didot|Pica) \\(.+\\)|"
        "(Letter|Legal|Ledger|Tabloid|Note|Quarto|Statement|Super|ANSI|JIS)( / ANSI)?( ?[A-E]| B\\d+)?)$"));
    const QString home = QDir::home().dirName();
    QStringList untranslated;
    for (const QString& text : translated)
        if (english.contains(text) && word.match(text).hasMatch() && !kept.match(text).hasMatch() && text != home &&
            !text.startsWith(u'/'))
            untranslated << text;
    untranslated.sort();
    EXPECT_TRUE(untranslated.isEmpty()) << qPrintable(untranslated.join(QStringLiteral(" | ")));
}

} // namespace
