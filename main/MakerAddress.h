#pragma once
// The maker's web page, opened by a double click on the logo (the about document names it too).
#include <QString>

inline const QString MakerWebPage = QStringLiteral("www.velmoria.example");
