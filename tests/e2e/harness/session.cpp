// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "e2e/harness/session.h"

#include <QDBusConnectionInterface>
#include <QTest>

namespace tarvolin::testing {

// Brings up a plain X desktop for the app: the X server, the accessibility bus, then trayer as
// tray host, which needs that display to draw on. The constructor reports no failure itself;
// whyNotReady() checks the parts afresh at each call, so a trayer that ends later is noticed too.
Session::Session(QSize screen) : x_(screen)
{
    if (!x_.isRunning() || !bus_.isRunning() || !home_.isValid())
        return;
    a11yReady_ = startAccessibilityBus();

    dieWithParent(trayer_);
    // Merged so that whyNotReady() can quote what trayer wrote on either channel.
    trayer_.setProcessChannelMode(QProcess::MergedChannels);
    trayer_.setProcessEnvironment(environment());
    // trayer now and then gives up at once on a brand-new display (exit 1, no word why): once
    // more then.
    for (int attempt = 0; attempt < 3 && trayPanel().isEmpty(); ++attempt) {
        trayer_.start(QStringLiteral("trayer"),
                      {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                       QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                       QStringLiteral("--width"), QStringLiteral("160"), QStringLiteral("--height"),
                       QStringLiteral("28")});
        trayer_.waitForStarted(10000);
        (void)QTest::qWaitFor([this] { return !trayPanel().isEmpty() || trayer_.state() != QProcess::Running; }, 20000);
    }
}

Session::~Session()
{
    // Members are destroyed after this body, so trayer ends while its display is still up.
    stopProcess(trayer_);
}

QString Session::whyNotReady() const
{
    if (!x_.isRunning())
        return QStringLiteral("no X server");
    if (!bus_.isRunning())
        return QStringLiteral("no session bus");
    if (!a11yReady_)
        return QStringLiteral("no accessibility bus");
    // readAll() empties the buffer, hence the const_cast: a later call quotes only what trayer has
    // written since.
    if (trayer_.state() != QProcess::Running || trayPanel().isEmpty())
        return QStringLiteral("no tray host (trayer %1, exit %2: %3)")
            .arg(trayer_.state() == QProcess::Running ? QStringLiteral("running") : QStringLiteral("not running"))
            .arg(trayer_.exitCode())
            .arg(QString::fromUtf8(const_cast<QProcess&>(trayer_).readAll()).simplified());
    return QString();
}

void Session::addDesktop(QProcessEnvironment& env) const
{
    env.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(x_.display()));
    // DISPLAY stays set beside the Wayland variables.
    if (!wayland_.isEmpty()) {
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromUtf8(wayland_));
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    }
}

bool Session::screenshot(const QString& name)
{
    return run(QStringLiteral(TARVOLIN_SCREENSHOT), {picturePath(name)}) == 0;
}

QRect Session::trayPanel() const
{
    QString ids;
    // The anchors keep out titles that merely contain the word. A failed search gives an empty
    // rectangle, which callers take as no panel yet.
    if (xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                 QStringLiteral("^panel$")},
                &ids) != 0)
        return {};
    // One id per line, the first taken: "41\n57\n" gives 41.
    return frameOf(ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0).toULongLong());
}

}  // namespace tarvolin::testing
