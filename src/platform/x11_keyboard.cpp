#include "platform/keyboard.h"

#include "platform/x11_key_map.h"
#include "platform/x11_stop.h"
#include "platform/x11_typist.h"
#include "platform/x11_xim_link.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

namespace {

using namespace std::chrono_literals;

constexpr auto kStopWait = 800ms; // longest wait for the typing to stop at the program's end

// The keyboard the ending signals stop (SIGTERM, SIGINT, SIGHUP): its line stops, and the
// key map is the player's again before the program ends.
struct SignalTarget {
    TypingStop* stop = nullptr;
    std::atomic<bool>* typing = nullptr;
};
std::mutex g_signalMutex;
SignalTarget g_signalTarget;
int g_signalPipe[2] = {-1, -1};

void onSignal(int sig)
{
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(sig);
    [[maybe_unused]] const ssize_t n = write(g_signalPipe[1], &byte, 1);
    errno = saved;
}

// Waits for a signal caught by onSignal; then stops the typing, waits (a moment at most)
// until the key map is restored, and ends the program as the signal would have.
void watchSignals()
{
    unsigned char sig = 0;
    ssize_t n = 0;
    do
        n = read(g_signalPipe[0], &sig, 1);
    while (n < 0 && errno == EINTR);
    if (n != 1)
        return;
    {
        std::lock_guard lock(g_signalMutex);
        if (g_signalTarget.stop)
            g_signalTarget.stop->request();
        // The typing, told to stop, gives the map back at once; it is not waited for long.
        const auto deadline = std::chrono::steady_clock::now() + kStopWait;
        while (g_signalTarget.typing && *g_signalTarget.typing && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(5ms);
    }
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

// Xlib's default reaction to a protocol error ends the program; a refused key map change
// must not (the key map reads its changes back).
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// The display gone (the X session has ended): the program ends at once, from whichever
// thread saw it first, without running its exit handlers on the typing thread (which would
// wait for that thread itself).
void displayLost(Display*, void*) { _exit(1); }
// Xlib's own reaction comes first and ends the program itself (exit, on whichever thread
// saw the loss): it is left to each display's handler instead, which is displayLost for
// ours and Xlib's exit for others.
int displayLostNoted(Display*) { return 0; }

struct Job {
    std::u32string text;
    bool enter = false;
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
        {
            std::lock_guard lock(g_signalMutex);
            g_signalTarget = {&m_stop, &m_typing};
        }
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
        {
            std::lock_guard lock(g_signalMutex);
            if (g_signalTarget.stop == &m_stop)
                g_signalTarget = {};
        }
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
        m_stop.request();
        std::lock_guard lock(m_mutex);
        m_jobs.clear();
    }

    void type(std::vector<std::u32string> pieces, bool enter) override
    {
        if (!m_poll || m_stop.requested())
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
    // The typing's own connection to the display, its mark there and its input method link,
    // kept from one line to the next.
    void run()
    {
        Display* d = XOpenDisplay(DisplayString(m_poll));
        if (d)
            XSetIOErrorExitHandler(d, displayLost, nullptr);
        std::optional<RunMark> mark;
        if (d)
            mark.emplace(d);
        XimLink im(m_stop);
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
            m_typing = true;
            if (d && !m_stop.requested())
                Typist(d, *mark, im, m_stop).type(job.text, job.enter);
            m_typing = false;
        }
        im.close();
        if (d)
            XCloseDisplay(d);
    }

    Display* m_poll = nullptr;
    KeyCode m_f12 = 0;
    TypingStop m_stop;
    std::atomic<bool> m_typing{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_quit = false;
    std::thread m_worker;
};

} // namespace

std::unique_ptr<Keyboard> makeX11Keyboard() { return std::make_unique<X11Keyboard>(); }

} // namespace platform
