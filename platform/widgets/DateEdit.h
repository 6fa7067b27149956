#pragma once
// A date editor with a calendar drop-down whose text is written from its date in the short date
// format of the program's language, Vietnamese (dd/MM/yyyy), whatever the system's settings: a
// system in another language would put its own words ("1 Jan 2010") into a Vietnamese window.
#include <QDateEdit>

class DateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    // Writes the text again from the date, in the short date format; the date stays.
    void refreshText();
};
