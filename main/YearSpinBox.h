#pragma once
#include <QSpinBox>

// A year input that keeps what the user typed. A plain spin box puts its last value back, without a
// word, when the text is not a number of its range (a year of 1800, letters, an empty box) as soon
// as it loses the focus, is hidden or takes Enter, and the command that reads it then works on a
// year the user did not ask for. Here such a text stays in the box, value() keeps the last year of
// the range, and showsItsValue() tells the reading command to refuse and say why.
class YearSpinBox : public QSpinBox
{
public:
    explicit YearSpinBox(QWidget* parent = nullptr);

    // Whether the box shows value(), i.e. the text is a year of the range.
    bool showsItsValue() const;

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
