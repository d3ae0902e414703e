// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "power_devil.h"

#include "desktop_fixtures.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QTest>

namespace tarvolin::testing {

namespace {

const QString INSTALLED = QStringLiteral("/usr/lib/x86_64-linux-gnu/libexec/org_kde_powerdevil");
const QString POLICY_AGENT = QStringLiteral("org.kde.Solid.PowerManagement.PolicyAgent");

}  // namespace

PowerDevil::PowerDevil(const QByteArray& display, const QString& session, const QString& system)
    : display_(display), session_(session), system_(system)
{
    // The packaged binary carries a file capability (to wake the machine by alarm) that a root
    // sandbox refuses: a plain copy runs.
    const QString binary = home_.filePath(QStringLiteral("org_kde_powerdevil"));
    if (!home_.isValid() || !QFile::copy(INSTALLED, binary))
        return;
    QFile::setPermissions(binary, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    start();
}

PowerDevil::~PowerDevil()
{
    stop();
}

void PowerDevil::stop()
{
    stopProcess(daemon_);
    ready_ = false;
}

bool PowerDevil::start()
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
    env.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(display_));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), session_);
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), system_);
    // No crash handler that starts it again behind the test's back.
    env.insert(QStringLiteral("KDE_DEBUG"), QStringLiteral("1"));
    daemon_.setProcessEnvironment(env);
    daemon_.setProcessChannelMode(QProcess::MergedChannels);
    daemon_.setStandardOutputFile(home_.filePath(QStringLiteral("log")));
    dieWithParent(daemon_);
    daemon_.start(home_.filePath(QStringLiteral("org_kde_powerdevil")), {});
    // Ready once its policy agent answers on the bus.
    QDBusConnection probe = QDBusConnection::connectToBus(session_, QStringLiteral("power-devil-probe"));
    ready_ = daemon_.waitForStarted(10000) &&
             QTest::qWaitFor(
                 [&] {
                     return daemon_.state() != QProcess::Running ||
                            probe.interface()->isServiceRegistered(POLICY_AGENT).value();
                 },
                 30000) &&
             daemon_.state() == QProcess::Running;
    QDBusConnection::disconnectFromBus(QStringLiteral("power-devil-probe"));
    return ready_;
}

}  // namespace tarvolin::testing
