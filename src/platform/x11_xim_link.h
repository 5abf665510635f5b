#pragma once
// The input method server that the session's programs connect to through XIM (the one
// XMODIFIERS names, where it is running on the display). A program connected to it hands
// it each key it reads and handles the key only when the server hands it back; it reads
// the key's code under the key map of that later moment, and the modifiers under the
// state of its own keys then, which the server may hand back out of order. An input
// context of our own on the same server is reset between the pings to the target: the
// server answers it once it has read what the target handed it before, and the target
// then reads what the server handed back before the next ping. Taken twice (fcitx5's and
// ibus's servers may hold a key through one more turn of their own), with the target's
// pings, this tells when a key has come back and been handled.
//
// Xlib's input method calls wait without end for a server that has gone or stopped, and
// free the method behind the caller's back when it goes. They are therefore made in a
// process of their own (this program started again: runInputMethodLinkIfAsked), which
// answers over a socket: the typing waits for it a limited time, watches that the server
// still owns its selection meanwhile, and kills the process when the server has gone or
// does not answer.

#include "platform/x11_stop.h"

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>

namespace platform {

class XimLink {
public:
    explicit XimLink(const TypingStop& stop) : m_stop(stop) {}
    ~XimLink() { close(); }
    XimLink(const XimLink&) = delete;
    XimLink& operator=(const XimLink&) = delete;

    // Before a line: a link to the server running now, kept from the line before where it
    // is the same server and the link still runs; none where no server runs, or it does
    // not answer in time (a server that never answered is not waited on again until
    // another owns its selection).
    void update(Display* d);

    bool available() const { return m_pid > 0; }
    // Whether the server of the link still owns its selection (false without a link).
    bool serverThere(Display* d) const;

    // Returns once the server has handled every request it was given before this one; false
    // (and the link closed) where it has gone or did not answer in time, or the typing is
    // stopped.
    bool roundTrip(Display* d);

    void close();

private:
    enum class Ended { Message, TimedOut, Lost };
    struct Answer {
        char message = 0;
        Ended ended = Ended::Lost;
    };

    bool start();
    // Whether the process still runs and has said nothing unasked (it says only that the
    // server has gone).
    bool alive();
    Answer wait(Display* d, std::chrono::milliseconds limit);

    const TypingStop& m_stop;
    pid_t m_pid = -1;
    int m_fd = -1;
    Atom m_selection = None;
    Window m_owner = None;
    // The server that owned its selection but did not answer the opening in time.
    Atom m_unansweredSelection = None;
    Window m_unansweredOwner = None;
};

} // namespace platform
