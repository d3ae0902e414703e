// The prompt under a window manager, with Tarvolin's window left open behind another program's:
// it stays in sight while the user is in the other program, hands the keyboard back there when
// answered without bringing Tarvolin's window forward, and has a title of its own. And the main
// window's first frame fits a small screen.

#include "session.h"
#include "shell/platform/not_now_fixtures.h"

#include <QJsonArray>
#include <QtTest>

using namespace tarvolin::testing;

namespace {

constexpr int WAIT_MS = 20000;
#define WAIT_FOR(condition) QVERIFY2(QTest::qWaitFor([&] { return bool(condition); }, WAIT_MS), #condition)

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
        QVERIFY2(QRect(0, 16, 1280, 720 - 16).contains(window),
                 qPrintable(QStringLiteral("%1x%2 at %3,%4").arg(window.width()).arg(window.height())
                                .arg(window.x()).arg(window.y())));

        // The user works in another program, Tarvolin's window behind it.
        XWindow editor(display);
        QVERIFY(editor.isOpen());
        editor.activate();
        WAIT_FOR(editor.activeWindow() == editor.id());

        QCOMPARE(session.runSecondCopy({QStringLiteral("--log-now")}), 0);
        WAIT_FOR(session.prompt().id != 0);
        const qulonglong prompt = session.prompt().id;
        WAIT_FOR(editor.activeWindow() == prompt);
        // Back to the editor: the prompt stays in sight, above it.
        editor.activate();
        WAIT_FOR(editor.activeWindow() == editor.id());
        QVERIFY(session.prompt().id == prompt);
        QVERIFY(editor.stacking().indexOf(quint32(prompt)) > editor.stacking().indexOf(editor.id()));
        QVERIFY(session.screenshot(QStringLiteral("prompt-openbox")));

        // Answered with the keyboard in the prompt: the editor has it again, Tarvolin's window
        // stays behind.
        QCOMPARE(session.xdotool({QStringLiteral("windowactivate"), QString::number(prompt)}), 0);
        WAIT_FOR(editor.activeWindow() == prompt);
        QVERIFY(session.press(QStringLiteral("Done — log 5")));
        WAIT_FOR(session.data().value(QStringLiteral("log")).toArray().size() == 1);
        WAIT_FOR(session.prompt().id == 0);
        WAIT_FOR(editor.activeWindow() == editor.id());
        const QList<quint32> stacking = editor.stacking();
        QVERIFY(stacking.indexOf(quint32(main)) < stacking.indexOf(editor.id()));
    }
};

QTEST_GUILESS_MAIN(WindowManagersTest)
#include "test_window_managers.moc"
