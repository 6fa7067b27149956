#pragma once
// The program's one source of "now". Everything that shows or computes from the present moment asks
// here, so tests can fix the moment and get repeatable results.
#include <QDateTime>

class Clock
{
public:
    static QDateTime now();
    static QDate today() { return now().date(); }

    // From now on `now()` returns this moment; an invalid moment returns to the system clock.
    static void setFixed(const QDateTime& moment);
    static void reset() { setFixed(QDateTime()); }
};
