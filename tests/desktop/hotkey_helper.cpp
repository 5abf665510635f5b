// The two sides of the hot-key desktop test, on a real X11 display.
//   hotkey_helper receiver  a small window with a focused line edit; on Enter it prints
//                           what it received (UTF-8) and ends. Prints "ready" on its
//                           standard error once the line edit has the keyboard focus.
//                           With HOTKEY_RECEIVER_NO_PING set, its window takes no
//                           window-manager ping, as many older X programs do not.
//                           With HOTKEY_RECEIVER_LOG set, it also prints "key MS LENGTH"
//                           on its standard error at each change of its text (MS: the
//                           monotonic clock, in milliseconds).
//   hotkey_helper sender    the hot-key sender window of the program, composed and armed:
//                           队伍, 闪烁 and 下划线, 红色, the message given in the
//                           environment (HOTKEY_MESSAGE), Enter ticked. Prints "armed",
//                           then "typed" each time it has seen F12 (and stops listening)
//                           and "listening" each time it listens to F12 again.
//   hotkey_helper keymap    prints the display's key map, one key code a line.
//   hotkey_helper caps      prints "on" or "off", the state of Caps Lock.
//   hotkey_helper mapwatch  prints "watching", then "mapped" each time the key map changes
//                           (the X server's mapping notice); ends with the display.
//   hotkey_helper note      prints the note of bound key codes on the root window, one line
//                           per noted code: "PID TOKEN alive|ended CODE" (PID and TOKEN of
//                           the run that bound it, in decimal; alive while the run's
//                           selection has an owner). Prints nothing where there is no note
//                           or it is of another version.
//   hotkey_helper spares N  leaves only N key codes without a symbol (the others get
//                           VoidSymbol) and prints how many there were.
//   hotkey_helper settle ID returns once the window ID (which takes the window manager's
//                           ping) has handled every key it was given, with the input method
//                           server XMODIFIERS names between them, if one runs: a ping, two
//                           round trips of an input context of its own on that server, and
//                           two pings more. Fails after ten seconds.
//   hotkey_helper close ID  asks the window ID to close, as the window manager's close
//                           button does (WM_DELETE_WINDOW), and prints the monotonic clock
//                           of that moment in milliseconds.
#include "app/ui/main_window.h"
#include "app/ui/program.h"
#include "clock/ui/hotkey_window.h"
#include "common/ui/controls.h"
#include "common/ui/dc_button.h"
#include "common/ui/forms.h"
#include "platform/key_map_note.h"
#include "platform/keyboard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>
#include <X11/keysym.h>

namespace {

long long monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Takes the ping out of the protocols the window takes.
void dropPing(WId window)
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return;
    Atom* protocols = nullptr;
    int count = 0;
    if (XGetWMProtocols(d, window, &protocols, &count)) {
        const Atom ping = XInternAtom(d, "_NET_WM_PING", False);
        std::vector<Atom> kept;
        for (int i = 0; i < count; ++i)
            if (protocols[i] != ping)
                kept.push_back(protocols[i]);
        XSetWMProtocols(d, window, kept.data(), static_cast<int>(kept.size()));
        XFree(protocols);
    }
    XCloseDisplay(d);
}

int receiver(QApplication& app)
{
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("hotkey-receiver"));
    edit.resize(600, 40);
    QObject::connect(&edit, &QLineEdit::returnPressed, &app, [&] {
        std::printf("%s\n", edit.text().toUtf8().constData());
        std::fflush(stdout);
        app.quit();
    });
    if (qEnvironmentVariableIsSet("HOTKEY_RECEIVER_LOG")) {
        QObject::connect(&edit, &QLineEdit::textChanged, &app, [](const QString& text) {
            std::fprintf(stderr, "key %lld %lld\n", static_cast<long long>(monotonicMs()),
                         static_cast<long long>(text.size()));
        });
    }
    if (qEnvironmentVariableIsSet("HOTKEY_RECEIVER_NO_PING")) {
        edit.winId();
        dropPing(edit.winId());
    }
    QTimer ready;
    QObject::connect(&ready, &QTimer::timeout, &app, [&] {
        if (edit.isActiveWindow() && edit.hasFocus()) {
            std::fprintf(stderr, "ready\n");
            ready.stop();
        }
    });
    ready.start(5);
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    QTimer::singleShot(60000, &app, [&] { app.exit(1); });
    return app.exec();
}

