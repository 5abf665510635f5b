#include "platform/ui/monitors.h"

#include <QGuiApplication>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace platform {

QList<Monitor> monitors()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return {};
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (!randr || !randr->present)
        return {};
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_screen_t* screen = setup ? xcb_setup_roots_iterator(setup).data : nullptr;
    if (!screen)
        return {};
    // Monitors came with RandR 1.5; an older server answers the request with an error.
    if (xcb_randr_query_version_reply_t* v =
            xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr)) {
        const bool hasMonitors = v->major_version > 1 || (v->major_version == 1 && v->minor_version >= 5);
        std::free(v);
        if (!hasMonitors)
            return {};
    } else {
        return {};
    }
    xcb_randr_get_monitors_reply_t* r =
        xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, screen->root, true), nullptr);
    if (!r)
        return {};
    QList<Monitor> out;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(r); it.rem; xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t* m = it.data;
        if (m->width > 0 && m->height > 0)
            out.append(Monitor{QRect(m->x, m->y, m->width, m->height), m->primary != 0});
    }
    std::free(r);
    return out;
}

} // namespace platform
