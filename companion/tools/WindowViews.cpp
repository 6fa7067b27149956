// Draws the program's windows offscreen, as the user guide shows them, into PNG files:
//
//   WindowViews FOLDER
//
// The views use the default style, a fixed day and the Vietnamese names of months and days, with
// settings in a throw-away folder, so they show what a Vietnamese user sees, whoever builds the
// program and when.
#include "Clock.h"
#include "DMInterface.h"
#include "FontSubstitutes.h"
#include "Giothieu.h"
#include "GlobalInterface.h"
#include "MainUnit.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QTemporaryDir settings;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QFile::encodeName(settings.filePath(QString::fromLatin1(variable))));
    // Dates as on a Vietnamese system; the rest of the environment's language is left alone.
    qunsetenv("LC_ALL");
    qputenv("LC_TIME", "vi_VN.UTF-8");
    QApplication application(argc, argv);
    if (application.arguments().size() != 2) {
        std::fprintf(stderr, "usage: WindowViews FOLDER\n");
        return 2;
    }
    const QDir folder(application.arguments().at(1));
    InstallFontSubstitutes();
    application.setApplicationDisplayName(QStringLiteral("QUAVEL ORVEN 2.0"));

    // The first day of the fifth lunar month of 2024, mid-morning; half a minute past, since a
    // two-hourly reading comes only on a whole minute and the window has no book to show it from
    // (a slow run lets the clock tick before the picture is taken).
    Clock::setFixed(QDateTime(QDate(2024, 6, 6), QTime(9, 30, 30)));
    SetInterfaceRegKey(QStringLiteral("SoftWare\\QUAVEL\\ORVEN\\Interface"));
    TInterfaceDM interfaceModule;
    TfrmMain window;
    window.show();
    QCoreApplication::processEvents();

    TfrmGioithieu about(&window);
    const struct { QWidget* view; const char* file; } views[] = {{&window, "view-calendar.png"}, {&about, "view-about.png"}};
    for (const auto& view : views) {
        const QString path = folder.filePath(QString::fromLatin1(view.file));
        if (!view.view->grab().save(path)) {
            std::fprintf(stderr, "WindowViews: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