// Composes the message in the hot-key window and arms it; then reports as the sender does.
// The exit status, or -1 while it goes on.
int armAndWatch(QApplication& app, QWidget* w, QTimer& watch)
{
    if (!w)
        return 2;
    ui::pickEntry(w->findChild<QComboBox*>("Combo1"), QStringLiteral("队伍"));
    w->findChild<QCheckBox*>("Check1_1")->click();
    w->findChild<QCheckBox*>("Check1_2")->click();
    w->findChild<QRadioButton*>("Option2_2")->click();
    w->findChild<QPlainTextEdit*>("Text1")->setPlainText(QString::fromUtf8(qgetenv("HOTKEY_MESSAGE")));
    w->findChild<QCheckBox*>("Check2")->setChecked(true);
    w->findChild<ui::DcButton*>("dcButton1_0")->press();
    if (!w->isMinimized())
        return 3; // arming refused (no keyboard access) or did not happen
    std::printf("armed\n");
    std::fflush(stdout);
    auto* sender = dynamic_cast<tradeclock::ui::HotkeyWindow*>(w);
    if (!sender)
        return 4;
    auto listening = std::make_shared<bool>(true);
    QObject::connect(&watch, &QTimer::timeout, &app, [sender, listening] {
        if (sender->polling() == *listening)
            return;
        *listening = sender->polling();
        std::printf(*listening ? "listening\n" : "typed\n");
        std::fflush(stdout);
    });
    watch.start(5);
    QTimer::singleShot(60000, &app, [&app] { app.exit(1); });
    return -1;
}

int sender(QApplication& app)
{
    app::ui::setUpApplication(app);
    app::ui::registerForms();
    QTimer watch;
    const int status = armAndWatch(app, ui::forms().showModeless(16), watch);
    return status >= 0 ? status : app.exec();
}

// The program itself, started as the player starts it; once its main window is on screen,
// its tab 其它 is opened and its launcher "热键配置" opens the hot-key window, which is
// composed and armed as above.
int program(QApplication& app)
{
    QTimer watch;
    app::ui::StartupHooks hooks;
    hooks.mainWindowShown = [&] {
        auto* main = dynamic_cast<app::ui::MainWindow*>(ui::forms().loaded(ui::kMainForm));
        if (main)
            main->tabClick(6);
        auto* launcher = main ? main->findChild<ui::DcButton*>("dcButton10") : nullptr;
        if (!launcher)
            std::exit(5);
        launcher->press();
        const int status = armAndWatch(app, ui::forms().loaded(16), watch);
        if (status >= 0)
            std::exit(status);
    };
    return app::ui::runProgram(app, hooks);
}

int keymap()
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return 2;
    int min = 0, max = 0, per = 0;
    XDisplayKeycodes(d, &min, &max);
    KeySym* syms = XGetKeyboardMapping(d, static_cast<KeyCode>(min), max - min + 1, &per);
    for (int k = 0; syms && k <= max - min; ++k) {
        std::printf("%d", min + k);
        for (int l = 0; l < per; ++l)
            std::printf(" %lx", syms[k * per + l]);
        std::printf("\n");
    }
    if (syms)
        XFree(syms);
    XCloseDisplay(d);
    return 0;
}

int note()
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return 2;
    const Atom name = XInternAtom(d, "_BAIBAO_HOTKEY_BOUND", False);
    const Atom noteType = XInternAtom(d, "_BAIBAO_HOTKEY_NOTE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<std::uint32_t> words;
    if (XGetWindowProperty(d, DefaultRootWindow(d), name, 0, 1 << 20, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) == Success &&
        data && type == noteType && format == 32) {
        // Xlib hands format-32 data over as longs.
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i)
            words.push_back(static_cast<std::uint32_t>(longs[i]));
    }
    if (data)
        XFree(data);
    for (const platform::NotedRun& run : platform::decodeKeyMapNote(words)) {
        const Atom selection = XInternAtom(d, platform::runSelectionName(run.token).c_str(), True);
        const bool alive = selection != None && XGetSelectionOwner(d, selection) != None;
        for (const platform::NotedCode& c : run.codes)
            std::printf("%u %u %s %u\n", run.pid, run.token, alive ? "alive" : "ended", c.code);
    }
    XCloseDisplay(d);
    return 0;
}

