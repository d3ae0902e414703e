// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/startup/display.h"

#include <QCoreApplication>

namespace tarvolin {

QString preferredPlatform(const QProcessEnvironment& environment)
{
    // An empty variable counts as unset, here and in the checks below.
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return QString();
    // Either sign is enough: XDG_SESSION_TYPE=wayland counts even when WAYLAND_DISPLAY is unset.
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
                         environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    const bool xwayland = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    // WAYLAND_DISPLAY=wayland-0 with DISPLAY=:0 gives xcb; without DISPLAY, xcb would have no
    // server named to connect to.
    return wayland && xwayland ? QStringLiteral("xcb") : QString();
}

void choosePlatform()
{
    const QString platform = preferredPlatform(QProcessEnvironment::systemEnvironment());
    // Qt reads the variable while the QGuiApplication is constructed, so setting it later would
    // change nothing.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toLatin1());
}

std::optional<QString> missingDisplay(const QProcessEnvironment& environment)
{
    // Matched by prefix below, so a list such as "wayland;xcb" still goes on to the display check.
    const QString platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    // A platform chosen by hand (offscreen, a VNC server...) knows where it draws.
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")) &&
        !platform.startsWith(QLatin1String("wayland")))
        return std::nullopt;
    // Tests only that a display is named, without connecting to it.
    if (!environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
        !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return std::nullopt;
    return QCoreApplication::translate("tarvolin::Display",
                                       "no display to show a window on: start it from a desktop session, or set "
                                       "DISPLAY (for example under Xvfb: xvfb-run ./scripts/run-app.sh)");
}

}  // namespace tarvolin
