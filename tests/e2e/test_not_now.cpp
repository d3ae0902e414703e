// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real tarvolin holding a break for each kind of "not now": Do Not Disturb from KDE's
// notification server and from GNOME's setting, a program recording from the microphone, a
// fullscreen window under a window manager. A minute away, a return: no prompt, and --status
// --json says why; "not now" ends: the prompt within five seconds, and Done logs the absence.
// The minute is a stand-in's idle time: each case takes seconds.

#include "e2e/harness/session.h"
#include "shell/platform/fixtures/not_now_fixtures.h"
#include "util/waits.h"

#include <QDBusVariant>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace tarvolin::testing;

namespace {

constexpr int WAIT_MS = 20000;

// What --status --json says is held: a word, or "null".
QString held(AppSession& session)
{
    QString out;
    if (session.runSecondCopy({QStringLiteral("--status"), QStringLiteral("--json")}, &out) != 0)
        return QStringLiteral("(no answer)");
    const QJsonValue value = QJsonDocument::fromJson(out.toUtf8()).object().value(QStringLiteral("held"));
    return value.isNull() ? QStringLiteral("null") : value.toString();
}

// One kind of "not now", turned on before the app starts and off when the test says.
class NotNow {
public:
    virtual ~NotNow() = default;
    virtual bool on(Session& session) = 0;
    // Once the app runs: whether what holds the break is in force (asked until it is).
    virtual bool inForce() { return true; }
    virtual bool off(Session& session) = 0;
};

// KDE Plasma's notification server, standing in: Inhibited, with PropertiesChanged.
class KdeDoNotDisturb : public NotNow {
public:
    bool on(Session& session) override
    {
        server_ = std::make_unique<FakeService>(session.bus(), NOTIFICATIONS);
        server_->answerProperty(NOTIFICATIONS_PATH, NOTIFICATIONS, QStringLiteral("Inhibited"), true);
        return server_->ownsName();
    }
    bool off(Session&) override
    {
        server_->answerProperty(NOTIFICATIONS_PATH, NOTIFICATIONS, QStringLiteral("Inhibited"), false);
        server_->emitSignal(NOTIFICATIONS_PATH, PROPERTIES, QStringLiteral("PropertiesChanged"),
                            {NOTIFICATIONS, QVariantMap{{QStringLiteral("Inhibited"), false}}, QStringList()});
        return true;
    }

private:
    std::unique_ptr<FakeService> server_;
};

// GNOME's own setting, in a dconf on the session's bus.
class GnomeDoNotDisturb : public NotNow {
public:
    bool on(Session& session) override
    {
        dconf_ = std::make_unique<DconfService>(session.homeDir(), session.busAddress());
        session.setVariable(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        session.setVariable(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("dconf"));
        // Written to the database before the app reads it at start: a change it was not yet
        // listening for would never reach it.
        return dconf_->isRunning() && dconf_->set(SCHEMA, KEY, QStringLiteral("false")) &&
               QTest::qWaitFor([&] { return dconf_->get(SCHEMA, KEY) == QLatin1String("false"); }, 10000);
    }
    bool off(Session&) override { return dconf_->set(SCHEMA, KEY, QStringLiteral("true")); }

private:
    const QString SCHEMA = QStringLiteral("org.gnome.desktop.notifications");
    const QString KEY = QStringLiteral("show-banners");
    std::unique_ptr<DconfService> dconf_;
};

// A program recording from the microphone, through the session's own PipeWire.
class MicrophoneInUse : public NotNow {
public:
    bool on(Session& session) override
    {
        pipewire_ = std::make_unique<PipeWireSession>(session.runtimeDir(), session.busAddress());
        return pipewire_->isRunning();
    }
    // The stream runs once the session manager has linked it.
    bool inForce() override
    {
        pipewire_->keepCapturing();
        return pipewire_->captureRuns();
    }
    bool off(Session&) override
    {
        pipewire_->stopCapturing();
        return true;
    }

private:
    std::unique_ptr<PipeWireSession> pipewire_;
};

// A window of another program, fullscreen and active, under openbox.
class Presenting : public NotNow {
public:
    bool on(Session& session) override
    {
        const QByteArray display = session.environment().value(QStringLiteral("DISPLAY")).toUtf8();
        wm_ = std::make_unique<WindowManager>(display);
        window_ = std::make_unique<XWindow>(display);
        return wm_->isRunning() && window_->isOpen();
    }
    // In front again, after the app's own window took the focus at start.
    bool inForce() override
    {
        window_->activate();
        window_->setFullscreen(true);
        return window_->activeWindow() == window_->id();
    }
    bool off(Session&) override
    {
        window_->setFullscreen(false);
        return true;
    }

private:
    std::unique_ptr<WindowManager> wm_;
    std::unique_ptr<XWindow> window_;
};

std::unique_ptr<NotNow> makeNotNow(const QString& kind)
{
    if (kind == QLatin1String("kde"))
        return std::make_unique<KdeDoNotDisturb>();
    if (kind == QLatin1String("gnome"))
        return std::make_unique<GnomeDoNotDisturb>();
    if (kind == QLatin1String("microphone"))
        return std::make_unique<MicrophoneInUse>();
    return std::make_unique<Presenting>();
}

}  // namespace

class NotNowTest : public QObject {
    Q_OBJECT
private slots:
    void aBreakWaitsUntilNotNowEnds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("word");
        QTest::newRow("KDE's Do Not Disturb") << QStringLiteral("kde") << QStringLiteral("do-not-disturb");
        QTest::newRow("GNOME's Do Not Disturb") << QStringLiteral("gnome") << QStringLiteral("do-not-disturb");
        QTest::newRow("a microphone in use") << QStringLiteral("microphone") << QStringLiteral("call");
        QTest::newRow("a fullscreen window") << QStringLiteral("fullscreen") << QStringLiteral("presenting");
    }
    void aBreakWaitsUntilNotNowEnds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, word);
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        const std::unique_ptr<NotNow> notNow = makeNotNow(kind);
        QVERIFY(notNow->on(session));

        QVERIFY(session.writeData(R"({"idleMin": 1})"));
        session.standInForIdleTime();
        session.startApp();
        WAIT_FOR(session.mainWindow() != 0);
        WAIT_FOR(notNow->inForce());
        // A minute without input.
        session.setIdleSeconds(65);
        WAIT_FOR(session.readsNameStartingWith(QStringLiteral("Away · ")));

        // Back: the break is held, and says why.
        session.setIdleSeconds(0);
        WAIT_FOR(held(session) == word);
        QCOMPARE(session.prompt().id, 0ull);
        QVERIFY(!session.readNames().contains(QStringLiteral("Welcome back, away 1 min")));

        // Over: the prompt, for the minute away.
        QVERIFY(notNow->off(session));
        QVERIFY2(QTest::qWaitFor([&] { return session.prompt().id != 0; }, 5000), "no prompt within 5 s");
        QCOMPARE(held(session), QStringLiteral("null"));
        WAIT_FOR(session.readNames().contains(QStringLiteral("Welcome back, away 1 min")));
        QVERIFY(session.press(QStringLiteral("Done — log 5")));
        WAIT_FOR(session.data().value(QStringLiteral("log")).toArray().size() == 1);
        QVERIFY(session.firstAwayMs() >= 60000);
    }
};

QTEST_GUILESS_MAIN(NotNowTest)
#include "test_not_now.moc"
