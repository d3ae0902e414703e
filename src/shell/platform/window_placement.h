#pragma once
// What the window manager is asked for a floating panel beyond what Qt's window flags say.

class QWidget;

namespace tarvolin {

// Asks the window manager to show `window` on every virtual desktop. Honoured by EWMH window
// managers on X11; elsewhere (Wayland, offscreen) nothing happens.
void showOnAllDesktops(QWidget* window);

} // namespace tarvolin
