#include "Wait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

bool waitUntil(const std::function<bool()>& done, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

namespace {

std::vector<std::function<void()>>& testEndChecks()
{
    static std::vector<std::function<void()>> checks;
    return checks;
}

// Runs the checks of the test that has just ended. Listeners hear of a test's end before gtest
// closes its result, so what they report still counts against it.
class TestEndChecks : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (const auto& check : std::exchange(testEndChecks(), {}))
            check();
    }
};

} // namespace

void atTestEnd(std::function<void()> check)
{
    static const bool listening = [] {
        ::testing::UnitTest::GetInstance()->listeners().Append(new TestEndChecks);
        return true;
    }();
    Q_UNUSED(listening);
    testEndChecks().push_back(std::move(check));
}

namespace wait_detail {

ModalShowFilter::ModalShowFilter(std::function<bool(QWidget*)> take) : m_take(std::move(take))
{
    QCoreApplication::instance()->installEventFilter(this);
}

ModalShowFilter::~ModalShowFilter()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ModalShowFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Hide) {
        m_handed.removeAll(window);
    } else if (event->type() == QEvent::Show && !m_handed.contains(window)) {
        // The window is shown before its event loop starts: hand it over from inside that loop.
        QTimer::singleShot(0, this, [this, shown = QPointer<QWidget>(window)] {
            if (shown)
                offer(shown);
        });
    }
    return false;
}

void ModalShowFilter::offer(QWidget* window)
{
    if (window != QApplication::activeModalWidget() || m_handed.contains(window))
        return;
    m_handed.append(window);
    if (!m_take(window))
        m_handed.removeAll(window);
}

void expectModal(const char* what, std::function<bool(QWidget*)> take)
{
    auto taken = std::make_shared<bool>(false);
    auto watch = std::make_shared<ModalShowFilter>([taken, take = std::move(take)](QWidget* window) {
        return !*taken && (*taken = take(window));
    });
    // The watch lives until the test ends: the check owns it.
    atTestEnd([what, watch, taken] {
        if (!*taken)
            ADD_FAILURE() << "no " << what << " window came up";
    });
}

} // namespace wait_detail
