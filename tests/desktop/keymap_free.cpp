// Another typing run's first step, alone, for the desktop tests: on the display named in the
// environment, frees what the note of bound key codes names of runs that have ended, as a
// run does before its line, and prints "freed" where the key map changed, "nothing freed"
// otherwise.
#include "platform/x11_key_map.h"

#include <X11/Xlib.h>

#include <cstdio>

namespace {

int ignoreXError(Display*, XErrorEvent*) { return 0; }

} // namespace

int main()
{
    XSetErrorHandler(ignoreXError);
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    const platform::RunMark run(d);
    platform::KeyMap map(d, run);
    std::printf(map.freeLeftOver() ? "freed\n" : "nothing freed\n");
    XCloseDisplay(d);
    return 0;
}
