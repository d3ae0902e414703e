// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sources of "not now", each against the real thing or a stand-in on a private bus: the
// notification server's flags, GNOME's settings (and its high contrast) in a dconf of the test's
// own, a private PipeWire with a program recording, and a window going fullscreen under a real
// window manager. Each must also let go when its facility goes away.

#include "shell/platform/fixtures/desktop_fixtures.h"
#include "shell/platform/fixtures/not_now_fixtures.h"
#include "shell/platform/not_now/bus_flag_source.h"
#include "shell/platform/not_now/gsettings_flag_source.h"
#include "shell/platform/not_now/pipewire_capture_source.h"
#include "shell/platform/settings/contrast.h"
#include "shell/platform/settings/event_sounds.h"
#include "shell/platform/x11/x11_fullscreen_source.h"
#include "util/waits.h"

#include <QDBusVariant>
#include <QDir>
#include <QRegularExpression>
#include <QtTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

constexpr int WAIT_MS = 20000;

const std::optional<HoldReason> DND = HoldReason::DoNotDisturb;
const std::optional<HoldReason> NOTHING;

QVariant boxed(const QVariant& value)
{
    return QVariant::fromValue(QDBusVariant(value));
}

}  // namespace

class TestNotNow : public QObject {
    Q_OBJECT

private slots:
    void notificationServerFlags_data()
    {
        QTest::addColumn<bool>("dunst");
        QTest::newRow("Inhibited (KDE Plasma and others)") << false;
        QTest::newRow("dunst's paused") << true;
    }
    // Asked at start, then followed from its owner only; gone with the server, asked again when
    // a server comes back.
    void notificationServerFlags()
    {
        QFETCH(bool, dunst);
        const BusFlag flag = dunst ? dunstPaused() : notificationsInhibited();
        PrivateBus bus;
        QVERIFY(bus.isRunning());
        FakeService server(bus, NOTIFICATIONS);
        server.answer(NOTIFICATIONS_PATH, PROPERTIES, QStringLiteral("Get"), boxed(true));
        BusFlagSource source(bus.connect(), flag, HoldReason::DoNotDisturb);
        WAIT_FOR(source.reason() == DND);
        QCOMPARE(server.lastArguments(QStringLiteral("Get")), QVariantList({flag.interface, flag.property}));

        const auto changed = [&](FakeService& from, const QString& interface, bool value) {
            from.emitSignal(NOTIFICATIONS_PATH, PROPERTIES, QStringLiteral("PropertiesChanged"),
                            {interface, QVariantMap{{flag.property, value}}, QStringList()});
        };
        changed(server, flag.interface, false);
        WAIT_FOR(source.reason() == NOTHING);
        // Another interface's property of the same name, and another program saying it: neither counts.
        SignalProbe probe(bus.connect());
        changed(server, QStringLiteral("org.example.Other"), true);
        FakeService impostor(bus, QStringLiteral("org.example.Impostor"));
        changed(impostor, flag.interface, true);
        QVERIFY(probe.drain(server));
        QCOMPARE(source.reason(), NOTHING);
        changed(server, flag.interface, true);
        WAIT_FOR(source.reason() == DND);

        // Invalidated: asked again.
        server.answer(NOTIFICATIONS_PATH, PROPERTIES, QStringLiteral("Get"), boxed(false));
        server.emitSignal(NOTIFICATIONS_PATH, PROPERTIES, QStringLiteral("PropertiesChanged"),
                          {flag.interface, QVariantMap(), QStringList{flag.property}});
        WAIT_FOR(source.reason() == NOTHING);

        server.answer(NOTIFICATIONS_PATH, PROPERTIES, QStringLiteral("Get"), boxed(true));
        changed(server, flag.interface, true);
        WAIT_FOR(source.reason() == DND);
        server.leave();
        WAIT_FOR(source.reason() == NOTHING);
        server.join();
        WAIT_FOR(source.reason() == DND);
    }

