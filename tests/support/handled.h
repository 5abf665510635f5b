#pragma once
// Waiting for the program itself, not only for the X server: a window test acts once the
// program has handled what it waits for (the window manager's frame known, the window
// placed, the event loop idle). What the X server shows can run ahead of the program, which
// reads the news of it from its event queue only later, and may then still react to it.

#include "support/outer_rect.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <cstring>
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

    // Asks the window manager for the frame of a window of ours it does not manage, which
    // it answers by setting the frame on that window; its number. None (0) where the window
    // manager does not answer such questions.
    std::uint32_t askWindowManager(xcb_connection_t* c)
    {
        if (m_frameAtom == XCB_ATOM_NONE) {
            m_requestAtom = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
            m_frameAtom = atom(c, "_NET_FRAME_EXTENTS");
            m_answers = supported(c, m_requestAtom);
            if (m_answers) {
                m_probe = xcb_generate_id(c);
                const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_create_window(c, XCB_COPY_FROM_PARENT, m_probe, rootWindow(c), 0, 0, 1, 1, 0,
                                  XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
            }
        }
        if (!m_answers)
            return 0;
        xcb_client_message_event_t ask{};
        ask.response_type = XCB_CLIENT_MESSAGE;
        ask.format = 32;
        ask.window = m_probe;
        ask.type = m_requestAtom;
        xcb_send_event(c, false, rootWindow(c),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ask));
        xcb_flush(c);
        return ++m_asked;
    }
    std::uint32_t answered() const { return m_answered; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if (m_atom != XCB_ATOM_NONE && p->atom == m_atom)
            ++m_seen;
        if (m_probe != 0 && p->window == m_probe && p->atom == m_frameAtom)
            ++m_answered;
        return false;
    }

private:
    static xcb_atom_t atom(xcb_connection_t* c, const char* name)
    {
        auto r = reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, false, std::uint16_t(std::strlen(name)), name), nullptr));
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    // Whether the window manager names the atom among what it supports.
    static bool supported(xcb_connection_t* c, xcb_atom_t what)
    {
        auto prop = reply(xcb_get_property_reply(
            c, xcb_get_property(c, false, rootWindow(c), atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr));
        if (!prop || prop->format != 32)
            return false;
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(prop.get()));
        const int n = xcb_get_property_value_length(prop.get()) / 4;
        return std::find(atoms, atoms + n, what) != atoms + n;
    }

    xcb_atom_t m_requestAtom = XCB_ATOM_NONE;
    xcb_atom_t m_frameAtom = XCB_ATOM_NONE;
    bool m_answers = false;
    xcb_window_t m_probe = 0;
    std::uint32_t m_asked = 0;
    std::uint32_t m_answered = 0;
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

// Lets the window manager carry out what it has been asked up to now (such as a move the
// program asked for while it handled its events): it reads its events in order, so once it
// has answered a question asked after them, it has handled them. True at once without a
// window manager, or with one that answers no such question.
inline bool windowManagerHandled(int timeoutMs = 10000)
{
    xcb_connection_t* c = onX11() && hasWindowManager() ? x11Connection() : nullptr;
    if (!c)
        return true;
    detail::Marks& marks = detail::Marks::instance();
    const std::uint32_t asked = marks.askWindowManager(c);
    return asked == 0 || QTest::qWaitFor([&] { return marks.answered() >= asked; }, timeoutMs);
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
            // What the program asked of the window manager meanwhile is carried out, and
            // the program has read the news of it.
            windowManagerHandled();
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
