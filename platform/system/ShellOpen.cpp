/*
 * Each public call checks its target, then builds a Request and gives it to launch, which passes
 * it to the test handler when one is set and otherwise to the desktop: QDesktopServices for
 * documents and addresses, a detached QProcess for programs.
 */
#include "ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {
ShellOpen::Handler& handler()
{
    static ShellOpen::Handler value;
    return value;
}

bool launch(const ShellOpen::Request& request)
{
    if (handler())
        return handler()(request);
    switch (request.kind) {
    case ShellOpen::Kind::Document:
        return QDesktopServices::openUrl(QUrl::fromLocalFile(request.target));
    case ShellOpen::Kind::Program: {
        QProcess process;
        process.setProgram(request.target);
        // The program starts in the folder that holds it.
        process.setWorkingDirectory(QFileInfo(request.target).absolutePath());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The variable is removed when the mode is not maximized, so a value inherited from this
        // program's environment never reaches the child.
        if (request.mode == ShellOpen::ShowMode::Maximized)
            environment.insert(QStringLiteral("QO_SHOW_MODE"), QStringLiteral("maximized"));
        else
            environment.remove(QStringLiteral("QO_SHOW_MODE"));
        process.setProcessEnvironment(environment);
        return process.startDetached();
    }
    case ShellOpen::Kind::Address:
        // fromUserInput treats text without a scheme as a web address and gives it http.
        return QDesktopServices::openUrl(QUrl::fromUserInput(request.target));
    }
    // Reached only for a kind outside the enumeration.
    return false;
}
}

bool ShellOpen::openDocument(const QString& path, ShowMode mode)
{
    if (!QFileInfo(path).isFile())
        return false;
    return launch({Kind::Document, path, mode});
}

bool ShellOpen::startProgram(const QString& path, ShowMode mode)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isExecutable())
        return false;
    return launch({Kind::Program, path, mode});
}

bool ShellOpen::openAddress(const QString& address, ShowMode mode)
{
    if (address.trimmed().isEmpty())
        return false;
    // The trimmed text is passed on, so surrounding spaces never reach the URL parsing.
    return launch({Kind::Address, address.trimmed(), mode});
}

void ShellOpen::setHandler(Handler value)
{
    handler() = std::move(value);
}
