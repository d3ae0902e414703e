// Kept apart from the D-Bus sources: the X11 headers define macros (None, Bool, Status...) that
// clash with Qt's names.
#include "shell/platform/idle/idle_sources.h"

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace tarvolin {

std::unique_ptr<XScreenSaverIdleSource> XScreenSaverIdleSource::open(const QByteArray& displayName)
{
    if (displayName.isEmpty())
        return nullptr;
    Display* display = XOpenDisplay(displayName.constData());
    if (!display)
        return nullptr;
    int eventBase = 0;
    int errorBase = 0;
    if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase)) {
        // No object owns the connection yet, so it has to be closed here; past this point the
        // destructor does it.
        XCloseDisplay(display);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<XScreenSaverIdleSource>(new XScreenSaverIdleSource(display));
}

XScreenSaverIdleSource::XScreenSaverIdleSource(_XDisplay* display) : display_(display) {}

XScreenSaverIdleSource::~XScreenSaverIdleSource()
{
    XCloseDisplay(display_);
}

double XScreenSaverIdleSource::secondsSinceLastInput()
{
    XScreenSaverInfo info{};
    // The server counts in milliseconds: 90500 becomes 90.5 seconds. When the query fails the
    // previous value is returned, which is 0 until one has succeeded.
    if (XScreenSaverQueryInfo(display_, DefaultRootWindow(display_), &info))
        last_ = double(info.idle) / 1000.0;
    return last_;
}

} // namespace tarvolin
