#include "platform/keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <clocale>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
constexpr auto kKeyPace = 8ms;     // between two key events, for a target that is not asked
constexpr auto kEchoKeyPace = 3ms; // the same, for one that answers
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
constexpr auto kStopWait = 800ms;      // longest wait for the typing to stop at the program's end

// Set when the program is asked to end (SIGTERM, SIGINT, SIGHUP): the line being typed
// stops, and the key map is the player's again before the program ends.
std::atomic<bool> g_stop{false};
std::atomic<bool> g_typing{false};
int g_signalPipe[2] = {-1, -1};

void onSignal(int sig)
{
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(sig);
    [[maybe_unused]] const ssize_t n = write(g_signalPipe[1], &byte, 1);
    errno = saved;
}

// Waits for a signal caught by onSignal; then stops the typing, waits (a few seconds at
// most) until the key map is restored, and ends the program as the signal would have.
void watchSignals()
{
    unsigned char sig = 0;
    ssize_t n = 0;
    do
        n = read(g_signalPipe[0], &sig, 1);
    while (n < 0 && errno == EINTR);
    if (n != 1)
        return;
    g_stop = true;
    // The typing, told to stop, gives the map back at once; it is not waited for long.
    const auto deadline = std::chrono::steady_clock::now() + kStopWait;
    while (g_typing && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    std::signal(sig, SIG_DFL);
    kill(getpid(), sig);
}

// SIGTERM, SIGINT and SIGHUP, where they would end the program, first let the typing
// restore the key map.
void catchEndingSignals()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (pipe2(g_signalPipe, O_CLOEXEC) != 0)
            return;
        struct sigaction action{};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
            struct sigaction old{};
            if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_DFL)
                sigaction(sig, &action, nullptr);
        }
        std::thread(watchSignals).detach();
    });
}

// Sleeps until the time, or until the program is asked to end.
void sleepUntil(std::chrono::steady_clock::time_point until)
{
    while (!g_stop && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_until(std::min(until, std::chrono::steady_clock::now() + 5ms));
}
void sleepFor(std::chrono::milliseconds d) { sleepUntil(std::chrono::steady_clock::now() + d); }

// Xlib's default reaction to a protocol error ends the program; a refused key map change
// must not.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// The display gone (the X session has ended): the program ends at once, from whichever
// thread saw it first, without running its exit handlers on the typing thread (which would
// wait for that thread itself).
void displayLost(Display*, void*) { _exit(1); }
// Xlib's own reaction comes first and ends the program itself (exit, on whichever thread
// saw the loss): it is left to each display's handler instead, which is displayLost for
// ours and Xlib's exit for others.
int displayLostNoted(Display*) { return 0; }

KeySym keysymOf(char32_t c)
{
    if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF))
        return c;
    return 0x01000000 | c;
}

// The keys of the main block of the keyboard, by their XKB names: the rows of letters and
// digits, the key left of 1, the backslash key, the extra key left of Z and the space bar.
// Keypad and multimedia keys may give the same characters but not in every program.
bool mainBlockKey(const char (&name)[XkbKeyNameLength])
{
    const std::string n(name, strnlen(name, XkbKeyNameLength));
    if (n.size() == 4 && n[0] == 'A' && (n[1] == 'E' || n[1] == 'D' || n[1] == 'C' || n[1] == 'B') &&
        std::isdigit(static_cast<unsigned char>(n[2])) && std::isdigit(static_cast<unsigned char>(n[3])))
        return true;
    return n == "TLDE" || n == "BKSL" || n == "LSGT" || n == "SPCE";
}

// The window manager's ping (_NET_WM_PING) of the window that takes the keys: a program
// answers it from its event loop, in order with the keys it reads. Pings carry a mark and a
// number of ours, so that the answers to the window manager's own are told apart.
class Echo {
public:
    explicit Echo(Display* d) : m_dpy(d)
    {
        m_protocols = XInternAtom(d, "WM_PROTOCOLS", False);
        m_ping = XInternAtom(d, "_NET_WM_PING", False);
        m_root = DefaultRootWindow(d);
        m_target = target();
        if (m_target != None)
            XSelectInput(d, m_root, SubstructureNotifyMask);
    }
    ~Echo()
    {
        if (m_target != None) {
            XSelectInput(m_dpy, m_root, NoEventMask);
            XSync(m_dpy, True);
        }
    }
    Echo(const Echo&) = delete;
    Echo& operator=(const Echo&) = delete;

    bool available() const { return m_target != None && !m_failed; }
    // The target stopped answering: no more is asked of it in this line.
    void fail() { m_failed = true; }

    // Sends a ping; its number.
    long send()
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

