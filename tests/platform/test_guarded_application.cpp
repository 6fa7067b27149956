// The catching point: a failing command shows its message and the program goes on.
#include "GuardedApplication.h"
#include "Wait.h"

#include <QMessageBox>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Each case runs its command through guarded. A std::exception shows its what() text. Any other
// thrown value shows one fixed general message. A normal return passes its value through and shows
// no box.
TEST(GuardedApplication, ShowsWhatACommandThrowsAndGoesOn)
{
    const struct
    {
        std::function<bool()> command;
        bool result;
        QString message; // empty: no box
    } cases[] = {
        {[]() -> bool { throw std::invalid_argument("Ngày không hợp lệ"); }, false, QStringLiteral(u"Ngày không hợp lệ")},
        {[]() -> bool { throw 42; }, false, QStringLiteral(u"Đã xảy ra một lỗi không rõ nguyên nhân.")},
        {[] { return true; }, true, QString()},
    };
    for (const auto& c : cases) {
        QString shown;
        // Any QMessageBox that appears has its text recorded and is closed so it cannot hold up
        // the test. When no box appears, shown stays empty.
        const ModalWatch<QMessageBox> watch([&shown](QMessageBox& box) {
            shown = box.text();
            box.close();
        });
        EXPECT_EQ(GuardedApplication::guarded(c.command), c.result);
        // Both sides are converted to std::string so a failure prints readable text.
        EXPECT_EQ(shown.toStdString(), c.message.toStdString());
    }
}

} // namespace
