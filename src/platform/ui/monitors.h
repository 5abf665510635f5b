#pragma once
// The desktop's monitors as the X server has them (its RandR monitors, as `xrandr
// --listmonitors` lists them), in the X server's own pixels: exact on a scaled desktop,
// where Qt's screens are coarser (2560 pixels at 150 % are 1707 of Qt's, which give 2561
// back).

#include <QList>
#include <QRect>

namespace platform {

struct Monitor {
    QRect rect;
    bool primary = false;
};

// The active monitors, in the X server's order; nothing without an X11 display or where
// the X server has no RandR monitors to tell.
QList<Monitor> monitors();

} // namespace platform
