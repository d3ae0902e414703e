// Until the tray and the dashboard arrive, the program is its break loop: it watches for absences
// and raises the prompt when the user comes back.

#include "model/store.h"
#include "shell/platform/chime.h"
#include "shell/platform/idle_sources.h"
#include "shell/platform/system_events.h"
#include "shell/presence_monitor.h"
#include "shell/prompt_panel.h"
#include "views/theme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTimer>

using namespace tarvolin;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarvolin"));
    QApplication::setApplicationName(QStringLiteral("Tarvolin"));
    QApplication::setQuitOnLastWindowClosed(false); // the prompt comes and goes
    applyTheme(app);

    Store store;
    const std::unique_ptr<IdleSource> idle = makeIdleSource(QDBusConnection::sessionBus());
    const std::unique_ptr<Chime> chime = makeChime();
    PromptPanel prompt(store, *chime);
    PresenceMonitor monitor(
        store, *idle, [&prompt](double awayMs) { prompt.showPrompt(awayMs); }, [] {});

    DBusSystemEvents events(QDBusConnection::sessionBus(), QDBusConnection::systemBus());
    QObject::connect(&events, &SystemEvents::screenLocked, &monitor, &PresenceMonitor::markAway);
    QObject::connect(&events, &SystemEvents::aboutToSleep, &monitor, &PresenceMonitor::markAway);

    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &monitor, &PresenceMonitor::tick);
    timer.start(2000);
    monitor.tick();
    return app.exec();
}
