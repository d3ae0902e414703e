// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application's icon: the glyph in bg on a lime tile with rounded corners, as the dashboard's
// header shows it. Drawn in pixels for the window and the icon theme, and as SVG for the theme's
// scalable size, from the same shapes.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>

namespace tarvolin {

// The name the desktop knows the application by: its desktop entry, its icon, its bus name.
inline constexpr const char* APP_ID = "org.tarvolin.Tarvolin";
// The sizes the icon theme holds it in.
inline constexpr int APP_ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The tile `pixels` wide, its corners transparent.
QImage renderAppIcon(int pixels);
// The window's icon, in all of APP_ICON_SIZES. Needs the application object.
QIcon makeAppIcon();
// The same drawing as an SVG document.
QByteArray appIconSvg();

// The status item's icon: the glyph in a light colour on a dark disc, with a lime ring that
// fills with the day's reps, so that it reads on dark and on light panels alike. While reminders
// are paused it is quiet: the ring grey, the whole faded.
QImage renderStatusIcon(int pixels, qint64 total, qint64 goal, bool paused = false);
// The same in the sizes trays ask for.
QIcon progressIcon(qint64 total, qint64 goal, bool paused = false);

}  // namespace tarvolin
