#pragma once
// The maker's addresses: the web page (no scheme, as the logo's double click hands it on) and the
// mail address. Here rather than beside the main window, so the reading windows reach them too.
#include <QString>

inline const QString MakerWebPage = QStringLiteral("www.velmoria.example");
inline const QString MakerMailAddress = QStringLiteral("lienhe@velmoria.example");
