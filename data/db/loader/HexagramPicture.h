#pragma once
// The picture stored with each hexagram: its six lines, yang whole and yin broken, line 1 at the
// bottom, with the name underneath, encoded in one of the four picture kinds.
#include "BookContent.h"

#include <QByteArray>
#include <QString>

class HexagramPicture
{
public:
    static constexpr int Width = 100;
    static constexpr int Height = 140;

    // The kind the build stores hexagram `number` in; the four kinds take turns so that every
    // kind is present in the database.
    static QString kindFor(int number);
    // The picture of `row` encoded as kind `kind`; throws BookContentError when encoding fails.
    static QByteArray encode(const HexagramRow& row, const QString& kind);
};
