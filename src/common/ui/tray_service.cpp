#include "common/ui/tray_service.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {
std::optional<bool> g_trayForTests;
std::optional<TrayService::TrayKind> g_kindForTests;
}

TrayService::TrayService(QWidget* window, QMenu* menu, std::function<void()> restore)
    : QObject(window), m_window(window), m_menu(menu), m_restore(std::move(restore)),
      m_icon(new QSystemTrayIcon(this)), m_kind(trayKindNow())
{
    m_window->installEventFilter(this);
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayService::activated);
    if (m_menu) {
        connect(m_menu, &QMenu::aboutToHide, this, [this] { m_busy = false; });
        // An embedding tray would pop up a menu handed to it on the press of the right
        // button; there the menu is popped up by activated(), on its release.
        if (m_kind == TrayKind::StatusNotifier)
            m_icon->setContextMenu(m_menu);
    }
}

bool TrayService::trayAvailable()
{
    if (g_trayForTests)
        return *g_trayForTests;
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayService::setTrayAvailableForTests(std::optional<bool> available) { g_trayForTests = available; }

TrayService::TrayKind TrayService::trayKindNow()
{
    if (g_kindForTests)
        return *g_kindForTests;
    // Qt's own test, asked the same way and just after it (the icon is made first): under
    // Wayland it has no other tray than the D-Bus one, and platforms without a desktop
    // (offscreen) have no tray at all.
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return TrayKind::StatusNotifier;
    if (platform != QLatin1String("xcb"))
        return TrayKind::Embedding;
    const QString watcherName = QStringLiteral("org.kde.StatusNotifierWatcher");
    QDBusInterface watcher(watcherName, QStringLiteral("/StatusNotifierWatcher"), watcherName,
                           QDBusConnection::sessionBus());
    return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool()
        ? TrayKind::StatusNotifier
        : TrayKind::Embedding;
}

void TrayService::setTrayKindForTests(std::optional<TrayKind> kind) { g_kindForTests = kind; }

bool TrayService::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::WindowStateChange && m_window->isMinimized() && trayAvailable()) {
            // Hidden once the state change is through, and only if still minimised then.
            QTimer::singleShot(0, this, [this] {
                if (m_window->isMinimized() && m_window->isVisible())
                    hideToTray();
            });
        } else if (event->type() == QEvent::Show && !event->spontaneous()) {
            // Only the program's own showing takes the icon away. Some window managers
            // withdraw a minimised window once it is hidden; Qt then takes it for no longer
            // minimised and sends it a spontaneous Show, though the window stays hidden.
            removeIcon();
        }
    }
    return QObject::eventFilter(watched, event);
}

void TrayService::hideToTray()
{
    m_window->setVisible(false);
    m_icon->setToolTip(m_window->windowTitle());
    m_icon->setIcon(m_window->windowIcon());
    m_icon->show();
}

void TrayService::removeIcon() { m_icon->hide(); }

void TrayService::activated(QSystemTrayIcon::ActivationReason reason)
{
    // Dropped while the menu is open, and once the icon has gone: a status notifier tray's
    // second activation of a double click comes after the first has restored the window.
    if (m_busy || !iconShown())
        return;
    const auto restoring =
        m_kind == TrayKind::StatusNotifier ? QSystemTrayIcon::Trigger : QSystemTrayIcon::DoubleClick;
    if (reason == restoring) {
        if (m_restore)
            m_restore();
    } else if (reason == QSystemTrayIcon::Context && m_menu) {
        m_busy = true;
        m_menu->popup(QCursor::pos());
        if (!m_menu->isVisible())
            m_busy = false;
    }
}

void TrayService::endProgramNow()
{
    removeIcon();
    QCoreApplication::exit(0);
}

} // namespace ui
