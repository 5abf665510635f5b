#include "platform/x11_typist.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <thread>

namespace platform {

namespace {

using namespace std::chrono_literals;

// Characters the keyboard lacks are typed on a few spare key codes bound for them, two to a
// code (without and with Shift). Only the lowest spare codes are used: Wine gives a
// Windows key only to the first few key codes whose symbol it cannot name, in the order of
// the codes, and drops the presses of the others. A target reads a key under the map of
// the moment it handles the key (under Wine, well after it took the key in), so a code is
// bound anew only once the target has handled the keys typed on it.
//
// When the target answers the window manager's ping (Wine's windows, Qt's and GTK's do),
// that moment is known: the typing asks, and binds all the codes anew at once. Otherwise
// the codes are bound in two halves taken in turn, a half a while after its last key.
constexpr std::size_t kSpareCodes = 4;
constexpr int kEchoRounds = 3;
// Through an input method server: rounds of a ping and the server's round trip before them.
constexpr int kImRounds = 2;
constexpr std::size_t kEchoBatch = 10; // keys a target that answers may have pending
constexpr auto kKeyPace = 8ms;         // between two key events, for a target that is not asked
constexpr auto kEchoKeyPace = 3ms;     // the same, for one that answers
// For a target that is not asked: after a key on a bound code, before the code is bound
// anew; longer the first time, while the target may still be slow to take in the first
// characters of the line.
constexpr auto kFirstReadWait = 500ms;
constexpr auto kReadWait = 200ms;
// After the line's last key on a bound code, before the map is the player's again: a
// target slowed by a busy machine is given a long while.
constexpr auto kLineEndWait = 1500ms;
// The longest wait for a target's answers: past it, the target is taken as not answering
// for the rest of the line.
constexpr auto kEchoWait = 3000ms;
// For a target that is not asked: after binding codes, before their first key (Wine may
// take in the change of the map after a key that follows it).
constexpr auto kBindSettle = 40ms;
constexpr auto kModifierWait = 3000ms; // longest wait for held modifiers to go

KeySym keysymOf(char32_t c)
{
    if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF))
        return c;
    return 0x01000000 | c;
}

} // namespace

Typist::Typist(Display* d, const RunMark& run, XimLink& im, const TypingStop& stop)
    : m_dpy(d), m_stop(stop), m_ping(d, stop), m_im(im), m_map(d, run)
{
}

void Typist::type(const std::u32string& text, bool enter)
{
    // What a run that could not give the map back left bound is freed first, before the
    // player's map is read.
    const bool freed = m_map.freeLeftOver();
    if (!waitForModifiersUp())
        return;
    m_im.update(m_dpy);
    prepareLine();
    if (freed)
        takeInMapChange();
    // With Caps Lock on, the target would read "hELLO" for "Hello": the lock is released for
    // the typing and put back after it.
    const bool locked = capsLocked();
    if (locked)
        setCapsLock(false);
    for (std::size_t i = 0; i < text.size() && !cut(); ++i)
        typeChar(text, i);
    if (enter)
        tap(XKeysymToKeycode(m_dpy, XK_Return), false);
    // The lock is the player's again at once; the map is given back last, once the target has
    // read the keys typed under it.
    if (locked)
        setCapsLock(true);
    restoreMap();
}

// The line stops where the program is ending, or where the input method server between the
// keys and the target has gone or stopped answering: the keys it holds are lost, and the map
// is the player's again at once.
bool Typist::cut() const { return m_stop.requested() || m_imLost; }

bool Typist::waitForModifiersUp()
{
    XModifierKeymap* mods = XGetModifierMapping(m_dpy);
    if (!mods)
        return true;
    // Shift, Lock is left alone, Control, Mod1 (Alt) … Mod5.
    const auto deadline = Clock::now() + kModifierWait;
    bool up = false;
    while (!up && !m_stop.requested() && Clock::now() < deadline) {
        char keys[32];
        XQueryKeymap(m_dpy, keys);
        up = true;
        for (int m = 0; m < 8 && up; ++m) {
            if (m == LockMapIndex)
                continue;
            for (int k = 0; k < mods->max_keypermod; ++k) {
                const KeyCode kc = mods->modifiermap[m * mods->max_keypermod + k];
                if (kc != 0 && (keys[kc / 8] & (1 << (kc % 8)))) {
                    up = false;
                    break;
                }
            }
        }
        if (!up)
            std::this_thread::sleep_for(20ms);
    }
    XFreeModifiermap(mods);
    return up && !m_stop.requested();
}

bool Typist::capsLocked()
{
    XkbStateRec state{};
    return XkbGetState(m_dpy, XkbUseCoreKbd, &state) == Success && (state.locked_mods & LockMask) != 0;
}