    void aServerThatCannotTellSaysNothing_data()
    {
        QTest::addColumn<QVariant>("answer");  // invalid: the call fails
        QTest::addColumn<bool>("logged");
        QTest::newRow("no such property") << QVariant() << true;
        QTest::newRow("a string") << boxed(QStringLiteral("yes")) << true;
        QTest::newRow("a number") << boxed(1) << true;
        QTest::newRow("not running") << QVariant() << false;
    }
    void aServerThatCannotTellSaysNothing()
    {
        QFETCH(QVariant, answer);
        QFETCH(bool, logged);
        PrivateBus bus;
        std::unique_ptr<FakeService> server;
        if (logged) {
            server = std::make_unique<FakeService>(bus, NOTIFICATIONS);
            if (answer.isValid())
                server->answer(NOTIFICATIONS_PATH, PROPERTIES, QStringLiteral("Get"), answer);
            else
                server->fail(NOTIFICATIONS_PATH, PROPERTIES, QStringLiteral("Get"));
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("Inhibited cannot be followed")));
        }
        BusFlagSource source(bus.connect(), notificationsInhibited(), HoldReason::DoNotDisturb);
        WAIT_FOR(!source.isAsking());
        QCOMPARE(source.reason(), NOTHING);
        if (server) {
            // Once only.
            server->emitSignal(NOTIFICATIONS_PATH, PROPERTIES, QStringLiteral("PropertiesChanged"),
                               {QStringLiteral("org.freedesktop.Notifications"),
                                QVariantMap{{QStringLiteral("Inhibited"),
                                             answer.isValid() ? answer.value<QDBusVariant>().variant() : QVariant(0)}},
                                QStringList()});
            SignalProbe probe(bus.connect());
            QVERIFY(probe.drain(*server));
            QCOMPARE(source.reason(), NOTHING);
        }
    }

    // The real schemas, written by gsettings through a dconf of the test's own.
    void gnomeSettings()
    {
        // GSettings' connection to the bus ends the process when the bus goes (GLib's rule for
        // session buses): this bus and its dconf stay until the test ends, and die with it.
        static auto* home = new QTemporaryDir;
        static auto* bus = new PrivateBus;
        static auto* dconf = new DconfService(home->path(), bus->address());
        QVERIFY(dconf->isRunning());
        // GSettings picks its backend and bus once per process, from the environment.
        const QProcessEnvironment env = dconf->environment();
        for (const QString& name : env.keys())
            qputenv(name.toUtf8(), env.value(name).toUtf8());
        QDir(home->path()).mkpath(QStringLiteral("run"));

        GSettingsFlagSource source(gnomeShowBanners(), HoldReason::DoNotDisturb);
        QVERIFY(source.isFollowing());
        QCOMPARE(source.reason(), NOTHING);
        // dconf starts to tell this process of changes a moment after the key is first read: a
        // change before that goes unheard, so it is made again until it is heard.
        const auto turnOn = [&] {
            return dconf->set(QStringLiteral("org.gnome.desktop.notifications"), QStringLiteral("show-banners"),
                              QStringLiteral("true")) &&
                   dconf->set(QStringLiteral("org.gnome.desktop.notifications"), QStringLiteral("show-banners"),
                              QStringLiteral("false")) &&
                   QTest::qWaitFor([&] { return source.reason() == DND; }, 1000);
        };
        WAIT_FOR(turnOn());
        QVERIFY(dconf->set(QStringLiteral("org.gnome.desktop.notifications"), QStringLiteral("show-banners"),
                           QStringLiteral("true")));
        WAIT_FOR(source.reason() == NOTHING);

        // High contrast is kept the same way, by GNOME's accessibility switch; elsewhere nothing
        // says it, and nothing asks GSettings.
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        QVERIFY(!makeContrast()->isHigh());
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        std::unique_ptr<Contrast> contrast = makeContrast();
        QVERIFY(!contrast->isHigh());
        QSignalSpy contrastChanged(contrast.get(), &Contrast::changed);
        QVERIFY(dconf->set(QStringLiteral("org.gnome.desktop.a11y.interface"), QStringLiteral("high-contrast"),
                           QStringLiteral("true")));
        WAIT_FOR(contrast->isHigh() && !contrastChanged.isEmpty());
        QVERIFY(dconf->set(QStringLiteral("org.gnome.desktop.a11y.interface"), QStringLiteral("high-contrast"),
                           QStringLiteral("false")));
        WAIT_FOR(!contrast->isHigh());

        // The chime's sound: from the theme GNOME's sound settings name, none when event sounds
        // are off; on another desktop libcanberra's defaults.
        qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
        std::unique_ptr<EventSoundSettings> sounds = makeEventSoundSettings();
        QVERIFY(sounds->current().on);
        QCOMPARE(sounds->current().theme, QByteArray("freedesktop"));
        QVERIFY(dconf->set(QStringLiteral("org.gnome.desktop.sound"), QStringLiteral("theme-name"),
                           QStringLiteral("'ocean'")));
        QVERIFY(dconf->set(QStringLiteral("org.gnome.desktop.sound"), QStringLiteral("event-sounds"),
                           QStringLiteral("false")));
        WAIT_FOR(!sounds->current().on && sounds->current().theme == "ocean");
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        const EventSounds elsewhere = makeEventSoundSettings()->current();
        QVERIFY(elsewhere.on && elsewhere.theme.isEmpty());

        // A key that is missing or not a boolean, or a schema that is not there: nothing, said once.
        const SettingsFlag cannot[] = {
            {QStringLiteral("org.tarvolin.NotInstalled"), QStringLiteral("show-banners"), false},
            {QStringLiteral("org.gnome.desktop.notifications"), QStringLiteral("no-such-key"), false},
            {QStringLiteral("org.gnome.desktop.notifications"), QStringLiteral("application-children"), false},
        };
        for (const SettingsFlag& flag : cannot) {
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("cannot be followed")));
            GSettingsFlagSource broken(flag, HoldReason::DoNotDisturb);
            QVERIFY(!broken.isFollowing());
            QCOMPARE(broken.reason(), NOTHING);
        }
    }

    // A program recording from the microphone, as in a call: a call while its stream runs.
    // PipeWire going away lets go; it is found again when it comes back.
    void aRunningCaptureStreamIsACall()
    {
        QTemporaryDir runtime;
        PrivateBus bus;
        PipeWireSession pipewire(runtime.path(), bus.address());
        QVERIFY(pipewire.isRunning());
        PipeWireCaptureSource source(pipewire.socket());
        QVERIFY(source.isConnected());
        QCOMPARE(source.reason(), NOTHING);
        WAIT_FOR((pipewire.keepCapturing(), source.reason() == HoldReason::Call));
        pipewire.stopCapturing();
        WAIT_FOR(source.reason() == NOTHING);

        WAIT_FOR((pipewire.keepCapturing(), source.reason() == HoldReason::Call));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("calls from PipeWire cannot be followed")));
        pipewire.stopDaemon();
        WAIT_FOR(source.reason() == NOTHING && !source.isConnected());
        QVERIFY(pipewire.start());
        WAIT_FOR(source.isConnected());
        WAIT_FOR((pipewire.keepCapturing(), source.reason() == HoldReason::Call));
    }

    void withoutPipeWireNothingIsSaid()
    {
        QTemporaryDir runtime;
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("calls from PipeWire cannot be followed")));
        PipeWireCaptureSource source(runtime.filePath(QStringLiteral("pipewire-0")));
        QVERIFY(!source.isConnected());
        QCOMPARE(source.reason(), NOTHING);
    }

    // Under openbox: presenting while the active window is fullscreen, whichever window that is.
    void aFullscreenActiveWindowIsPresenting()
    {
        auto x = std::make_unique<XServer>();
        QVERIFY(x->isRunning());
        WindowManager wm(x->display());
        QVERIFY(wm.isRunning());
        std::unique_ptr<X11FullscreenSource> source = X11FullscreenSource::open(x->display());
        QVERIFY(source);
        XWindow slides(x->display());
        XWindow editor(x->display());
        QVERIFY(slides.isOpen() && editor.isOpen());
        slides.activate();
        WAIT_FOR(source->activeWindow() == slides.id());
        QCOMPARE(source->reason(), NOTHING);
        slides.setFullscreen(true);
        WAIT_FOR(source->reason() == HoldReason::Presenting);
        editor.activate();
        WAIT_FOR(source->activeWindow() == editor.id());
        QCOMPARE(source->reason(), NOTHING);
        slides.activate();
        WAIT_FOR(source->reason() == HoldReason::Presenting);
        slides.setFullscreen(false);
        WAIT_FOR(source->reason() == NOTHING);
        slides.setFullscreen(true);
        WAIT_FOR(source->reason() == HoldReason::Presenting);
        // The display going away lets go.
        x.reset();
        WAIT_FOR(source->reason() == NOTHING);
    }
};

QTEST_GUILESS_MAIN(TestNotNow)
#include "test_not_now.moc"
