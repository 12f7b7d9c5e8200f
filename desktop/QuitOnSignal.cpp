// QuitOnSignal: the self-pipe between the signal handler and the event loop.
#include "desktop/QuitOnSignal.h"

#include <QCoreApplication>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace desktop {

namespace {

// The handler can reach nothing but a global; only the one live QuitOnSignal sets it.
volatile std::sig_atomic_t gWriteEnd = -1;

extern "C" void OnSignal(int signalNumber) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Non-blocking: if the socket is full, quitting is already on its way.
    [[maybe_unused]] const ssize_t n = ::write(gWriteEnd, &byte, 1);
    errno = savedErrno;
}

}  // namespace

QuitOnSignal::QuitOnSignal(std::initializer_list<int> signalNumbers) {
    if (gWriteEnd != -1) throw std::logic_error("QuitOnSignal: one at a time");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds_) != 0) {
        std::fprintf(stderr, "SIGTERM and SIGINT will end the game without saving: no socket pair (%s)\n", std::strerror(errno));
        fds_[0] = fds_[1] = -1;
        return;
    }
    gWriteEnd = fds_[0];
    notifier_ = std::make_unique<QSocketNotifier>(fds_[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Deliver(); });

    struct sigaction handler {};
    handler.sa_handler = OnSignal;
    sigemptyset(&handler.sa_mask);
    handler.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int number : signalNumbers) {
        struct sigaction old {};
        if (::sigaction(number, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        if (::sigaction(number, &handler, &old) == 0) previous_.emplace_back(number, old);
    }
}

QuitOnSignal::~QuitOnSignal() {
    for (const auto& [number, old] : previous_) ::sigaction(number, &old, nullptr);
    if (fds_[0] < 0) return;
    gWriteEnd = -1;
    notifier_.reset();
    ::close(fds_[0]);
    ::close(fds_[1]);
}

void QuitOnSignal::Deliver() {
    unsigned char byte = 0;
    int last = 0;
    while (::read(fds_[1], &byte, 1) == 1) last = byte;
    if (last == 0) return;
    if (action_) action_(last);
    else QCoreApplication::quit();
}

}  // namespace desktop
