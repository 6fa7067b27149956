// The pages out of sight at start, built after the window's first paint at program start: they
// end up as the pages built with the window, and nothing can reach them before they exist.
#include "MainWindowFixture.h"

#include "Dice.h"
#include "GraphicButton.h"
#include "MonthView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>

namespace {

// What a user sees of every named widget of a page (the dice faces are drawn at random), once the
// page is polished as it is for showing.
QMap<QString, QString> pageSignature(QWidget* page)
{
    QMap<QString, QString> signature;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        widget->ensurePolished();
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            text = edit->text();
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            text = list->currentText();
        else if (auto* time = qobject_cast<QDateTimeEdit*>(widget))
            text = time->text();
        else if (auto* number = qobject_cast<QSpinBox*>(widget))
            text = number->text();
        const QPalette colours = widget->palette();
        signature.insert(widget->objectName(),
                         QStringList{QString::fromLatin1(widget->metaObject()->className()), text,
                                     widget->font().toString(), colours.color(QPalette::Window).name(),
                                     colours.color(QPalette::WindowText).name(), colours.color(QPalette::Base).name(),
                                     widget->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                                     widget->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                                     widget->styleSheet()}
                             .join(QLatin1Char('|')));
    }
    return signature;
}

class HiddenPagesTest : public MainWindowTest
{
protected:
    std::unique_ptr<TfrmMain> laterWindow()
    {
        return std::make_unique<TfrmMain>(nullptr, TfrmMain::HiddenPages::AfterFirstPaint);
    }
};

TEST_F(HiddenPagesTest, AreBuiltAfterTheFirstPaintAsWithTheWindow)
{
    // A style of colour, so that a page left unstyled shows.
    const int styleBefore = ActiveStyleIndex;
    ActiveStyleIndex = 4;
    const auto withWindow = std::make_unique<TfrmMain>();
    auto later = laterWindow();
    ASSERT_FALSE(later->hiddenPagesBuilt());
    EXPECT_EQ(later->edtMaihoaHour, nullptr);
    EXPECT_EQ(later->RxDice1, nullptr);
    EXPECT_EQ(later->pgSolvane->currentIndex(), 0);

    // Drawn off screen, as at start while the book opens: not yet.
    QImage offScreen(later->size(), QImage::Format_ARGB32_Premultiplied);
    later->render(&offScreen);
    QCoreApplication::processEvents();
    EXPECT_FALSE(later->hiddenPagesBuilt());

    later->show();
    ASSERT_TRUE(waitUntil([&] { return later->hiddenPagesBuilt(); }));
    for (int page : {1, 2, 3}) {
        SCOPED_TRACE(page);
        QWidget* built = later->pgSolvane->widget(page);
        const QMap<QString, QString> signature = pageSignature(built);
        EXPECT_GT(signature.size(), 5);
        EXPECT_EQ(signature, pageSignature(withWindow->pgSolvane->widget(page)));
        // Styled as the window is: styling the whole window again changes nothing.
        ApplyInterfaceStyle(later.get());
        EXPECT_EQ(pageSignature(built), signature);
    }
    ActiveStyleIndex = styleBefore;
    for (Dice* die : {later->RxDice1, later->RxDice2, later->RxDice3}) {
        EXPECT_GE(die->value(), 1);
        EXPECT_LE(die->value(), 6);
    }
    // The defaults of the moment: the clock stands at the start moment.
    EXPECT_EQ(later->edtMaihoaHour->time(), startMoment().time());
    EXPECT_EQ(later->edtBattuYear->value(), startMoment().date().year());
    EXPECT_FALSE(later->FInitializing);
}

TEST_F(HiddenPagesTest, FirstInputBuildsThemBeforeItIsHandled)
{
    auto later = laterWindow();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(later->pmvCalendar, &key);
    EXPECT_TRUE(later->hiddenPagesBuilt());
    ASSERT_NE(later->edtMaihoaHour, nullptr);

    // A command given before any paint finds its page complete, and shows it with its inputs.
    auto another = laterWindow();
    click(another->btnBattu, another->btnBattu->rect().center());
    ASSERT_TRUE(another->hiddenPagesBuilt());
    EXPECT_EQ(another->pgSolvane->currentIndex(), 2);
    another->show();
    ASSERT_TRUE(waitUntil([&] { return another->edtBattuHour->isVisible(); }));
    EXPECT_TRUE(another->btnLayQueBattu->isVisible());
}

} // namespace
