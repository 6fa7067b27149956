/*
 * Each measure builds on StackedMarkAscent, so a font whose marks stay within its ascent gets back
 * its plain ascent and, for the box, its own height.
 */
#include "StackedMarks.h"

#include <QString>
#include <algorithm>

int StackedMarkAscent(const QFontMetrics& metrics)
{
    static const QString capitals = QStringLiteral(u"ẤẦẨẪẬẮẰẲẴẶẾỀỂỄỆỐỒỔỖỘỚỜỞỠỢỨỪỬỮỰ");
    return std::max(metrics.ascent(), -metrics.tightBoundingRect(capitals).top() + 1);
}

int StackedMarkLineHeight(const QFontMetrics& metrics)
{
    return StackedMarkAscent(metrics) + metrics.descent();
}

int StackedMarkBoxHeight(const QFontMetrics& metrics)
{
    // The extra ascent counts twice because a centred line grows equally above and below: 3 pixels
    // over the ascent with a height of 20 gives 26.
    return metrics.height() + 2 * (StackedMarkAscent(metrics) - metrics.ascent());
}
