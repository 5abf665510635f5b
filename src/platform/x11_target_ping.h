#pragma once
// The window manager's ping (_NET_WM_PING) of the window that takes the keys: a program
// answers it from its event loop, in order with the keys it reads, which tells when the
// target has read the keys typed before the ping.

#include "platform/x11_stop.h"

#include <X11/Xlib.h>

#include <chrono>
#include <functional>

namespace platform {

class TargetPing {
public:
    TargetPing(Display* d, const TypingStop& stop);
    ~TargetPing();
    TargetPing(const TargetPing&) = delete;
    TargetPing& operator=(const TargetPing&) = delete;

    // Whether the window with the focus takes pings, and has answered them so far.
    bool available() const { return m_target != None && !m_failed; }
    // The target stopped answering: no more is asked of it in this line.
    void fail() { m_failed = true; }

    // Sends a ping; its number.
    long send();
    // Waits until ping n is answered, or the deadline, or the stop, or until goingOn (asked
    // every few milliseconds) says false; whether it was answered.
    bool waitFor(long n, std::chrono::steady_clock::time_point deadline, const std::function<bool()>& goingOn);

private:
    // Takes in the answers that have come, without waiting.
    void collect();
    Window findTarget();

    Display* m_dpy;
    const TypingStop& m_stop;
    Atom m_protocols = None;
    Atom m_ping = None;
    Window m_root = None;
    Window m_target = None;
    bool m_failed = false;
    long m_sent = 0;
    long m_answered = 0;
};

} // namespace platform
