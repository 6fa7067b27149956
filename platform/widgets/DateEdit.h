#pragma once
// A date editor with a calendar drop-down whose text is written from its date in the short date
// format of the system's locale settings.
#include <QDateEdit>

class DateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    // Writes the text again from the date, in the system's short date format; the date stays.
    void refreshText();
};