void Typist::setCapsLock(bool on)
{
    XkbLockModifiers(m_dpy, XkbUseCoreKbd, LockMask, on ? LockMask : 0);
    XSync(m_dpy, False);
}

// The player's map, read before the line: through an input method no character asks for
// Shift (the server may hand Shift back out of order with the keys around it).
void Typist::prepareLine()
{
    m_viaIm = m_im.available() && m_ping.available();
    m_map.read(m_viaIm, kSpareCodes);
    m_bound.clear();
    m_shift = XKeysymToKeycode(m_dpy, XK_Shift_L);
    m_half = 0;
    m_lastBoundTap.assign(2, Clock::time_point{});
    m_binds.assign(2, 0);
}

// The codes of one half of the spare codes (half 1 is empty with a single spare code).
std::vector<KeyCode> Typist::half(std::size_t h) const
{
    const std::vector<KeyCode>& spares = m_map.spares();
    const std::size_t split = (spares.size() + 1) / 2;
    return h == 0 ? std::vector<KeyCode>(spares.begin(), spares.begin() + static_cast<long>(split))
                  : std::vector<KeyCode>(spares.begin() + static_cast<long>(split), spares.end());
}

// The half of the spare codes a code belongs to.
std::size_t Typist::halfOf(KeyCode code) const
{
    const std::vector<KeyCode>& spares = m_map.spares();
    const auto at = static_cast<std::size_t>(std::find(spares.begin(), spares.end(), code) - spares.begin());
    return at < (spares.size() + 1) / 2 ? 0 : 1;
}

void Typist::typeChar(const std::u32string& text, std::size_t i)
{
    const KeySym sym = keysymOf(text[i]);
    if (const auto direct = m_map.direct().find(sym); direct != m_map.direct().end()) {
        tap(direct->second.code, direct->second.shift);
        return;
    }
    auto bound = m_bound.find(sym);
    if (bound == m_bound.end()) {
        if (m_map.spares().empty())
            return; // a keyboard without a free key cannot type it
        bindFrom(text, i);
        bound = m_bound.find(sym);
        if (bound == m_bound.end())
            return; // the server refused the binding
    }
    tap(bound->second.code, bound->second.shift);
    m_lastBoundTap[halfOf(bound->second.code)] = Clock::now();
}

// Binds spare codes to the characters from position i on that the keyboard lacks, as many
// different ones as the codes hold: all of them for a target that answers, which tells when
// it has handled the keys typed on them; otherwise the next half of them.
void Typist::bindFrom(const std::u32string& text, std::size_t i)
{
    std::size_t h = m_half;
    std::vector<KeyCode> codes = m_ping.available() ? (h == 0 ? m_map.spares() : std::vector<KeyCode>{}) : half(h);
    if (codes.empty()) {
        h = 0;
        codes = m_ping.available() ? m_map.spares() : half(0);
    }
    m_half = 1 - h;
    // Characters a code takes: two (without and with Shift), but one through an input method,
    // where no Shift is pressed.
    const std::size_t per = m_map.perCode() > 1 && !m_viaIm ? 2 : 1;
    std::vector<KeySym> syms;
    for (std::size_t j = i; j < text.size() && syms.size() < per * codes.size(); ++j) {
        const KeySym s = keysymOf(text[j]);
        if (!m_map.direct().count(s) && std::find(syms.begin(), syms.end(), s) == syms.end())
            syms.push_back(s);
    }
    // The keys last typed on these codes are read under their binding first.
    const auto wait = m_binds[h]++ == 1 ? kFirstReadWait : kReadWait;
    if (!handled()) {
        for (KeyCode code : codes)
            m_stop.sleepUntil(m_lastBoundTap[halfOf(code)] + wait);
        imRoundTrips();
    }
    if (cut())
        return;
    std::erase_if(m_bound, [&codes](const auto& b) {
        return std::find(codes.begin(), codes.end(), b.second.code) != codes.end();
    });
    // A character alone on a code stands on both levels: a letter alone would be read as the
    // pair of its two cases, and typed in the small one.
    std::map<KeyCode, BoundRow> rows;
    for (std::size_t k = 0; k < codes.size() && per * k < syms.size(); ++k) {
        const bool two = per == 2 && 2 * k + 1 < syms.size();
        rows[codes[k]] = {static_cast<std::uint32_t>(syms[per * k]),
                          static_cast<std::uint32_t>(two ? syms[2 * k + 1] : syms[per * k])};
    }
    std::map<KeyCode, BoundRow> changed;
    for (const auto& [code, row] : rows) {
        const BoundRow* now = m_map.boundRow(code);
        if (!now || *now != row)
            changed[code] = row;
    }
    m_map.bind(changed);
    for (const auto& [code, row] : rows) {
        const BoundRow* now = m_map.boundRow(code);
        if (!now || *now != row)
            continue; // refused: its characters are not typed
        m_bound[row[0]] = {code, false};
        if (row[1] != row[0])
            m_bound[row[1]] = {code, true};
    }
    XSync(m_dpy, False);
    takeInMapChange();
}

