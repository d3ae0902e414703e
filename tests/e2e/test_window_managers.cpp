// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The prompt under a window manager, with Tarvolin's window left open behind another program's:
// it stays in sight while the user is in the other program, hands the keyboard back there when
// answered without bringing Tarvolin's window forward, and has a title of its own. And the main
// window's first frame fits a small screen.

#include "e2e/harness/prompt_focus.h"
#include "e2e/harness/session.h"
#include "util/waits.h"

#include <QJsonArray>
#include <QtTest>

using namespace tarvolin::testing;

namespace {

constexpr int WAIT_MS = 20000;

// KWin as a KDE user has it: Wayland with Xwayland, its default configuration (which hides the
// utility windows of inactive applications), no tray. The app draws through Xwayland.
class KWinSession : public AppSession {
public:
    KWinSession() : kwin_(true) { a11y_ = startAccessibilityBus(); }
    ~KWinSession() override { stopApp(); }
    QString whyNotReady() const override
    {
        if (!kwin_.isRunning())
            return QStringLiteral("no KWin");
        if (kwin_.x11Display().isEmpty())
            return QStringLiteral("no Xwayland");
        return a11y_ ? QString() : QStringLiteral("no accessibility bus");
    }
    bool screenshot(const QString&) override { return false; }

protected:
    void addDesktop(QProcessEnvironment& env) const override
    {
        env.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(kwin_.x11Display()));
        env.insert(QStringLiteral("XAUTHORITY"), QString::fromUtf8(kwin_.xauthority()));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromUtf8(kwin_.socket()));
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    }

private:
    KWinCompositor kwin_;
    bool a11y_ = false;
};

}  // namespace

class WindowManagersTest : public QObject {
    Q_OBJECT
private slots:
    void underOpenbox()
    {
        Session session(QSize(1280, 720));
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        const QByteArray display = session.environment().value(QStringLiteral("DISPLAY")).toUtf8();
        WindowManager openbox(display);
        QVERIFY(openbox.isRunning());
        session.startApp();  // a first run: the window opens
        WAIT_FOR(session.mainWindow() != 0);
        const qulonglong main = session.mainWindow();
        // On the screen whole, with openbox's title bar above it.
        const QRect window = session.frameOf(main);
        QVERIFY2(QRect(0, 16, 1280, 720 - 16).contains(window), qPrintable(QStringLiteral("%1x%2 at %3,%4")
                                                                               .arg(window.width())
                                                                               .arg(window.height())
                                                                               .arg(window.x())
                                                                               .arg(window.y())));

        // Its title bar drawn dark where the window manager follows GTK's variant.
        QCOMPARE(session.propertyOf(main, QStringLiteral("_GTK_THEME_VARIANT")), QStringLiteral("\"dark\""));
        QVERIFY(session.screenshot(QStringLiteral("main-openbox-720")));
        promptStaysAndGivesTheKeyboardBack(session, display, main,
                                           QStringLiteral("openbox-prompt-above-another-window"));
    }

    // A first run asked for a set (`tarvolin --log-now` with no copy running): the window that
    // a first run shows comes up behind the prompt, which keeps the keyboard, and Return logs.
    void aPromptAskedForAtLaunchKeepsTheKeyboard()
    {
        Session session(QSize(1280, 720));
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        WindowManager openbox(session.environment().value(QStringLiteral("DISPLAY")).toUtf8());
        QVERIFY(openbox.isRunning());
        session.startApp({QStringLiteral("--log-now")});
        WAIT_FOR(session.prompt().id != 0 && session.mainWindow() != 0);
        const qulonglong prompt = session.prompt().id;
        WAIT_FOR(session.focusedWindow() == prompt);
        // Past the moment the keys are kept from a new prompt, and the window is up: still there.
        QVERIFY2(!QTest::qWaitFor([&] { return session.focusedWindow() != prompt; }, 1000),
                 "the window took the keyboard");
        QCOMPARE(session.xdotool({QStringLiteral("key"), QStringLiteral("Return")}), 0);
        WAIT_FOR(session.data().value(QStringLiteral("log")).toArray().size() == 1);
    }

    // Two monitors side by side. The window opens on the one with the pointer, the first time and
    // each time after it was hidden; moved by the user while shown, it stays where they put it.
    void theWindowOpensWhereThePointerIs()
    {
        Session session(QSize(2560, 720));
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        const QRect left(0, 0, 1280, 720);
        const QRect right(1280, 0, 1280, 720);
        QVERIFY(session.setMonitors({left, right}));
        const auto pointerTo = [&](QPoint at) {
            return session.xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}) ==
                   0;
        };
        QVERIFY(pointerTo(right.center()));
        session.startApp();  // a first run: the window opens
        WAIT_FOR(session.mainWindow() != 0);
        const qulonglong main = session.mainWindow();
        WAIT_FOR(right.contains(session.frameOf(main)));
        QVERIFY(session.screenshot(QStringLiteral("main-on-the-second-monitor")));

        WAIT_FOR(session.focusedWindow() == main);
        QCOMPARE(session.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+h")}), 0);
        WAIT_FOR(session.mainWindow() == 0);
        QVERIFY(pointerTo(left.center()));
        QCOMPARE(session.runSecondCopy({QStringLiteral("--show")}), 0);
        WAIT_FOR(session.mainWindow() != 0);
        WAIT_FOR(left.contains(session.frameOf(session.mainWindow())));

        const QPoint moved(1400, 20);
        QCOMPARE(session.xdotool({QStringLiteral("windowmove"), QString::number(session.mainWindow()),
                                  QString::number(moved.x()), QString::number(moved.y())}),
                 0);
        WAIT_FOR(session.frameOf(session.mainWindow()).topLeft() == moved);
        QCOMPARE(session.runSecondCopy({QStringLiteral("--show")}), 0);
        QVERIFY(!QTest::qWaitFor([&] { return session.frameOf(session.mainWindow()).topLeft() != moved; }, 1000));
    }

    void underKWin()
    {
        KWinSession session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        const QProcessEnvironment env = session.environment();
        qputenv("XAUTHORITY", env.value(QStringLiteral("XAUTHORITY")).toUtf8());
        session.startApp();  // no tray: the window opens
        WAIT_FOR(session.mainWindow() != 0);
        promptStaysAndGivesTheKeyboardBack(session, env.value(QStringLiteral("DISPLAY")).toUtf8(),
                                           session.mainWindow());
    }
};

QTEST_GUILESS_MAIN(WindowManagersTest)
#include "test_window_managers.moc"
