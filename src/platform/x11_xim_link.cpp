#include "platform/x11_xim_link.h"

#include "platform/keyboard.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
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
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

namespace {

using namespace std::chrono_literals;

constexpr auto kImOpenWait = 5000ms;   // starting the process and opening the method
constexpr auto kImAnswerWait = 3000ms; // one round trip of a server that is still there
constexpr auto kImOwnerCheck = 50ms;   // how often the server's selection is looked at
constexpr char kLinkArgument[] = "--xim-link";
constexpr int kLinkFd = 3; // the socket, in the link process
// The link's messages, a byte each.
constexpr char kImReady = 'R';  // the method and the context are open
constexpr char kImFailed = 'F'; // they could not be opened
constexpr char kImRound = 'r';  // asked: a round trip; answered: done
constexpr char kImGone = 'G';   // the server has gone (the method is destroyed)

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
                           &after, &data) != Success ||
        !data)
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

} // namespace

void XimLink::update(Display* d)
{
    const Atom selection = imServerSelection(d);
    const Window owner = selection != None ? XGetSelectionOwner(d, selection) : None;
    if (m_pid > 0 && selection == m_selection && owner == m_owner && alive())
        return;
    close();
    if (owner == None || m_stop.requested())
        return;
    if (selection == m_unansweredSelection && owner == m_unansweredOwner)
        return;
    m_selection = selection;
    m_owner = owner;
    if (!start())
        return;
    const Answer answer = wait(d, kImOpenWait);
    if (answer.ended == Ended::Message && answer.message == kImReady)
        return;
    if (answer.ended == Ended::TimedOut) {
        m_unansweredSelection = selection;
        m_unansweredOwner = owner;
    }
    close();
}

bool XimLink::serverThere(Display* d) const
{
    return m_pid > 0 && XGetSelectionOwner(d, m_selection) == m_owner;
}

bool XimLink::roundTrip(Display* d)
{
    if (!available())
        return false;
    const bool answered = linkSend(m_fd, kImRound) && wait(d, kImAnswerWait).message == kImRound;
    if (!answered)
        close();
    return answered;
}

void XimLink::close()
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

bool XimLink::alive()
{
    int status = 0;
    pid_t ended = 0;
    do
        ended = waitpid(m_pid, &status, WNOHANG);
    while (ended < 0 && errno == EINTR);
    if (ended != 0) {
        m_pid = -1; // reaped (or not ours): not to be killed
        return false;
    }
    pollfd fd{m_fd, POLLIN, 0};
    return poll(&fd, 1, 0) == 0;
}

bool XimLink::start()
{
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return false;
    m_fd = fds[0];
    int theirs = fds[1];
    if (theirs == kLinkFd) { // dup2 onto itself would keep close-on-exec
        theirs = fcntl(fds[1], F_DUPFD_CLOEXEC, 10);
        ::close(fds[1]);
        if (theirs < 0) {
            close();
            return false;
        }
    }
    // The program itself, under its own name, with the link's arguments.
    std::string self = program_invocation_name;
    std::string flag = kLinkArgument;
    std::string fd = std::to_string(kLinkFd);
    std::string parent = std::to_string(getpid());
    char* argv[] = {self.data(), flag.data(), fd.data(), parent.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, theirs, kLinkFd);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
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

// The next message of the link; or how the wait ended without one: the time is up, or the
// link is lost (the process has ended, the server has given up its selection or said it
// has gone, or the typing is stopped).
XimLink::Answer XimLink::wait(Display* d, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto nextCheck = std::chrono::steady_clock::now() + kImOwnerCheck;
    for (;;) {
        if (m_stop.requested())
            return {};
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return {0, Ended::TimedOut};
        if (now >= nextCheck) {
            if (XGetSelectionOwner(d, m_selection) != m_owner)
                return {};
            nextCheck = now + kImOwnerCheck;
        }
        const auto slice = std::min({deadline - now, nextCheck - now, std::chrono::steady_clock::duration(5ms)});
        pollfd fd{m_fd, POLLIN, 0};
        const int ready = poll(&fd, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(slice).count()));
        if (ready < 0 && errno != EINTR)
            return {};
        if (ready <= 0)
            continue;
        char c = 0;
        const ssize_t n = ::recv(m_fd, &c, 1, 0);
        if (n == 1)
            return c == kImGone || c == kImFailed ? Answer{} : Answer{c, Ended::Message};
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        return {}; // the process has ended
    }
}

// The other end of the link: the process started by XimLink, with the socket on its
// descriptor. Opens the input method and a context of its own, says so, and then makes a
// round trip for each one asked; ends when the link closes or the server goes.
namespace {

std::atomic<bool> g_imGone{false};
void imDestroyed(XIM, XPointer, XPointer) { g_imGone = true; }
int imIoError(Display*) { _exit(1); }
int ignoreXError(Display*, XErrorEvent*) { return 0; }

[[noreturn]] void linkMain(int fd, pid_t parent)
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

// A whole non-negative decimal number, or -1.
long wholeNumber(const char* s)
{
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(s, &end, 10);
    return errno == 0 && end != s && *end == '\0' && n >= 0 ? n : -1;
}

} // namespace

void runInputMethodLinkIfAsked(int argc, char* argv[])
{
    if (argc < 2 || std::strcmp(argv[1], kLinkArgument) != 0)
        return;
    const long fd = argc == 4 ? wholeNumber(argv[2]) : -1;
    const long parent = argc == 4 ? wholeNumber(argv[3]) : -1;
    struct stat st{};
    if (fd < 0 || fd > 1024 || parent <= 1 || fstat(static_cast<int>(fd), &st) != 0 || !S_ISSOCK(st.st_mode)) {
        std::fprintf(stderr, "%s: %s is for the program itself to give, with its socket\n", argv[0], kLinkArgument);
        std::exit(2);
    }
    linkMain(static_cast<int>(fd), static_cast<pid_t>(parent));
}

} // namespace platform
