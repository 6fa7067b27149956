/*
 * Installs a Qt message handler for the object's lifetime: messages that are not fatal go to the
 * handler that was there before, and a fatal one prints the Vietnamese line and ends the process.
 */
#include "ScreenlessStart.h"

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        previousHandler(type, context, text);
        return;
    }
    std::fputs(ScreenlessStartMessage::text(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    // _Exit ends the process at once with status 1 and runs no exit handlers, so control never
    // returns to Qt for its abort.
    std::_Exit(1);
}

} // namespace

ScreenlessStartMessage::ScreenlessStartMessage()
{
    previousHandler = qInstallMessageHandler(onMessage);
}

ScreenlessStartMessage::~ScreenlessStartMessage()
{
    qInstallMessageHandler(previousHandler);
}

const char* ScreenlessStartMessage::text()
{
    return "Không mở được cửa sổ của chương trình: không kết nối được với màn hình.";
}
