// QuitOnSignal: SIGTERM and SIGINT end the run the way closing the window does, so a
// logout, a `kill` or Ctrl+C in a terminal still saves and releases the data folder.
#pragma once

#include <QSocketNotifier>

#include <csignal>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace desktop {

// The handler only writes the signal's number into a socket pair; the event loop reads it
// and runs the action there, where anything may be called. One at a time per process.
class QuitOnSignal {
public:
    // A signal that was ignored when the program started (nohup, a background job) stays
    // ignored. After the first of them, the next one has its default effect, so a quit that
    // hangs can still be ended.
    explicit QuitOnSignal(std::initializer_list<int> signalNumbers = {SIGTERM, SIGINT});
    ~QuitOnSignal();  // puts the handlers back as they were
    QuitOnSignal(const QuitOnSignal&) = delete;
    QuitOnSignal& operator=(const QuitOnSignal&) = delete;

    // What a signal does, given its number; until set, QCoreApplication::quit().
    void SetAction(std::function<void(int signalNumber)> action) { action_ = std::move(action); }

private:
    void Deliver();

    int fds_[2] = {-1, -1};  // [0]: written by the handler, [1]: read by the notifier
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void(int)> action_;
    std::vector<std::pair<int, struct sigaction>> previous_;
};

}  // namespace desktop
