#include "platform/x11_target_ping.h"

#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>

namespace platform {

namespace {

// Pings carry a mark and a number of ours, so that the answers to the window manager's own
// pings are told apart.
constexpr long kMark = 0x42424658;

} // namespace

TargetPing::TargetPing(Display* d, const TypingStop& stop) : m_dpy(d), m_stop(stop)
{
    m_protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    m_ping = XInternAtom(d, "_NET_WM_PING", False);
    m_root = DefaultRootWindow(d);
    m_target = findTarget();
    if (m_target != None)
        XSelectInput(d, m_root, SubstructureNotifyMask);
}

TargetPing::~TargetPing()
{
    if (m_target != None) {
        XSelectInput(m_dpy, m_root, NoEventMask);
        XSync(m_dpy, True);
    }
}

long TargetPing::send()
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = m_target;
    e.xclient.message_type = m_protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(m_ping);
    e.xclient.data.l[1] = CurrentTime;
    e.xclient.data.l[2] = static_cast<long>(m_target);
    e.xclient.data.l[3] = kMark;
    e.xclient.data.l[4] = ++m_sent;
    XSendEvent(m_dpy, m_target, False, NoEventMask, &e);
    XFlush(m_dpy);
    return m_sent;
}

void TargetPing::collect()
{
    while (XPending(m_dpy) > 0) {
        XEvent e;
        XNextEvent(m_dpy, &e);
        if (e.type == ClientMessage && e.xclient.message_type == m_protocols &&
            static_cast<Atom>(e.xclient.data.l[0]) == m_ping && e.xclient.data.l[3] == kMark)
            m_answered = std::max(m_answered, e.xclient.data.l[4]);
    }
}

bool TargetPing::waitFor(long n, std::chrono::steady_clock::time_point deadline,
                         const std::function<bool()>& goingOn)
{
    for (;;) {
        collect();
        if (m_answered >= n)
            return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || m_stop.requested() || !goingOn())
            return false;
        pollfd fd{ConnectionNumber(m_dpy), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(std::min<long long>(left.count(), 20)));
    }
}

// The top-level window of the focus, where it takes the ping; None otherwise.
Window TargetPing::findTarget()
{
    Window focus = None;
    int revert = 0;
    XGetInputFocus(m_dpy, &focus, &revert);
    for (Window w = focus; w != None && w != PointerRoot && w != m_root;) {
        Atom* protocols = nullptr;
        int count = 0;
        if (XGetWMProtocols(m_dpy, w, &protocols, &count)) {
            const bool ping = std::find(protocols, protocols + count, m_ping) != protocols + count;
            XFree(protocols);
            return ping ? w : None;
        }
        Window root = None, parent = None;
        Window* children = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(m_dpy, w, &root, &parent, &children, &n))
            break;
        if (children)
            XFree(children);
        w = parent;
    }
    return None;
}

} // namespace platform
