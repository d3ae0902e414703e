// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What start-up takes from the desktop besides the buses: the autostart entry, and where to draw.

#include "shell/platform/startup/display.h"
#include "shell/platform/startup/login_item.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvolin;

namespace {

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QProcessEnvironment environment(const QStringList& pairs)
{
    // The set starts empty and copies nothing from the running process, so a DISPLAY or
    // WAYLAND_DISPLAY on the test machine can't change a row's result.
    QProcessEnvironment env;
    // Only the first equals sign divides a pair: section 0 is the name and everything from section
    // 1 on is the value, so A=b=c would set A to b=c.
    for (const QString& pair : pairs)
        env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return env;
}

}  // namespace

// For a slot with a _data partner, Qt Test runs the partner first to fill the table, then the slot
// once for each row. Tests that touch files work in a QTemporaryDir, so the real autostart folder
// is left alone.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void execKeepsTheProgramOneArgument_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/tarvolin"
                               << "\"/usr/bin/tarvolin\"";
        QTest::newRow("spaces") << "/home/me/My Apps/tarvolin"
                                << "\"/home/me/My Apps/tarvolin\"";
        // Escaping happens twice: quoting the argument puts one backslash before the quote, and
        // the desktop file's string rules then double that backslash. So a"b ends up as a\\"b in
        // the file, and the dollar and backtick below go the same way.
        QTest::newRow("double quote") << "/opt/a\"b/tarvolin"
                                      << "\"/opt/a\\\\\"b/tarvolin\"";
        QTest::newRow("dollar and backtick") << "/opt/$HOME`x`/tarvolin"
                                             << "\"/opt/\\\\$HOME\\\\`x\\\\`/tarvolin\"";
        // One backslash becomes two by quoting and four by the string rules, which the C++ literal
        // writes as eight.
        QTest::newRow("backslash") << "/opt/a\\b/tarvolin"
                                   << "\"/opt/a\\\\\\\\b/tarvolin\"";
        // A percent sign starts a field code in Exec, so a literal one has to be doubled.
        QTest::newRow("percent") << "/opt/100%/tarvolin"
                                 << "\"/opt/100%%/tarvolin\"";
        QTest::newRow("single quote and semicolon") << "/opt/it's;ok/tarvolin"
                                                    << "\"/opt/it's;ok/tarvolin\"";
    }
    void execKeepsTheProgramOneArgument()
    {
        QFETCH(QString, program);
        QTEST(desktopEntryExec(program), "exec");
    }

    void registeringWritesTheEntryAndRemovingDeletesIt()
    {
        QTemporaryDir config;
        const QString folder = config.filePath(QStringLiteral("autostart"));
        AutostartEntry entry(folder, QStringLiteral("/home/me/My Apps/tarvolin"));
        QVERIFY(!entry.isRegistered());
        QVERIFY(entry.registerItem());
        QVERIFY(entry.isRegistered());
        QCOMPARE(entry.path(), folder + QStringLiteral("/org.tarvolin.Tarvolin.desktop"));
        const QByteArray text = read(entry.path());
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nType=Application\n"));
        QVERIFY(text.contains("\nName=Tarvolin\n"));
        QVERIFY(text.contains("\nExec=\"/home/me/My Apps/tarvolin\"\n"));
        QVERIFY(entry.registerItem());  // again: still one entry
        QVERIFY(entry.unregisterItem());
        QVERIFY(!QFile::exists(entry.path()));
        QVERIFY(!entry.isRegistered());
        QVERIFY(entry.unregisterItem());  // nothing to remove

        // An entry left by a copy in another place is put right.
        AutostartEntry moved(folder, QStringLiteral("/opt/tarvolin/bin/tarvolin"));
        // Both objects use the same folder and so the same file. That file exists for moved as
        // well, but its Exec names the other program, so isRegistered must look at the contents;
        // registering then replaces them.
        QVERIFY(entry.registerItem());
        QVERIFY(!moved.isRegistered());
        QVERIFY(moved.registerItem());
        QVERIFY(moved.isRegistered());
        QVERIFY(read(moved.path()).contains("\nExec=\"/opt/tarvolin/bin/tarvolin\"\n"));
    }

    // The entry an earlier version wrote as tarvolin.desktop goes when the new one is written or
    // removed, but only if a Tarvolin wrote it.
    void theOldEntryIsRemovedIfItIsOurs_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<bool>("removed");
        // The Exec path differs from the program under test, so comparing paths alone would leave
        // this one behind.
        QTest::newRow("written by an earlier version")
            << QByteArray("[Desktop Entry]\nName=Tarvolin\nIcon=org.tarvolin.Tarvolin\nExec=\"/old/tarvolin\"\n")
            << true;
        // No Name or Icon here: the matching Exec has to be enough.
        QTest::newRow("starts this program") << QByteArray("[Desktop Entry]\nExec=\"/usr/bin/tarvolin\"\n") << true;
        // The path also ends in tarvolin, but it is another program with an option added, so this
        // file must survive.
        QTest::newRow("the user's own") << QByteArray("[Desktop Entry]\nExec=/home/me/bin/tarvolin --pause\n") << false;
    }
    void theOldEntryIsRemovedIfItIsOurs()
    {
        QFETCH(QByteArray, old);
        QFETCH(bool, removed);
        // Writing and removing must both clear the old entry. Each pass gets a new folder, so the
        // second doesn't start with what the first left.
        for (const bool registering : {true, false}) {
            QTemporaryDir config;
            const QString oldPath = config.filePath(QStringLiteral("tarvolin.desktop"));
            QFile file(oldPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
            file.close();
            AutostartEntry entry(config.path(), QStringLiteral("/usr/bin/tarvolin"));
            QVERIFY(registering ? entry.registerItem() : entry.unregisterItem());
            QCOMPARE(QFile::exists(oldPath), !removed);
            QCOMPARE(entry.isRegistered(), registering);
        }
    }

    void anEntryTurnedOffDoesNotCount_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("registered");
        const QByteArray ours = "[Desktop Entry]\nExec=\"/usr/bin/tarvolin\"\n";
        QTest::newRow("ours") << ours << true;
        QTest::newRow("hidden") << ours + "Hidden=true\n" << false;
        QTest::newRow("turned off in GNOME") << ours + "X-GNOME-Autostart-enabled=false\n" << false;
        // The new group header ends [Desktop Entry], so this Hidden applies to the action and must
        // not switch the entry off.
        QTest::newRow("keys of another group") << ours + "[Desktop Action x]\nHidden=true\n" << true;
        QTest::newRow("another program") << QByteArray("[Desktop Entry]\nExec=\"/old/place/tarvolin\"\n") << false;
    }
    void anEntryTurnedOffDoesNotCount()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir config;
        AutostartEntry entry(config.path(), QStringLiteral("/usr/bin/tarvolin"));
        QFile file(entry.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        QTEST(entry.isRegistered(), "registered");
    }

    void aFolderThatCannotBeMadeIsReported()
    {
        // Tests run as root, which writes anywhere: a plain file where the folder should be.
        QTemporaryDir config;
        const QString folder = config.filePath(QStringLiteral("autostart"));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        AutostartEntry entry(folder, QStringLiteral("/usr/bin/tarvolin"));
        QString error;
        QVERIFY(!entry.registerItem(&error));
        QVERIFY2(error.contains(folder), qPrintable(error));
        QVERIFY(!entry.isRegistered());
    }

    void waylandSessionsDrawThroughXWayland_data()
    {
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<QString>("platform");
        // xcb is expected just where the session is Wayland, DISPLAY is set and QT_QPA_PLATFORM
        // isn't. Each row without xcb breaks one of these conditions.
        QTest::newRow("X11 session") << QStringList{"DISPLAY=:0", "XDG_SESSION_TYPE=x11"} << QString();
        QTest::newRow("Wayland with XWayland") << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << "xcb";
        QTest::newRow("Wayland by session type") << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"} << "xcb";
        QTest::newRow("Wayland without XWayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QString();
        // The first two variables are those of the XWayland row, so QT_QPA_PLATFORM alone makes
        // the difference.
        QTest::newRow("the user chose") << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0",
                                                       "QT_QPA_PLATFORM=wayland"}
                                        << QString();
    }
    void waylandSessionsDrawThroughXWayland()
    {
        QFETCH(QStringList, env);
        QTEST(preferredPlatform(environment(env)), "platform");
    }

    void noDisplaySaysSoInOneLine_data()
    {
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<bool>("missing");
        QTest::newRow("nothing") << QStringList{} << true;
        QTest::newRow("X11") << QStringList{"DISPLAY=:5"} << false;
        QTest::newRow("Wayland") << QStringList{"WAYLAND_DISPLAY=wayland-1"} << false;
        // Asking for xcb supplies no X server, so the missing DISPLAY still counts; offscreen in
        // the next row draws without one.
        QTest::newRow("xcb asked, no display") << QStringList{"QT_QPA_PLATFORM=xcb"} << true;
        QTest::newRow("offscreen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << false;
    }
    void noDisplaySaysSoInOneLine()
    {
        QFETCH(QStringList, env);
        QFETCH(bool, missing);
        // A value means there is nowhere to draw and holds the message; no value means a display
        // was found or isn't needed.
        const std::optional<QString> line = missingDisplay(environment(env));
        QCOMPARE(line.has_value(), missing);
        if (line)
            QVERIFY(!line->contains(QLatin1Char('\n')));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