// After a change of the map, before the keys that follow it: the target reads the change
// before them, but one that is not asked may take it in late. Through an input method, the
// server and the target both take in the change before the next key is typed.
void Typist::takeInMapChange()
{
    if (!m_ping.available())
        m_stop.sleepFor(kBindSettle);
    else if (m_im.available())
        handled(true);
}

// Whether the target has handled every key typed so far, under the binding it was typed
// with: a ping sent now is answered once its event loop has read the keys, and another,
// sent after that answer, once it has come back to its events after handling them (a third
// leaves a margin). Where an input method server stands between, the keys the target has
// read are still with the server: after the first answer the server is asked round, and the
// pings that follow are answered once the target has handled what the server handed back.
// False for a target that does not answer (in time). Asks even with no key typed since when
// forced (after a change of the key map).
bool Typist::handled(bool force)
{
    if (!m_ping.available())
        return false;
    if (m_keys == m_handled && !force)
        return true;
    const auto deadline = Clock::now() + kEchoWait;
    // Through the server, its round trips follow the first pings, and the target's last two
    // rounds follow the last of them.
    const int imRounds = m_im.available() ? kImRounds : 0;
    const int rounds = imRounds > 0 ? imRounds + kEchoRounds - 1 : kEchoRounds;
    // A target that waits on a server that has gone is not waited out: the keys it handed the
    // server are lost with it, and the line stops (the server is looked at every 50 ms).
    auto nextLook = Clock::now() + 50ms;
    bool there = true;
    const auto serverThere = [this, imRounds, &nextLook, &there] {
        if (imRounds == 0 || Clock::now() < nextLook)
            return there;
        nextLook = Clock::now() + 50ms;
        return there = m_im.serverThere(m_dpy);
    };
    for (int round = 0; round < rounds; ++round) {
        if (!m_ping.waitFor(m_ping.send(), deadline, serverThere)) {
            if (!there) {
                m_im.close();
                m_imLost = true;
            } else
                m_ping.fail();
            return false;
        }
        if (round < imRounds && !imRoundTrip())
            return false;
    }
    m_handled = m_keys;
    return true;
}

// For a target that is not asked: what an input method server may still hold of its keys is
// handed back before the map changes.
void Typist::imRoundTrips()
{
    for (int round = 0; round < kImRounds && m_im.available() && !cut(); ++round)
        imRoundTrip();
}

// One round trip of the server; where it has gone or stopped answering, the line stops.
bool Typist::imRoundTrip()
{
    if (m_im.roundTrip(m_dpy))
        return true;
    m_imLost = true;
    return false;
}

void Typist::tap(KeyCode kc, bool shift)
{
    // No key follows the stop (a key pressed is released all the same).
    if (kc == 0 || cut())
        return;
    // (Through an input method no character asks for Shift: see prepareLine and bindFrom.)
    shift = shift && m_shift;
    if (shift)
        XTestFakeKeyEvent(m_dpy, m_shift, True, CurrentTime);
    XTestFakeKeyEvent(m_dpy, kc, True, CurrentTime);
    XTestFakeKeyEvent(m_dpy, kc, False, CurrentTime);
    if (shift)
        XTestFakeKeyEvent(m_dpy, m_shift, False, CurrentTime);
    XSync(m_dpy, False);
    ++m_keys;
    // Through an input method, which hands back one key a round, each key has come back to
    // the target before the next is typed.
    if (m_viaIm && m_ping.available()) {
        handled();
        return;
    }
    m_stop.sleepFor(m_ping.available() ? kEchoKeyPace : kKeyPace);
    // The target is kept from falling behind: Wine, once it has handled some two hundred
    // messages without running out of them, reads its events (and answers a ping) between
    // any two messages, and an answer no longer tells that the keys before it were handled.
    if (m_ping.available() && m_keys - m_handled >= kEchoBatch)
        handled();
}

// The spare codes that were bound are freed again, once their last keys were read.
void Typist::restoreMap()
{
    if (!m_map.anyBound())
        return;
    // A line cut by the program's end, or by the loss of the input method server, gives the
    // map back at once: what the target still has to read of it is lost with the rest of the
    // line.
    if (!cut() && !handled()) {
        for (std::size_t h = 0; h < 2; ++h)
            m_stop.sleepUntil(m_lastBoundTap[h] + kLineEndWait);
        imRoundTrips();
    }
    m_map.restore();
    XSync(m_dpy, False);
}

} // namespace platform
