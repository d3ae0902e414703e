// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tarvolin: one running copy per session, living in the tray, with its window, the break loop and
// the prompt. main() reads the command line, settles where to draw and whether this copy runs,
// then hands over to the application delegate.

#include "model/store.h"
#include "shell/app_delegate.h"
#include "shell/breaks/timed_pause.h"
#include "shell/command_line/command_line.h"
#include "shell/platform/chime.h"
#include "shell/platform/idle/session_idle_source.h"
#include "shell/platform/not_now/not_now.h"
#include "shell/platform/settings/contrast.h"
#include "shell/platform/startup/display.h"
#include "shell/platform/startup/login_item.h"
#include "shell/platform/startup/single_instance.h"
#include "shell/platform/startup/system_log.h"
#include "shell/platform/startup/uptime.h"
#include "shell/platform/status_service.h"
#include "shell/platform/system_events.h"
#include "shell/platform/top_bar.h"
#include "shell/platform/watching/watching.h"
#include "shell/platform/window_placement.h"
#include "views/theme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QFileInfo>
#include <QSystemTrayIcon>

#include <cstdio>

using namespace tarvolin;

namespace {

Desktop realDesktop()
{
    Desktop desktop;
    desktop.idle = makeIdleSource(QDBusConnection::sessionBus());
    desktop.events = std::make_unique<DBusSystemEvents>(QDBusConnection::sessionBus(), QDBusConnection::systemBus());
    desktop.chime = makeChime();
    desktop.loginItem = std::make_unique<AutostartEntry>(autostartFolder(), QCoreApplication::applicationFilePath());
    desktop.log = std::make_unique<Syslog>();
    desktop.uptimeSeconds = systemUptimeSeconds;
    desktop.hasTray = QSystemTrayIcon::isSystemTrayAvailable;
    desktop.notNow = makeNotNow(QDBusConnection::sessionBus());
    desktop.watching = makeWatching(QDBusConnection::sessionBus(), QDBusConnection::systemBus());
    desktop.focus = makeWindowFocus();
    desktop.contrast = makeContrast();
    desktop.topBar = std::make_unique<BusTopBar>(QDBusConnection::sessionBus());
    return desktop;
}

// Why the running copy holds a break, for `--status --json`: empty when it holds none or none
// runs. Only a session bus that is there is asked: looking for one would start one.
QString heldByRunningCopy()
{
    const QString runtimeBus = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        !(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") && QFileInfo::exists(runtimeBus)))
        return {};
    return askRunningCopyHeld(QDBusConnection::sessionBus()).value_or(QString());
}

void print(const QByteArray& text, FILE* stream)
{
    std::fwrite(text.constData(), 1, size_t(text.size()), stream);
}

// Help, the version, a usage error and today's figures need no display, and a copy running on
// the session's bus can be asked without one: the exit code when this launch ends here. A plain
// application object lives this long, for the translators and the bus.
std::optional<int> answerWithoutWindow(int argc, char* argv[], CommandLine& command)
{
    // The usual launch, which runs or hands over on a display, needs none of this.
    command = parseCommandLine(argumentsOf(argc, argv));
    if (command.mode == CommandLine::Mode::Run && !missingDisplay())
        return std::nullopt;
    QCoreApplication core(argc, argv);
    installTranslations(core);
    // Read again, so that help and errors come in the user's language.
    command = parseCommandLine(argumentsOf(argc, argv));
    const bool status = command.mode == CommandLine::Mode::Status;
    const bool wantsHeld = status && command.json;
    if (const std::optional<Reply> reply =
            replyWithoutApp(command, defaultDataFolder(), QDateTime::currentDateTime(),
                            wantsHeld ? heldByRunningCopy() : QString(), status ? storedPauseEnd() : std::nullopt)) {
        print(reply->out, stdout);
        print(reply->err, stderr);
        return reply->exitCode;
    }
    if (const std::optional<QString> missing = missingDisplay()) {
        if (SingleInstance(QDBusConnection::sessionBus()).handOverOnly(command.action, command.parameter))
            return 0;
        print("tarvolin: " + missing->toUtf8() + '\n', stderr);
        return 1;
    }
    return std::nullopt;
}

// Qt's bus connections live in a thread of their own, stopped only by a static destructor as the
// program ends, and while it stops it may still hand on a message (the bus's NameAcquired, late
// on a busy machine). Statics go in the reverse order of their making: were Qt's registry of
// types made after the bus, it would be gone by then, and each such message would write "Trying
// to construct an instance of an invalid type" on stderr. A type registered before any bus is
// touched makes the registry the older of the two.
void keepTypesPastTheBus()
{
    (void)QMetaType::fromType<QDBusVariant>().id();
}

}  // namespace

int main(int argc, char* argv[])
{
    keepTypesPastTheBus();
    CommandLine command;
    if (const std::optional<int> exitCode = answerWithoutWindow(argc, argv, command))
        return *exitCode;
    choosePlatform();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarvolin"));
    QApplication::setApplicationName(QStringLiteral("Tarvolin"));
    QApplication::setApplicationVersion(QStringLiteral(TARVOLIN_VERSION));
    QApplication::setDesktopFileName(QString::fromLatin1(APP_ID));
    // It lives in the tray: closing the window or answering the prompt ends nothing.
    QApplication::setQuitOnLastWindowClosed(false);

    SingleInstance instance(QDBusConnection::sessionBus());
    switch (instance.claim(command.action, command.parameter)) {
    case SingleInstance::Claim::HandedOver: return 0;
    case SingleInstance::Claim::NoAnswer:
        print("tarvolin: " +
                  QCoreApplication::translate("tarvolin::CommandLine",
                                              "a running copy holds the session bus name but did not answer")
                      .toUtf8() +
                  '\n',
              stderr);
        return 1;
    case SingleInstance::Claim::First:
    case SingleInstance::Claim::NoBus: break;
    }
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &instance, &SingleInstance::release);

    installTranslations(app);
    applyTheme(app);
    QApplication::setWindowIcon(makeAppIcon());
    AppDelegate delegate(std::make_unique<Store>(), realDesktop());
    QObject::connect(&instance, &SingleInstance::activateRequested, &delegate, &AppDelegate::showPopover);
    QObject::connect(&instance, &SingleInstance::actionRequested, &delegate, &AppDelegate::runAction);
    QObject::connect(&delegate, &AppDelegate::quitRequested, &app, &QApplication::quit, Qt::QueuedConnection);
    delegate.start();
    StatusService status(QDBusConnection::sessionBus(), instance, [&delegate] { return delegate.publishedStatus(); });
    QObject::connect(&delegate, &AppDelegate::statusChanged, &status, &StatusService::refresh);
    // Asked for with no copy running: this one does it.
    if (!command.action.isEmpty())
        delegate.runAction(command.action, command.parameter);
    return app.exec();
}
