#pragma once
// One line typed into the window with the focus, on a display connection of the typing's
// own, paced so that the target reads each key under the binding it was typed with.

#include "platform/x11_key_map.h"
#include "platform/x11_stop.h"
#include "platform/x11_target_ping.h"
#include "platform/x11_xim_link.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace platform {

class Typist {
public:
    Typist(Display* d, const RunMark& run, XimLink& im, const TypingStop& stop);

    // Types every character of the text as itself, then Enter where asked; the key map is the
    // player's again afterwards.
    void type(const std::u32string& text, bool enter);

private:
    using Clock = std::chrono::steady_clock;

    bool cut() const;
    bool waitForModifiersUp();
    bool capsLocked();
    void setCapsLock(bool on);
    void prepareLine();
    std::vector<KeyCode> half(std::size_t h) const;
    std::size_t halfOf(KeyCode code) const;
    void typeChar(const std::u32string& text, std::size_t i);
    void bindFrom(const std::u32string& text, std::size_t i);
    void takeInMapChange();
    bool handled(bool force = false);
    void imRoundTrips();
    bool imRoundTrip();
    void tap(KeyCode kc, bool shift);
    void restoreMap();

    Display* m_dpy;
    const TypingStop& m_stop;
    TargetPing m_ping;
    XimLink& m_im;
    KeyMap m_map;
    bool m_imLost = false; // the server went away, or stopped answering, in this line
    bool m_viaIm = false;  // the target's keys go through an input method server, which is asked
    KeyCode m_shift = 0;
    std::size_t m_half = 0;                        // the half of the spare codes to bind next
    std::map<KeySym, KeyStroke> m_bound;           // what the bound codes type now
    std::vector<Clock::time_point> m_lastBoundTap; // per half
    std::vector<int> m_binds;                      // per half, how often it was bound
    std::size_t m_keys = 0;                        // key taps in this line
    std::size_t m_handled = 0;                     // of them, known handled by the target
};

} // namespace platform
