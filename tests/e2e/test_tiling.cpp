// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The prompt under tiling window managers: i3 on an X server, sway with its Xwayland and with
// Qt's native Wayland windows. The user works in a window of their own; another launch asks for
// the prompt: it floats above, at its own size, centred on the output the user is on, and no
// window is made smaller for it. Answered, it gives the user's window the keyboard back.

#include "e2e/harness/session.h"
#include "e2e/harness/tiling.h"
#include "shell/platform/fixtures/not_now_fixtures.h"
#include "util/waits.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QtTest>

#include <functional>

using namespace tarvolin::testing;

namespace {

constexpr int WAIT_MS = 20000;

const QString PROMPT = QStringLiteral("Tarvolin — break");

// sway, headless, with the app drawing through its Xwayland or as a native Wayland client.
class SwaySession : public AppSession {
public:
    explicit SwaySession(bool native) : sway_(!native), native_(native) { a11y_ = startAccessibilityBus(); }
    ~SwaySession() override { stopApp(); }
    QString whyNotReady() const override
    {
        if (!sway_.isRunning())
            return native_ ? QStringLiteral("no sway") : QStringLiteral("no sway with Xwayland");
        return a11y_ ? QString() : QStringLiteral("no accessibility bus");
    }
    bool screenshot(const QString& name) override { return run(QStringLiteral("grim"), {picturePath(name)}) == 0; }
    TilingTree tree() const { return TilingTree(QStringLiteral("swaymsg"), sway_.ipcSocket()); }
    QByteArray x11Display() const { return sway_.x11Display(); }
    QByteArray waylandDisplay() const { return sway_.socket(); }

protected:
    void addDesktop(QProcessEnvironment& env) const override
    {
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromUtf8(sway_.socket()));
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        if (native_)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        else
            env.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(sway_.x11Display()));
    }

private:
    SwayCompositor sway_;
    bool native_;
    bool a11y_ = false;
};

// Where the window manager has put a window once it stays there: a new window gets its title
// bar a moment after its place.
QRect settledPlace(const std::function<std::optional<TiledWindow>()>& window)
{
    QRect place;
    QElapsedTimer unchanged;
    unchanged.start();
    (void)QTest::qWaitFor(
        [&] {
            if (const QRect now = window() ? window()->rect : QRect(); now != place) {
                place = now;
                unchanged.restart();
            }
            return unchanged.elapsed() >= 500;
        },
        WAIT_MS);
    return place;
}

// The app's main window is up (tiled, as any window), then the user opens theirs, which takes
// the focus. `openUsersWindow` opens it and finds it in the tree from then on.
void promptFloatsAboveTheUsersWindow(
    AppSession& session, const TilingTree& tree,
    const std::function<std::function<std::optional<TiledWindow>()>()>& openUsersWindow, const QString& picture)
{
    QVERIFY(session.writeData(R"({"idleMin": 5})"));
    session.startApp();
    WAIT_FOR(tree.window(QStringLiteral("Tarvolin")) && tree.window(QStringLiteral("Tarvolin"))->focused);
    const auto users = openUsersWindow();
    WAIT_FOR(users() && tree.focus(*users()));
    WAIT_FOR(users()->focused);
    const QRect before = settledPlace(users);

    QCOMPARE(session.runSecondCopy({QStringLiteral("--log-now")}), 0);
    WAIT_FOR(tree.window(PROMPT));
    const TiledWindow prompt = *tree.window(PROMPT);
    const QRect output = tree.focusedOutput();
    if (!picture.isEmpty())
        QVERIFY(session.screenshot(picture));
    QVERIFY(prompt.floating);
    QVERIFY2(prompt.rect.width() < 600 && prompt.rect.height() < 600,
             qPrintable(QStringLiteral("the prompt is %1x%2").arg(prompt.rect.width()).arg(prompt.rect.height())));
    // Centred with whatever frame the window manager puts round it; i3 places a window asked for
    // at a position as if it had its title bar, then leaves the bar off (a frameless window):
    // within a title bar's height of the centre.
    const QPoint offCentre = prompt.frame.center() - output.center();
    QVERIFY2(std::abs(offCentre.x()) <= 24 && std::abs(offCentre.y()) <= 24,
             qPrintable(QStringLiteral("%1,%2 from the output's centre (%3,%4 %5x%6 on %7,%8 %9x%10)")
                            .arg(offCentre.x())
                            .arg(offCentre.y())
                            .arg(prompt.frame.x())
                            .arg(prompt.frame.y())
                            .arg(prompt.frame.width())
                            .arg(prompt.frame.height())
                            .arg(output.x())
                            .arg(output.y())
                            .arg(output.width())
                            .arg(output.height())));
    QCOMPARE(users()->rect, before);

    WAIT_FOR(session.press(QStringLiteral("Done — log 5")));
    WAIT_FOR(session.logSize() == 1);
    WAIT_FOR(!tree.window(PROMPT));
    WAIT_FOR(users()->focused);
    QCOMPARE(users()->rect, before);
}

}  // namespace

class TilingTest : public QObject {
    Q_OBJECT
private slots:
    void underI3()
    {
        Session session(QSize(1280, 720));
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        const QByteArray display = session.environment().value(QStringLiteral("DISPLAY")).toUtf8();
        I3WindowManager i3(display);
        QVERIFY(i3.isRunning());
        std::unique_ptr<XWindow> editor;
        promptFloatsAboveTheUsersWindow(
            session, i3.tree(),
            [&] {
                editor = std::make_unique<XWindow>(display);
                const TilingTree tree = i3.tree();
                return [&editor, tree]() -> std::optional<TiledWindow> {
                    for (const TiledWindow& window : tree.windows())
                        if (window.x11Window == editor->id())
                            return window;
                    return std::nullopt;
                };
            },
            QStringLiteral("i3-prompt-floats"));
    }

    void underSwayThroughXwayland()
    {
        SwaySession session(false);
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        std::unique_ptr<XWindow> editor;
        promptFloatsAboveTheUsersWindow(
            session, session.tree(),
            [&] {
                editor = std::make_unique<XWindow>(session.x11Display());
                const TilingTree tree = session.tree();
                return [&editor, tree]() -> std::optional<TiledWindow> {
                    for (const TiledWindow& window : tree.windows())
                        if (window.x11Window == editor->id())
                            return window;
                    return std::nullopt;
                };
            },
            QStringLiteral("sway-xwayland-prompt-floats"));
    }

    void underSwayNatively()
    {
        SwaySession session(true);
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        std::unique_ptr<WaylandWindow> editor;
        promptFloatsAboveTheUsersWindow(
            session, session.tree(),
            [&] {
                editor = std::make_unique<WaylandWindow>(session.waylandDisplay(), QStringLiteral("Editor"));
                const TilingTree tree = session.tree();
                return [tree] { return tree.window(QStringLiteral("Editor")); };
            },
            QStringLiteral("sway-native-prompt-floats"));
    }
};

QTEST_GUILESS_MAIN(TilingTest)
#include "test_tiling.moc"
