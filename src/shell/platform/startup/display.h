// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the windows are drawn. In a Wayland session a native window can neither stay on top nor
// be placed, and the compositor may refuse it the focus, which would leave the break prompt behind
// other windows; through XWayland it can do all three. The idle time is read from the session bus
// either way.

#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace tarvolin {

// The Qt platform to ask for: "xcb" in a Wayland session that offers XWayland, when nobody chose
// one (QT_QPA_PLATFORM); empty to leave Qt's own choice.
QString preferredPlatform(const QProcessEnvironment& environment);
// Sets QT_QPA_PLATFORM to preferredPlatform() for this process, before the application starts.
void choosePlatform();

// One line for the user when there is no display to draw on (Qt would abort), or nothing.
std::optional<QString>
missingDisplay(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

}  // namespace tarvolin
