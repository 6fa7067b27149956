// Renders the main window's vector pictures into bitmaps when the program is built, so that the
// window opens without loading Qt's SVG support, parsing the pictures and drawing each of them at
// start-up (and its window icon at every size the window manager takes).
//
//   RenderPictures OUTPUT_FOLDER PICTURE.svg:WIDTHxHEIGHT:NAME.png ...
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: RenderPictures OUTPUT_FOLDER PICTURE.svg:WIDTHxHEIGHT:NAME.png ...\n");
        return 2;
    }
    const QDir output(arguments.at(1));
    static const QRegularExpression job(QStringLiteral("^(.+\\.svg):(\\d+)x(\\d+):([^/]+\\.png)$"));
    for (const QString& argument : arguments.mid(2)) {
        const QRegularExpressionMatch match = job.match(argument);
        if (!match.hasMatch()) {
            std::fprintf(stderr, "RenderPictures: cannot read the job %s\n", qPrintable(argument));
            return 2;
        }
        // Qt's SVG image reader draws the picture at the asked size, on a transparent ground.
        QImageReader picture(match.captured(1), "svg");
        picture.setScaledSize(QSize(match.captured(2).toInt(), match.captured(3).toInt()));
        const QImage image = picture.read();
        if (image.isNull()) {
            std::fprintf(stderr, "RenderPictures: %s: %s\n", qPrintable(match.captured(1)),
                         qPrintable(picture.errorString()));
            return 1;
        }
        const QString target = output.filePath(match.captured(4));
        if (!image.save(target, "PNG")) {
            std::fprintf(stderr, "RenderPictures: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