    // Takes in the answers that have come, without waiting.
    void collect()
    {
        while (XPending(m_dpy) > 0) {
            XEvent e;
            XNextEvent(m_dpy, &e);
            if (e.type == ClientMessage && e.xclient.message_type == m_protocols &&
                static_cast<Atom>(e.xclient.data.l[0]) == m_ping && e.xclient.data.l[3] == kMark)
                m_answered = std::max(m_answered, e.xclient.data.l[4]);
        }
    }
    bool answered(long n) const { return m_answered >= n; }

    // Waits until ping n is answered, or the deadline; whether it was.
    bool waitFor(long n, std::chrono::steady_clock::time_point deadline)
    {
        for (;;) {
            collect();
            if (answered(n))
                return true;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || g_stop)
                return false;
            pollfd fd{ConnectionNumber(m_dpy), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(std::min<long long>(left.count(), 20)));
        }
    }

private:
    static constexpr long kMark = 0x42424658;

    // The top-level window of the focus, where it takes the ping; None otherwise.
    Window target()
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

    Display* m_dpy;
    Atom m_protocols = None;
    Atom m_ping = None;
    Window m_root = None;
    Window m_target = None;
    bool m_failed = false;
    long m_sent = 0;
    long m_answered = 0;
};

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
// process of their own (this program started again, see imLinkMain), which answers over a
// socket: the typing waits for it a limited time, watches that the server still owns its
// selection meanwhile, and kills the process when the server has gone or does not answer.
constexpr auto kImOpenWait = 5000ms;  // starting the process and opening the method
constexpr auto kImAnswerWait = 3000ms; // one round trip of a server that is still there
constexpr auto kImOwnerCheck = 50ms;  // how often the server's selection is looked at
constexpr char kImLinkArgument[] = "--xim-link";
constexpr int kImLinkFd = 3;
// The link's messages, a byte each.
constexpr char kImReady = 'R';   // the method and the context are open
constexpr char kImFailed = 'F';  // they could not be opened
constexpr char kImRound = 'r';   // asked: a round trip; answered: done
constexpr char kImGone = 'G';    // the server has gone (the method is destroyed)

// The selection the server XMODIFIERS names ("@im=NAME") holds ("@server=NAME"), where it
// has announced itself on the root window (XIM_SERVERS lists it) and still runs (the
// selection has an owner); None otherwise. Without one, Xlib would open its local input
// method, which no target shares.
Atom imServerSelection(Display* d)
{
    const char* mods = std::getenv("XMODIFIERS");
    if (!mods)
        return None;
    const std::string m(mods);
    const auto at = m.find("@im=");
    if (at == std::string::npos)
        return None;
    const std::string name = m.substr(at + 4, m.find('@', at + 4) - (at + 4));
    if (name.empty() || name == "none")
        return None;
    const Atom servers = XInternAtom(d, "XIM_SERVERS", True);
    const Atom selection = XInternAtom(d, ("@server=" + name).c_str(), True);
    if (servers == None || selection == None)
        return None;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, DefaultRootWindow(d), servers, 0, 1024, False, XA_ATOM, &type, &format, &count,
                           &after, &data) != Success || !data)
        return None;
    bool listed = false;
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && format == 32; ++i)
        listed = listed || atoms[i] == selection;
    XFree(data);
    return listed && XGetSelectionOwner(d, selection) != None ? selection : None;
}

// One message on the link; false where the other end has gone.
bool linkSend(int fd, char c)
{
    for (;;) {
        const ssize_t n = ::send(fd, &c, 1, MSG_NOSIGNAL);
        if (n == 1)
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        return false;
    }
}

class ImLink {
public:
    ImLink() = default;
    ~ImLink() { close(); }
    ImLink(const ImLink&) = delete;
    ImLink& operator=(const ImLink&) = delete;

    // Before a line: a link to the server running now, kept from the line before where it
    // is the same server; none where no server runs or it does not answer in time.
    void update(Display* d)
    {
        const Atom selection = imServerSelection(d);
        const Window owner = selection != None ? XGetSelectionOwner(d, selection) : None;
        if (m_pid > 0 && selection == m_selection && owner == m_owner)
            return;
        close();
        if (owner == None || g_stop)
            return;
        m_selection = selection;
        m_owner = owner;
        if (!start())
            return;
        if (wait(d, kImOpenWait) != kImReady)
            close();
    }

    bool available() const { return m_pid > 0; }

    // Returns once the server has handled every request it was given before this one; false
    // (and the link closed) where it has gone or did not answer in time, or the program is
    // ending.
    bool roundTrip(Display* d)
    {
        if (!available())
            return false;
        if (!send(kImRound) || wait(d, kImAnswerWait) != kImRound) {
            close();
            return false;
        }
        return true;
    }

    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
        m_pid = -1;
        m_selection = None;
        m_owner = None;
    }

