// The pages out of sight at start (Mai Hoa, birth chart, dice) are whole from the window's
// creation: styled as the rest of the window, and ready for a command that comes before any paint.
#include "MainWindowFixture.h"

#include "GraphicButton.h"
#include "RandomSource.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QImage>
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

using HiddenPagesTest = MainWindowTest;

TEST_F(HiddenPagesTest, AreStyledAsTheWindowIs)
{
    // Two windows alike but for their style, with the same dice faces: the default style, whose
    // groups are tinted, and one whose groups look as unstyled ones do, so a page left unstyled
    // shows.
    const int styleBefore = ActiveStyleIndex;
    RandomSource::seed(7);
    const auto tinted = std::make_unique<TfrmMain>();
    ActiveStyleIndex = 4;
    RandomSource::seed(7);
    const auto untinted = std::make_unique<TfrmMain>();
    ActiveStyleIndex = styleBefore;
    for (int page : {1, 2, 3}) {
        SCOPED_TRACE(page);
        QWidget* built = tinted->pgSolvane->widget(page);
        const QMap<QString, QString> signature = pageSignature(built);
        EXPECT_GT(signature.size(), 5);
        const QImage picture = built->grab().toImage();
        EXPECT_NE(picture, untinted->pgSolvane->widget(page)->grab().toImage());
        // Styling the whole window again changes nothing.
        ApplyInterfaceStyle(tinted.get());
        EXPECT_EQ(pageSignature(built), signature);
        EXPECT_EQ(built->grab().toImage(), picture);
    }
}

TEST_F(HiddenPagesTest, ACommandBeforeAnyPaintShowsItsPageWhole)
{
    auto unpainted = std::make_unique<TfrmMain>();
    click(unpainted->btnBattu, unpainted->btnBattu->rect().center());
    EXPECT_EQ(unpainted->pgSolvane->currentIndex(), 2);
    unpainted->show();
    ASSERT_TRUE(waitUntil([&] { return unpainted->edtBattuHour->isVisible(); }));
    EXPECT_TRUE(unpainted->btnLayQueBattu->isVisible());
    EXPECT_EQ(unpainted->edtBattuYear->value(), startMoment().date().year());
}

} // namespace
