#pragma once
// Waiting for the program itself, not only for the X server: a window test acts once the
// program has handled what it waits for (the window manager's frame known, the window
// placed, the event loop idle). What the X server shows can run ahead of the program, which
// reads the news of it from its event queue only later, and may then still react to it.

#include "support/outer_rect.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QtTest>

#include <cstdint>
#include <functional>

namespace test {

namespace detail {

// Sees, among the events the program reads from the X server, the marks it left on the
// root window.
class Marks : public QAbstractNativeEventFilter {
public:
    static Marks& instance()
    {
        static Marks* marks = [] {
            auto* m = new Marks; // as long as the application
            qGuiApp->installNativeEventFilter(m);
            return m;
        }();
        return *marks;
    }

    // Leaves a new mark; its number.
    std::uint32_t leave(xcb_connection_t* c)
    {
        if (m_atom == XCB_ATOM_NONE) {
            static const char name[] = "_BAIBAO_TEST_MARK";
            auto r = reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, false, sizeof name - 1, name), nullptr));
            m_atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        const std::uint32_t n = ++m_left;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, rootWindow(c), m_atom, XCB_ATOM_CARDINAL, 32, 1, &n);
        xcb_flush(c);
        return n;
    }
    std::uint32_t seen() const { return m_seen; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || m_atom == XCB_ATOM_NONE)
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7F) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(e)->atom == m_atom)
            ++m_seen;
        return false;
    }

private:
    xcb_atom_t m_atom = XCB_ATOM_NONE;
    std::uint32_t m_left = 0;
    std::uint32_t m_seen = 0;
};

inline void sendPosted()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

} // namespace detail

// Lets the program handle everything the X server has told it up to now, and what that
// brings about within the program: a mark is left on the root window, and once the program
// has read it (the X server sends its events in order, so it has read every event before
// it), the events it posted to itself meanwhile are handled too. False when the mark did
// not come back in time.
inline bool handled(int timeoutMs = 10000)
{
    detail::sendPosted();
    xcb_connection_t* c = onX11() ? x11Connection() : nullptr;
    if (!c)
        return true;
    detail::Marks& marks = detail::Marks::instance();
    const std::uint32_t mark = marks.leave(c);
    const bool back = QTest::qWaitFor([&] { return marks.seen() >= mark; }, timeoutMs);
    detail::sendPosted();
    return back;
}

// Waits until `condition` holds once the program has handled all that led to it, and still
// holds after that (the program's own reaction to what it read may have changed it).
inline bool waitHandled(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (QTest::qWaitFor(condition, int(qMax<qint64>(0, deadline.remainingTime())))) {
        if (handled() && condition())
            return true;
        if (deadline.hasExpired())
            return false;
    }
    return false;
}

// Qt has the window's client area where the X server has it (to the nearest of its own
// pixels, which are coarser on a scaled desktop): it has asked for no move that is still
// to be carried out, and has read the news of every move.
inline bool qtAgrees(const QWidget* w)
{
    if (!onX11())
        return true;
    const qreal scale = desktopScale();
    const QPoint qt = w->geometry().topLeft();
    const QPoint x = clientRect(w).topLeft();
    const int slack = scale == 1 ? 0 : 1;
    return qAbs(qRound(qt.x() * scale) - x.x()) <= slack && qAbs(qRound(qt.y() * scale) - x.y()) <= slack;
}

// The window's outer rectangle once it is up with its frame (under a window manager, which
// draws it a moment after the window is mapped) and stands still: the program has handled
// everything up to a moment where it stands as it stood before, where Qt has it too
// (whatever placing the program did in reaction has been carried out). An empty rectangle when it never stood
// still.
inline QRect settled(QWidget* w, int timeoutMs = 10000)
{
    if (!QTest::qWaitForWindowExposed(w, timeoutMs))
        return {};
    if (hasWindowManager() && !waitHandled([w] { return framed(w); }, timeoutMs))
        return {};
    QRect before = outerRect(w);
    const bool still = QTest::qWaitFor(
        [&] {
            handled();
            const QRect now = outerRect(w);
            const bool same = now == before && qtAgrees(w);
            before = now;
            return same;
        },
        timeoutMs);
    return still ? before : QRect();
}

} // namespace test
