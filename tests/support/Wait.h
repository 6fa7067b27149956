#pragma once
// Waiting in tests: for a condition, and for the modal windows a command opens.
//
// A modal window runs an event loop of its own, so the test cannot act on it after the command
// returns: it says beforehand what to do with the window, and is handed the window once it is up.
//
//     whenShown<TfrmNhapThongTin>([](TfrmNhapThongTin& w) { w.btnDongY->click(); });
//     frmMain->acNhapThongTin->trigger();
#include <QPointer>
#include <QWidget>

#include <functional>

// Runs the event loop until `done` holds or `milliseconds` pass; whether it holds.
bool waitUntil(const std::function<bool()>& done, int milliseconds = 5000);

// Runs `check` once the current test has ended (its fixture gone), then forgets it. Failures it
// reports count against that test.
void atTestEnd(std::function<void()> check);

namespace wait_detail {

// Hands each modal window that comes up to `take` once the window is up, that is, once its event
// loop runs; `take` says whether the window was one it wanted.
class ModalShowFilter : public QObject
{
public:
    explicit ModalShowFilter(std::function<bool(QWidget*)> take);
    ~ModalShowFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void offer(QWidget* window);

    std::function<bool(QWidget*)> m_take;
    QList<QPointer<QWidget>> m_handed; // shown and handed, not hidden since
};

// Keeps `take` until it has taken one window; a test that ends before then fails, naming `what`.
void expectModal(const char* what, std::function<bool(QWidget*)> take);

} // namespace wait_detail

// The next modal `Window` that comes up is handed to `act`, which answers or closes it. A test
// that ends before such a window came fails.
template <typename Window>
void whenShown(std::function<void(Window&)> act)
{
    wait_detail::expectModal(Window::staticMetaObject.className(), [act = std::move(act)](QWidget* shown) {
        auto* window = qobject_cast<Window*>(shown);
        if (!window)
            return false;
        act(*window);
        return true;
    });
}

// While it lives, every modal `Window` that comes up is handed to `act`, which answers or closes
// it; `seen` counts them.
template <typename Window>
class ModalWatch
{
public:
    explicit ModalWatch(std::function<void(Window&)> act)
        : m_filter([this, act = std::move(act)](QWidget* shown) {
              auto* window = qobject_cast<Window*>(shown);
              if (!window)
                  return false;
              ++seen;
              act(*window);
              return true;
          })
    {
    }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    int seen = 0;

private:
    wait_detail::ModalShowFilter m_filter;
};