int spares(int keep)
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return 2;
    int min = 0, max = 0, per = 0;
    XDisplayKeycodes(d, &min, &max);
    KeySym* syms = XGetKeyboardMapping(d, static_cast<KeyCode>(min), max - min + 1, &per);
    int empty = 0;
    for (int k = 0; syms && k <= max - min; ++k) {
        bool none = true;
        for (int l = 0; l < per; ++l)
            none = none && syms[k * per + l] == NoSymbol;
        if (!none)
            continue;
        if (++empty <= keep)
            continue;
        std::vector<KeySym> row(static_cast<std::size_t>(per), NoSymbol);
        row[0] = XK_VoidSymbol;
        XChangeKeyboardMapping(d, min + k, per, row.data(), 1);
    }
    if (syms)
        XFree(syms);
    XSync(d, False);
    XCloseDisplay(d);
    std::printf("%d\n", empty);
    return 0;
}

// Sends the window a ping and waits for its answer.
bool pinged(Display* d, Window w, long n)
{
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(d, "_NET_WM_PING", False);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(ping);
    e.xclient.data.l[1] = CurrentTime;
    e.xclient.data.l[2] = static_cast<long>(w);
    e.xclient.data.l[3] = n;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
    for (;;) {
        XEvent r;
        XNextEvent(d, &r);
        if (r.type == ClientMessage && r.xclient.message_type == protocols &&
            static_cast<Atom>(r.xclient.data.l[0]) == ping && r.xclient.data.l[3] == n)
            return true;
    }
}

int settle(const char* id)
{
    alarm(10);
    std::setlocale(LC_ALL, "");
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return 2;
    const Window w = std::strtoul(id, nullptr, 0);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    pinged(d, w, 1);
    const char* mods = std::getenv("XMODIFIERS");
    if (mods && std::strstr(mods, "@im=") && XSupportsLocale() && XSetLocaleModifiers("")) {
        if (XIM im = XOpenIM(d, nullptr, nullptr, nullptr)) {
            const Window own = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
            XIC ic = XCreateIC(im, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, own,
                               XNFocusWindow, own, nullptr);
            for (int i = 0; ic && i < 2; ++i)
                if (char* left = XmbResetIC(ic))
                    XFree(left);
        }
    }
    pinged(d, w, 2);
    pinged(d, w, 3);
    return 0;
}

int closeWindow(const char* id)
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return 2;
    const Window w = std::strtoul(id, nullptr, 0);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XSync(d, False);
    std::printf("%lld\n", monotonicMs());
    XCloseDisplay(d);
    return 0;
}

int caps()
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return 2;
    XkbStateRec state{};
    const bool got = XkbGetState(d, XkbUseCoreKbd, &state) == Success;
    XCloseDisplay(d);
    if (!got)
        return 2;
    std::printf("%s\n", (state.locked_mods & LockMask) ? "on" : "off");
    return 0;
}

} // namespace

int mapwatch()
{
    int xkbEvent = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion, opcode = 0;
    Display* d = XkbOpenDisplay(nullptr, &xkbEvent, &error, &major, &minor, &opcode);
    if (!d)
        return 2;
    XkbSelectEvents(d, XkbUseCoreKbd, XkbMapNotifyMask, XkbMapNotifyMask);
    XSync(d, False);
    std::printf("watching\n");
    std::fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == xkbEvent && reinterpret_cast<XkbAnyEvent&>(e).xkb_type == XkbMapNotify) {
            std::printf("mapped\n");
            std::fflush(stdout);
        }
    }
}

int main(int argc, char** argv)
{
    // The sender roles type: the typing starts this program again as its input method link.
    platform::runInputMethodLinkIfAsked(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "keymap") == 0)
        return keymap();
    if (argc > 1 && qstrcmp(argv[1], "mapwatch") == 0)
        return mapwatch();
    if (argc > 1 && qstrcmp(argv[1], "note") == 0)
        return note();
    if (argc > 1 && qstrcmp(argv[1], "caps") == 0)
        return caps();
    if (argc > 2 && qstrcmp(argv[1], "settle") == 0)
        return settle(argv[2]);
    if (argc > 2 && qstrcmp(argv[1], "close") == 0)
        return closeWindow(argv[2]);
    if (argc > 2 && qstrcmp(argv[1], "spares") == 0)
        return spares(std::atoi(argv[2]));
    QApplication app(argc, argv);
    const QString role = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (role == QLatin1String("receiver"))
        return receiver(app);
    if (role == QLatin1String("sender"))
        return sender(app);
    if (role == QLatin1String("program"))
        return program(app);
    return 64;
}
