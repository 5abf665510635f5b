#pragma once
// Minimising into the tray, for the windows that live there (the main window and the
// beast attribute window).
//
// While the desktop offers a tray, minimising the served window hides it and puts an
// icon in the tray with the window's caption as tip and the window's own icon. When the
// program shows the window again by any path, its icon goes; whatever the window manager
// does to the hidden window leaves the icon in place. Without a tray the window simply
// minimises, so it can never be lost.
//
// Trays come in two kinds, and the icon takes the one Qt gives it when it is made:
// - A tray that embeds the icon (trayer, tint2, the window managers' own trays) passes on
//   the mouse: a double click runs the window's restore action, a single click does
//   nothing, and a context click pops up the window's tray menu; activity on the icon
//   while that menu is open is dropped.
// - A status notifier tray (the Xfce, MATE and KDE panels, GNOME's AppIndicator
//   extension) shows the icon as a D-Bus item. It reports a click as an activation, and a
//   double click as two; it never reports a double click as such. The first activation
//   runs the restore action, and what still arrives once the icon has gone is dropped.
//   Such a tray shows the menu the icon hands it, so the icon hands it the window's own
//   tray menu.

#include <QObject>
#include <QSystemTrayIcon>
#include <functional>
#include <optional>

class QMenu;
class QWidget;

namespace ui {

class TrayService : public QObject {
    Q_OBJECT
public:
    // Serves `window` (and is owned by it). `menu` is its tray menu; `restore` runs on a
    // double click on an embedded icon, on an activation of a status notifier item.
    TrayService(QWidget* window, QMenu* menu, std::function<void()> restore);

    // Whether minimising goes to the tray: the desktop has one (tests may decide).
    static bool trayAvailable();
    static void setTrayAvailableForTests(std::optional<bool> available);

    enum class TrayKind { Embedding, StatusNotifier };
    // The kind of tray icon Qt makes now (tests may decide). Qt shows an icon as a status
    // notifier item when, as it is made, a host is registered with the session bus's
    // status notifier watcher, and always under Wayland; otherwise it embeds it.
    static TrayKind trayKindNow();
    static void setTrayKindForTests(std::optional<TrayKind> kind);
    // The kind of this window's icon, fixed when the service was made.
    TrayKind kind() const { return m_kind; }

    // Hides the window and shows its icon.
    void hideToTray();
    // Removes the window's icon; the window is not touched.
    void removeIcon();
    bool iconShown() const { return m_icon->isVisible(); }
    QSystemTrayIcon* icon() const { return m_icon; }
    QMenu* menu() const { return m_menu; }
    // True while the tray menu is open.
    bool busy() const { return m_busy; }

    // The tray's report of activity on the icon.
    void activated(QSystemTrayIcon::ActivationReason reason);

    // Ends the program at once: removes the icon, then leaves the event loop without
    // running any window's close handler.
    void endProgramNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QMenu* m_menu;
    std::function<void()> m_restore;
    QSystemTrayIcon* m_icon;
    TrayKind m_kind;
    bool m_busy = false;
};

} // namespace ui