private:
    bool start()
    {
        int fds[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
            return false;
        m_fd = fds[0];
        int theirs = fds[1];
        if (theirs == kImLinkFd) { // dup2 onto itself would keep close-on-exec
            theirs = fcntl(fds[1], F_DUPFD_CLOEXEC, 10);
            ::close(fds[1]);
            if (theirs < 0)
                return false;
        }
        std::string self = program_invocation_name;
        std::string flag = kImLinkArgument;
        std::string fd = std::to_string(kImLinkFd);
        std::string parent = std::to_string(getpid());
        char* argv[] = {self.data(), flag.data(), fd.data(), parent.data(), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, theirs, kImLinkFd);
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attr, &none);
        // The program's own handlers are gone in the new program; what it ignores is not.
        sigset_t defaults;
        sigemptyset(&defaults);
        for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGPIPE})
            sigaddset(&defaults, sig);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        pid_t pid = -1;
        const int rc = posix_spawn(&pid, "/proc/self/exe", &actions, &attr, argv, environ);
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&actions);
        ::close(theirs);
        if (rc != 0) {
            close();
            return false;
        }
        m_pid = pid;
        return true;
    }

    bool send(char c) { return linkSend(m_fd, c); }

    // The next message of the link, or 0 where there is none in time, the link is lost,
    // the server has given up its selection, or the program is ending.
    char wait(Display* d, std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        auto nextCheck = std::chrono::steady_clock::now() + kImOwnerCheck;
        for (;;) {
            if (g_stop)
                return 0;
            const auto now = std::chrono::steady_clock::now();
            if (now >= deadline)
                return 0;
            if (now >= nextCheck) {
                if (XGetSelectionOwner(d, m_selection) != m_owner)
                    return 0;
                nextCheck = now + kImOwnerCheck;
            }
            const auto slice = std::min({deadline - now, nextCheck - now, std::chrono::steady_clock::duration(5ms)});
            pollfd fd{m_fd, POLLIN, 0};
            const int ready =
                poll(&fd, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(slice).count()));
            if (ready < 0 && errno != EINTR)
                return 0;
            if (ready <= 0)
                continue;
            char c = 0;
            const ssize_t n = ::recv(m_fd, &c, 1, 0);
            if (n == 1)
                return c == kImGone || c == kImFailed ? 0 : c;
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            return 0; // the process has ended
        }
    }

    pid_t m_pid = -1;
    int m_fd = -1;
    Atom m_selection = None;
    Window m_owner = None;
};

// The other end of the link: the process started by ImLink, with the socket on
// kImLinkFd. Opens the input method and a context of its own, says so, and then makes a
// round trip for each one asked; ends when the link closes or the server goes.
std::atomic<bool> g_imGone{false};
void imDestroyed(XIM, XPointer, XPointer) { g_imGone = true; }
int imIoError(Display*) { _exit(1); }

