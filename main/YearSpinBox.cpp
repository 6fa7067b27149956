#include "YearSpinBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

YearSpinBox::YearSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
    // The spin box tells of a new text only with a new value; a typed text that is no year of the
    // range is a change of the input too.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!showsItsValue())
            emit textChanged(text);
    });
}

bool YearSpinBox::showsItsValue() const
{
    return cleanText() == textFromValue(value());
}

QValidator::State YearSpinBox::validate(QString& text, int& pos) const
{
    // Anything may be typed; only a year of the range becomes the value.
    const QValidator::State state = QSpinBox::validate(text, pos);
    return state == QValidator::Acceptable ? state : QValidator::Intermediate;
}

void YearSpinBox::focusOutEvent(QFocusEvent* event)
{
    if (showsItsValue()) {
        QSpinBox::focusOutEvent(event);
        return;
    }
    // The spin box's own handling would put the last value back.
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event);
}

void YearSpinBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !showsItsValue()) {
        event->ignore();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void YearSpinBox::showEvent(QShowEvent* event)
{
    if (showsItsValue())
        QSpinBox::showEvent(event);
    else
        QWidget::showEvent(event);
}

void YearSpinBox::hideEvent(QHideEvent* event)
{
    if (showsItsValue())
        QSpinBox::hideEvent(event);
    else
        QWidget::hideEvent(event);
}
