#pragma once
// Vietnamese stacks a second mark over the hat or the breve of a capital (Ấ, Ệ, Ỗ, Ặ …), and with
// many fonts those marks reach above the font's ascent. Text boxes sized by the font's height
// alone cut them off; these give the room they need.
#include <QFontMetrics>

// Height from the baseline to the top of the highest stacked capital, at least the ascent.
int StackedMarkAscent(const QFontMetrics& metrics);
// One line with room for the stacked marks: StackedMarkAscent plus the descent.
int StackedMarkLineHeight(const QFontMetrics& metrics);
// The height of a box in which one line is centred vertically (as labels draw it) and its stacked
// marks stay inside.
int StackedMarkBoxHeight(const QFontMetrics& metrics);