[[noreturn]] void imLinkMain(int fd, pid_t parent)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The program may have ended before the signal was asked for.
    if (getppid() != parent)
        _exit(1);
    setlocale(LC_ALL, "");
    XSetErrorHandler(ignoreXError);
    XSetIOErrorHandler(imIoError);
    Display* d = XOpenDisplay(nullptr);
    XIM im = nullptr;
    XIC ic = nullptr;
    // Under the modifiers of the environment (XMODIFIERS), as the targets open theirs.
    if (d && XSupportsLocale() && XSetLocaleModifiers("") && imServerSelection(d) != None)
        im = XOpenIM(d, nullptr, nullptr, nullptr);
    if (im) {
        XIMCallback destroyed{nullptr, imDestroyed};
        XSetIMValues(im, XNDestroyCallback, &destroyed, nullptr);
        const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
        for (const XIMStyle style : {XIMPreeditNothing | XIMStatusNothing, XIMPreeditNone | XIMStatusNone}) {
            ic = XCreateIC(im, XNInputStyle, style, XNClientWindow, w, XNFocusWindow, w, nullptr);
            if (ic)
                break;
        }
    }
    if (!ic || g_imGone || !linkSend(fd, kImReady)) {
        linkSend(fd, kImFailed);
        _exit(1);
    }
    for (;;) {
        // The server's own messages to the method are taken in between the round trips; once
        // it has gone, Xlib has freed the method and its context, and they are not touched.
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            XFilterEvent(&e, None);
        }
        if (g_imGone) {
            linkSend(fd, kImGone);
            _exit(0);
        }
        pollfd fds[2] = {{fd, POLLIN, 0}, {ConnectionNumber(d), POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            _exit(1);
        }
        if (!(fds[0].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        char c = 0;
        const ssize_t n = ::recv(fd, &c, 1, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n != 1)
            _exit(0); // the program has closed the link
        if (c != kImRound)
            continue;
        if (char* left = XmbResetIC(ic))
            XFree(left);
        if (g_imGone) {
            linkSend(fd, kImGone);
            _exit(0);
        }
        if (!linkSend(fd, kImRound))
            _exit(0);
    }
}

struct Job {
    std::u32string text;
    bool enter = false;
};

// One typing run on a display connection of its own.
class Typist {
public:
    Typist(Display* d, ImLink& im) : m_dpy(d), m_echo(d), m_im(im) {}

    void type(const Job& job)
    {
        // What a run that could not give the map back left bound is freed first, before
        // the player's map is read.
        const bool freed = freeLeftOver();
        if (!waitForModifiersUp())
            return;
        m_im.update(m_dpy);
        readMap();
        if (freed)
            takeInMapChange();
        // With Caps Lock on, the target would read "hELLO" for "Hello": the lock is
        // released for the typing and put back after it.
        const bool locked = capsLocked();
        if (locked)
            setCapsLock(false);
        for (std::size_t i = 0; i < job.text.size() && !cut(); ++i)
            typeChar(job.text, i);
        if (job.enter && !cut())
            tap(XKeysymToKeycode(m_dpy, XK_Return), false);
        // The lock is the player's again at once; the map is given back last, once the
        // target has read the keys typed under it.
        if (locked)
            setCapsLock(true);
        restoreMap();
    }

private:
    using Clock = std::chrono::steady_clock;
    using Row = std::vector<KeySym>;

    // The line stops where the program is ending, or where the input method server between
    // the keys and the target has gone or stopped answering: the keys it holds are lost, and
    // the map is the player's again at once.
    bool cut() const { return g_stop || m_imLost; }

    bool waitForModifiersUp()
    {
        XModifierKeymap* mods = XGetModifierMapping(m_dpy);
        if (!mods)
            return true;
        // Shift, Lock is left alone, Control, Mod1 (Alt) … Mod5.
        const auto deadline = Clock::now() + kModifierWait;
        bool up = false;
        while (!up && !g_stop && Clock::now() < deadline) {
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
        return up && !g_stop;
    }

    bool capsLocked()
    {
        XkbStateRec state{};
        return XkbGetState(m_dpy, XkbUseCoreKbd, &state) == Success && (state.locked_mods & LockMask) != 0;
    }

    void setCapsLock(bool on)
    {
        XkbLockModifiers(m_dpy, XkbUseCoreKbd, LockMask, on ? LockMask : 0);
        XSync(m_dpy, False);
    }

    // Which key codes belong to the main block; all of them where the server names no keys.
    std::vector<bool> mainBlock()
    {
        std::vector<bool> main(256, true);
        XkbDescPtr desc = XkbGetMap(m_dpy, 0, XkbUseCoreKbd);
        if (!desc)
            return main;
        if (XkbGetNames(m_dpy, XkbKeyNamesMask, desc) == Success && desc->names && desc->names->keys) {
            for (int kc = desc->min_key_code; kc <= desc->max_key_code; ++kc)
                main[static_cast<std::size_t>(kc)] = mainBlockKey(desc->names->keys[kc].name);
        }
        XkbFreeKeyboard(desc, 0, True);
        return main;
    }

    void readMap()
    {
        XDisplayKeycodes(m_dpy, &m_min, &m_max);
        int count = m_max - m_min + 1;
        KeySym* syms = XGetKeyboardMapping(m_dpy, static_cast<KeyCode>(m_min), count, &m_perCode);
        m_direct.clear();
        m_spares.clear();
        m_viaIm = m_im.available() && m_echo.available();
        m_bound.clear();
        m_rows.clear();
        if (!syms)
            return;
        const std::vector<bool> main = mainBlock();
        for (int i = 0; i < count; ++i) {
            const KeySym* row = syms + i * m_perCode;
            const auto kc = static_cast<KeyCode>(m_min + i);
            bool empty = true;
            for (int l = 0; l < m_perCode; ++l) {
                if (row[l] != NoSymbol)
                    empty = false;
                // Only main keys, and their first two levels, reached with nothing or with Shift
                // (through an input method, the first level only).
                if (main[kc] && l < (m_viaIm ? 1 : 2) && row[l] != NoSymbol &&
                    (!m_direct.count(row[l]) || (l == 0 && m_direct[row[l]].shift)))
                    m_direct[row[l]] = {kc, l == 1};
            }
            if (empty && m_spares.size() < kSpareCodes)
                m_spares.push_back(kc);
        }
        XFree(syms);
        m_shift = XKeysymToKeycode(m_dpy, XK_Shift_L);
        m_half = 0;
        m_lastBoundTap.assign(2, Clock::time_point{});
        m_binds.assign(2, 0);
    }

    // The codes of one half of the spare codes (half 1 is empty with a single spare code).
    std::vector<KeyCode> half(std::size_t h) const
    {
        const std::size_t split = (m_spares.size() + 1) / 2;
        return h == 0 ? std::vector<KeyCode>(m_spares.begin(), m_spares.begin() + static_cast<long>(split))
                      : std::vector<KeyCode>(m_spares.begin() + static_cast<long>(split), m_spares.end());
    }

    void typeChar(const std::u32string& text, std::size_t i)
    {
        const KeySym sym = keysymOf(text[i]);
        if (const auto direct = m_direct.find(sym); direct != m_direct.end()) {
            tap(direct->second.code, direct->second.shift);
            return;
        }
        auto bound = m_bound.find(sym);
        if (bound == m_bound.end()) {
            if (m_spares.empty())
                return; // a keyboard without a free key cannot type it
            bindFrom(text, i);
            bound = m_bound.find(sym);
            if (bound == m_bound.end())
                return;
        }
        tap(bound->second.code, bound->second.shift);
        m_lastBoundTap[halfOf(bound->second.code)] = Clock::now();
    }

    // The half of the spare codes a code belongs to.
    std::size_t halfOf(KeyCode code) const
    {
        const auto at = static_cast<std::size_t>(std::find(m_spares.begin(), m_spares.end(), code) - m_spares.begin());
        return at < (m_spares.size() + 1) / 2 ? 0 : 1;
    }

    // Binds spare codes to the characters from position i on that the keyboard lacks, as
    // many different ones as the codes hold: all of them for a target that answers, which
    // tells when it has handled the keys typed on them; otherwise the next half of them.
    void bindFrom(const std::u32string& text, std::size_t i)
    {
        std::size_t h = m_half;
        std::vector<KeyCode> codes = m_echo.available() ? (h == 0 ? m_spares : std::vector<KeyCode>{}) : half(h);
        if (codes.empty()) {
            h = 0;
            codes = m_echo.available() ? m_spares : half(0);
        }
        m_half = 1 - h;
        // Characters a code takes: two (without and with Shift), but one through an input
        // method, where no Shift is pressed.
        const std::size_t per = m_perCode > 1 && !m_viaIm ? 2 : 1;
        std::vector<KeySym> syms;
        for (std::size_t j = i; j < text.size() && syms.size() < per * codes.size(); ++j) {
            const KeySym s = keysymOf(text[j]);
            if (!m_direct.count(s) && std::find(syms.begin(), syms.end(), s) == syms.end())
                syms.push_back(s);
        }
        // The keys last typed on these codes are read under their binding first.
        const auto wait = m_binds[h]++ == 1 ? kFirstReadWait : kReadWait;
        if (!handled()) {
            for (KeyCode code : codes)
                sleepUntil(m_lastBoundTap[halfOf(code)] + wait);
            imRoundTrips();
        }
        if (cut())
            return;
        std::erase_if(m_bound, [&codes](const auto& b) {
            return std::find(codes.begin(), codes.end(), b.second.code) != codes.end();
        });
        std::map<KeyCode, Row> changed;
        for (std::size_t k = 0; k < codes.size() && per * k < syms.size(); ++k) {
            Row row(static_cast<std::size_t>(m_perCode), NoSymbol);
            row[0] = syms[per * k];
            const bool two = per == 2 && 2 * k + 1 < syms.size();
            // A character alone on a code stands on both levels: a letter alone would be
            // read as the pair of its two cases, and typed in the small one.
            if (m_perCode > 1)
                row[1] = two ? syms[2 * k + 1] : syms[per * k];
            if (m_rows[codes[k]] != row)
                changed[codes[k]] = row;
            m_bound[syms[per * k]] = {codes[k], false};
            if (two)
                m_bound[syms[2 * k + 1]] = {codes[k], true};
        }
        if (!changed.empty()) {
            // The note on the display comes first: a run ended before the map is given back
            // leaves it for the next run to free what it names.
            std::map<KeyCode, Row> noted = m_rows;
            noteBound(noted, changed);
            writeRows(changed);
            for (const auto& [code, row] : changed)
                m_rows[code] = row;
        }
        XSync(m_dpy, False);
        takeInMapChange();
    }

    // After a change of the map, before the keys that follow it: the target reads the change
    // before them, but one that is not asked may take it in late. Through an input method,
    // the server and the target both take in the change before the next key is typed.
    void takeInMapChange()
    {
        if (!m_echo.available())
            sleepFor(kBindSettle);
        else if (m_im.available())
            handled(true);
    }

    // Whether the target has handled every key typed so far, under the binding it was typed
    // with: a ping sent now is answered once its event loop has read the keys, and another,
    // sent after that answer, once it has come back to its events after handling them (a
    // third leaves a margin). Where an input method server stands between, the keys the
    // target has read are still with the server: after the first answer the server is asked
    // round, and the pings that follow are answered once the target has handled what the
    // server handed back. False for a target that does not answer (in time). Asks even
    // with no key typed since when forced (after a change of the key map).
    bool handled(bool force = false)
    {
        if (!m_echo.available())
            return false;
        if (m_keys == m_handled && !force)
            return true;
        const auto deadline = Clock::now() + kEchoWait;
        // Through the server, its round trips follow the first pings, and the target's last
        // two rounds follow the last of them.
        const int imRounds = m_im.available() ? kImRounds : 0;
        const int rounds = imRounds > 0 ? imRounds + kEchoRounds - 1 : kEchoRounds;
        for (int round = 0; round < rounds; ++round) {
            if (!m_echo.waitFor(m_echo.send(), deadline)) {
                m_echo.fail();
                return false;
            }
            if (round < imRounds && !imRoundTrip())
                return false;
        }
        m_handled = m_keys;
        return true;
    }

    // For a target that is not asked: what an input method server may still hold of its
    // keys is handed back before the map changes.
    void imRoundTrips()
    {
        for (int round = 0; round < kImRounds && m_im.available() && !cut(); ++round)
            imRoundTrip();
    }

    // One round trip of the server; where it has gone or stopped answering, the line stops.
    bool imRoundTrip()
    {
        if (m_im.roundTrip(m_dpy))
            return true;
        m_imLost = true;
        return false;
    }

    void tap(KeyCode kc, bool shift)
    {
        if (kc == 0)
            return;
        // (Through an input method no character asks for Shift: see readMap and bindFrom.)
        shift = shift && m_shift;
        if (shift)
            XTestFakeKeyEvent(m_dpy, m_shift, True, CurrentTime);
        XTestFakeKeyEvent(m_dpy, kc, True, CurrentTime);
        XTestFakeKeyEvent(m_dpy, kc, False, CurrentTime);
        if (shift)
            XTestFakeKeyEvent(m_dpy, m_shift, False, CurrentTime);
        XSync(m_dpy, False);
        ++m_keys;
        // Through an input method, which hands back one key a round, each key has come back
        // to the target before the next is typed.
        if (m_viaIm && m_echo.available()) {
            handled();
            return;
        }
        sleepFor(m_echo.available() ? kEchoKeyPace : kKeyPace);
        // The target is kept from falling behind: Wine, once it has handled some two
        // hundred messages without running out of them, reads its events (and answers a
        // ping) between any two messages, and an answer no longer tells that the keys
        // before it were handled.
        if (m_echo.available() && m_keys - m_handled >= kEchoBatch)
            handled();
    }

    // The spare codes that were bound are freed again, once their last keys were read.
    void restoreMap()
    {
        if (m_rows.empty())
            return;
        // A line cut by the program's end, or by the loss of the input method server, gives
        // the map back at once: what the target still has to read of it is lost with the rest
        // of the line.
        if (!cut() && !handled()) {
            for (std::size_t h = 0; h < 2; ++h)
                sleepUntil(m_lastBoundTap[h] + kLineEndWait);
            imRoundTrips();
        }
        std::map<KeyCode, Row> freed;
        for (const auto& r : m_rows)
            freed[r.first] = Row(static_cast<std::size_t>(m_perCode), NoSymbol);
        writeRows(freed);
        XDeleteProperty(m_dpy, DefaultRootWindow(m_dpy), noteAtom());
        XSync(m_dpy, False);
        m_rows.clear();
    }

    // The rows given (a character, or two, on the first two levels; nothing, to free a
    // code), in one change of the map over the codes from the lowest of them to the highest:
    // a target takes in one notice of it rather than one a code. The change is made through
    // XKB, the codes between written back exactly as the server holds them: written through
    // the core protocol, keys of more levels or groups than a core row shows (the keypad's
    // among them) would be changed.
    void writeRows(const std::map<KeyCode, Row>& rows)
    {
        if (rows.empty())
            return;
        XkbDescPtr xkb = XkbGetMap(m_dpy, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
        bool done = false;
        if (xkb && xkb->map && rows.begin()->first >= xkb->min_key_code &&
            rows.rbegin()->first <= xkb->max_key_code) {
            XkbMapChangesRec changes{};
            bool ok = true;
            for (const auto& [code, row] : rows) {
                const KeySym first = row.empty() ? NoSymbol : row[0];
                if (first == NoSymbol) {
                    ok = ok && XkbChangeTypesOfKey(xkb, code, 0, XkbGroup1Mask, nullptr, &changes) == Success;
                    continue;
                }
                // Both levels hold a character: a letter alone would otherwise be read as the
                // pair of its two cases.
                int types[XkbNumKbdGroups] = {XkbTwoLevelIndex, XkbTwoLevelIndex, XkbTwoLevelIndex,
                                              XkbTwoLevelIndex};
                KeySym* syms = nullptr;
                ok = ok && XkbChangeTypesOfKey(xkb, code, 1, XkbGroup1Mask, types, &changes) == Success &&
                     (syms = XkbResizeKeySyms(xkb, code, 2)) != nullptr;
                if (!ok)
                    break;
                syms[0] = first;
                syms[1] = row.size() > 1 && row[1] != NoSymbol ? row[1] : first;
            }
            if (ok) {
                changes.changed = static_cast<unsigned short>(changes.changed | XkbKeySymsMask);
                changes.first_key_sym = rows.begin()->first;
                changes.num_key_syms = static_cast<unsigned char>(rows.rbegin()->first - rows.begin()->first + 1);
                done = XkbChangeMap(m_dpy, xkb, &changes);
            }
        }
        if (xkb)
            XkbFreeKeyboard(xkb, 0, True);
        if (done)
            return;
        // Without XKB: a code at a time, through the core protocol.
        for (const auto& [code, row] : rows) {
            Row r(static_cast<std::size_t>(std::max(m_perCode, 1)), NoSymbol);
            std::copy_n(row.begin(), std::min(row.size(), r.size()), r.begin());
            XChangeKeyboardMapping(m_dpy, code, static_cast<int>(r.size()), r.data(), 1);
        }
    }

    // What is bound is noted on the display's root window while it is (each code's row as it
    // is, and as it is about to be): the note ends with the X session it belongs to.
    Atom noteAtom() { return XInternAtom(m_dpy, "_BAIBAO_HOTKEY_BOUND", False); }

    void noteBound(const std::map<KeyCode, Row>& now, const std::map<KeyCode, Row>& next)
    {
        std::vector<long> note;
        for (const auto* rows : {&now, &next}) {
            for (const auto& [code, row] : *rows) {
                note.push_back(code);
                note.push_back(static_cast<long>(row.size()));
                for (KeySym sym : row)
                    note.push_back(static_cast<long>(sym));
            }
        }
        XChangeProperty(m_dpy, DefaultRootWindow(m_dpy), noteAtom(), XA_INTEGER, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(note.data()), static_cast<int>(note.size()));
    }

    // Frees the codes an earlier run noted as bound and left so (a run killed in the middle
    // of a line); a code bound otherwise since, by the player or another program, is left as
    // it is. Whether any was freed.
    bool freeLeftOver()
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const Window root = DefaultRootWindow(m_dpy);
        if (XGetWindowProperty(m_dpy, root, noteAtom(), 0, 1 << 16, False, XA_INTEGER, &type, &format, &count,
                               &after, &data) != Success || !data) {
            return false;
        }
        std::map<KeyCode, std::vector<Row>> noted;
        if (type == XA_INTEGER && format == 32) {
            const auto* v = reinterpret_cast<const long*>(data);
            for (unsigned long i = 0; i + 2 <= count;) {
                const long code = v[i];
                const long n = v[i + 1];
                if (code < 8 || code > 255 || n < 1 || n > 64 || static_cast<unsigned long>(n) > count - i - 2)
                    break;
                noted[static_cast<KeyCode>(code)].emplace_back(v + i + 2, v + i + 2 + n);
                i += 2 + static_cast<unsigned long>(n);
            }
        }
        XFree(data);
        int min = 0, max = 0;
        XDisplayKeycodes(m_dpy, &min, &max);
        std::map<KeyCode, Row> freed;
        for (const auto& [code, rows] : noted) {
            if (code < min || code > max)
                continue;
            int per = 0;
            KeySym* now = XGetKeyboardMapping(m_dpy, code, 1, &per);
            if (!now)
                continue;
            const Row current(now, now + std::max(per, 0));
            XFree(now);
            // The row as noted, on the two levels a binding uses (the server shows a row of
            // one group on the columns of the others as well).
            const auto same = [&current](const Row& r) {
                for (std::size_t l = 0; l < 2; ++l) {
                    const KeySym want = l < r.size() && r[l] != NoSymbol ? r[l] : (r.empty() ? NoSymbol : r[0]);
                    if ((l < current.size() ? current[l] : NoSymbol) != want)
                        return false;
                }
                return true;
            };
            const bool empty = std::all_of(current.begin(), current.end(), [](KeySym s) { return s == NoSymbol; });
            if (!empty && std::any_of(rows.begin(), rows.end(), same))
                freed[code] = Row(current.size(), NoSymbol);
        }
        writeRows(freed);
        XDeleteProperty(m_dpy, root, noteAtom());
        XSync(m_dpy, False);
        return !freed.empty();
    }

    struct Direct {
        KeyCode code;
        bool shift;
    };
    struct Bound {
        KeyCode code;
        bool shift;
    };
    Display* m_dpy;
    Echo m_echo;
    ImLink& m_im;
    bool m_imLost = false; // the server went away, or stopped answering, in this line
    bool m_viaIm = false; // the target's keys go through an input method server, which is asked
    int m_min = 8;
    int m_max = 255;
    int m_perCode = 1;
    KeyCode m_shift = 0;
    std::map<KeySym, Direct> m_direct;
    std::vector<KeyCode> m_spares;             // the lowest spare codes, ascending
    std::size_t m_half = 0;                    // the half of them to bind next
    std::map<KeySym, Bound> m_bound;           // what the bound codes type now
    std::map<KeyCode, std::vector<KeySym>> m_rows; // the codes bound in this line, as bound
    std::vector<Clock::time_point> m_lastBoundTap; // per half
    std::vector<int> m_binds;                      // per half, how often it was bound
    std::size_t m_keys = 0;                        // key taps in this line
    std::size_t m_handled = 0;                     // of them, known handled by the target
};

class X11Keyboard : public Keyboard {
public:
    X11Keyboard()
    {
        XSetErrorHandler(ignoreXError);
        XSetIOErrorHandler(displayLostNoted);
        m_poll = XOpenDisplay(nullptr);
        if (!m_poll)
            return;
        int event = 0, error = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(m_poll, &event, &error, &major, &minor)) {
            XCloseDisplay(m_poll);
            m_poll = nullptr;
            return;
        }
        XSetIOErrorExitHandler(m_poll, displayLost, nullptr);
        m_f12 = XKeysymToKeycode(m_poll, XK_F12);
        catchEndingSignals();
    }

    ~X11Keyboard() override
    {
        stop();
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        if (m_worker.joinable())
            m_worker.join();
        if (m_poll)
            XCloseDisplay(m_poll);
    }

    bool available() const override { return m_poll != nullptr; }

    bool f12Down() override
    {
        if (!m_poll || m_f12 == 0)
            return false;
        char keys[32];
        XQueryKeymap(m_poll, keys);
        return (keys[m_f12 / 8] & (1 << (m_f12 % 8))) != 0;
    }

    void stop() override
    {
        g_stop = true;
        std::lock_guard lock(m_mutex);
        m_jobs.clear();
    }

    void type(std::vector<std::u32string> pieces, bool enter) override
    {
        if (!m_poll || g_stop)
            return;
        Job job;
        for (const std::u32string& p : pieces)
            job.text += p;
        job.enter = enter;
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
            if (!m_worker.joinable())
                m_worker = std::thread([this] { run(); });
        }
        m_wake.notify_all();
    }

private:
    void run()
    {
        Display* d = XOpenDisplay(DisplayString(m_poll));
        if (d)
            XSetIOErrorExitHandler(d, displayLost, nullptr);
        ImLink im;
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
                if (m_quit)
                    break;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            g_typing = true;
            if (d && !g_stop)
                Typist(d, im).type(job);
            g_typing = false;
        }
        if (d)
            XCloseDisplay(d);
    }

    Display* m_poll = nullptr;
    KeyCode m_f12 = 0;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_quit = false;
    std::thread m_worker;
};

} // namespace

std::unique_ptr<Keyboard> makeX11Keyboard() { return std::make_unique<X11Keyboard>(); }

void runInputMethodLinkIfAsked(int argc, char* argv[])
{
    if (argc != 4 || std::strcmp(argv[1], kImLinkArgument) != 0)
        return;
    char* end = nullptr;
    errno = 0;
    const long fd = std::strtol(argv[2], &end, 10);
    const bool fdRead = errno == 0 && end != argv[2] && *end == '\0' && fd >= 0 && fd <= 1024;
    const long parent = std::strtol(argv[3], &end, 10);
    const bool parentRead = errno == 0 && end != argv[3] && *end == '\0' && parent > 1;
    struct stat st{};
    if (!fdRead || !parentRead || fstat(static_cast<int>(fd), &st) != 0 || !S_ISSOCK(st.st_mode)) {
        std::fprintf(stderr, "%s: %s is given to the program by itself, with a socket\n", argv[0], kImLinkArgument);
        std::exit(2);
    }
    imLinkMain(static_cast<int>(fd), static_cast<pid_t>(parent));
}

} // namespace platform
