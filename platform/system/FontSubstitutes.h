#pragma once
// The windows ask for the classic Windows fonts (Tahoma, MS Sans Serif, Arial, Times New Roman).
// They are mapped to installed fonts with Vietnamese glyphs: DejaVu Sans for the first two, and
// the metric-compatible Liberation Sans and Serif for the others.
void InstallFontSubstitutes();
