// Draws the program's windows offscreen, as the user guide shows them, into PNG files:
//
//   WindowViews FOLDER BOOK
//
// The views use the default style, a fixed day and the Vietnamese names of months and days, with
// settings in a throw-away folder, so they show what a Vietnamese user sees, whoever builds the
// program and when.
#include "Clock.h"
#include "DMInterface.h"
#include "FontSubstitutes.h"
#include "Giothieu.h"
#include "GlobalInterface.h"
#include "HoiQUAVEL.h"
#include "MainUnit.h"
#include "RandomSource.h"
#include "ThongtinDichly.h"
#include "frmDMIChing.h"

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
    if (application.arguments().size() != 3) {
        std::fprintf(stderr, "usage: WindowViews FOLDER BOOK\n");
        return 2;
    }
    const QDir folder(application.arguments().at(1));
    // The readings come from a copy of the built book, so the build never attaches its own file.
    const QString bookFolder = settings.filePath(QStringLiteral("book"));
    if (!QDir().mkpath(bookFolder)
        || !QFile::copy(application.arguments().at(2), bookFolder + QStringLiteral("/KINHDICH.GDB"))) {
        std::fprintf(stderr, "WindowViews: cannot copy %s\n", qPrintable(application.arguments().at(2)));
        return 1;
    }
    InstallFontSubstitutes();
    application.setApplicationDisplayName(QStringLiteral("QUAVEL ORVEN 2.0"));

    // The first day of the fifth lunar month of 2024, mid-morning; half a minute past, since a
    // two-hourly reading comes only on a whole minute and must not open over the views (a slow
    // run lets the clock tick before the pictures are taken).
    Clock::setFixed(QDateTime(QDate(2024, 6, 6), QTime(9, 30, 30)));
    SetInterfaceRegKey(QStringLiteral("SoftWare\\QUAVEL\\ORVEN\\Interface"));
    TInterfaceDM interfaceModule;
    TIchingDM book(nullptr, bookFolder);
    if (!book.ConnectionDB->isConnected()) {
        std::fprintf(stderr, "WindowViews: cannot open the book copied from %s\n", qPrintable(application.arguments().at(2)));
        return 1;
    }
    TfrmMain window;
    window.show();
    QCoreApplication::processEvents();

    TfrmGioithieu about(&window);
    // The same casts every build: the asking window draws from the generator as it stands, the
    // two-hourly reading seeds it before each draw.
    RandomSource::seed(42);
    TfrmHoiQUAVEL asking(&window);
    asking.CastRandomQue();
    asking.ShowQueDang();
    asking.ShowQueSe();
    RandomSource::setTestSeed(7);
    TfrmThongtinDichly reading(&window);
    reading.CastRandomTip();
    reading.ShowTipQueSe();
    const struct { QWidget* view; const char* file; } views[] = {
        {&window, "view-calendar.png"}, {&about, "view-about.png"}, {&asking, "view-asking.png"}, {&reading, "view-reading.png"}};
    for (const auto& view : views) {
        view.view->show(); // laid out as on the screen: the memos wrap their lines
        QCoreApplication::processEvents();
        const QString path = folder.filePath(QString::fromLatin1(view.file));
        if (!view.view->grab().save(path)) {
            std::fprintf(stderr, "WindowViews: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
