// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What `cmake --install` put under its prefix, read as the desktop reads it: the menu entry agrees
// with the login item and its actions are the command line's, and the icons are the program's own
// drawing, the scalable one included.

#include "shell/command_line/command_line.h"
#include "shell/platform/startup/login_item.h"
#include "views/theme/app_icon.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvolin;

namespace {

const QString PREFIX = QStringLiteral(TARVOLIN_INSTALLED);
const QString PROGRAM = PREFIX + QStringLiteral("/bin/tarvolin");

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys of one group of a desktop entry, as written.
QMap<QString, QString> group(const QByteArray& entry, const QByteArray& name)
{
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QByteArray& line : entry.split('\n')) {
        if (line.startsWith('['))
            inGroup = line == '[' + name + ']';
        else if (inGroup && line.contains('=') && !line.startsWith('#'))
            keys.insert(QString::fromUtf8(line.left(line.indexOf('='))),
                        QString::fromUtf8(line.mid(line.indexOf('=') + 1)));
    }
    return keys;
}

QMap<QString, QString> menuEntry(const QByteArray& name = "Desktop Entry")
{
    return group(read(PREFIX + QStringLiteral("/share/applications/org.tarvolin.Tarvolin.desktop")), name);
}

QString iconPath(const QString& size, const char* type)
{
    return QStringLiteral("%1/share/icons/hicolor/%2/apps/org.tarvolin.Tarvolin.%3")
        .arg(PREFIX, size, QLatin1String(type));
}

}  // namespace

class InstalledFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theLoginItemAgreesWithTheMenuEntry()
    {
        QTemporaryDir autostart;
        AutostartEntry login(autostart.path(), PROGRAM);
        QVERIFY(login.registerItem());
        const QMap<QString, QString> started = group(read(login.path()), "Desktop Entry");
        const QMap<QString, QString> menu = menuEntry();
        QCOMPARE(menu.value("Exec"), QStringLiteral("\"%1\"").arg(PROGRAM));
        for (const char* key : {"Type", "Name", "Comment", "Icon", "Exec", "Terminal"})
            QVERIFY2(!menu.value(key).isEmpty() && started.value(key) == menu.value(key), key);
    }

    // Launchers that activate over D-Bus find the service that starts the installed program.
    void theBusServiceStartsTheInstalledProgram()
    {
        QCOMPARE(menuEntry().value("DBusActivatable"), QStringLiteral("true"));
        const QMap<QString, QString> service = group(
            read(PREFIX + QStringLiteral("/share/dbus-1/services/org.tarvolin.Tarvolin.service")), "D-BUS Service");
        QCOMPARE(service.value("Name"), QString::fromLatin1(APP_ID));
        QCOMPARE(service.value("Exec"), QStringLiteral("\"%1\"").arg(PROGRAM));
    }

    void theMenuActionsAreTheCommandLines_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("log") << "log-now"
                             << "Log a set now";
        QTest::newRow("pause") << "pause"
                               << "Pause reminders";
    }
    void theMenuActionsAreTheCommandLines()
    {
        QFETCH(QString, id);
        QVERIFY(menuEntry().value("Actions").split(QLatin1Char(';')).contains(id));
        const QMap<QString, QString> action = menuEntry("Desktop Action " + id.toUtf8());
        QTEST(action.value("Name"), "name");
        const QString option = QStringLiteral("--") + id;
        QCOMPARE(action.value("Exec"), menuEntry().value("Exec") + QLatin1Char(' ') + option);
        // The running copy knows it by the same name as the menu.
        const CommandLine command = parseCommandLine({PROGRAM, option});
        QCOMPARE(command.mode, CommandLine::Mode::Run);
        QCOMPARE(command.action, id);
    }

    void theIconsAreTheProgramsDrawing_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : APP_ICON_SIZES)
            QTest::addRow("%d", size) << size;
    }
    void theIconsAreTheProgramsDrawing()
    {
        QFETCH(int, size);
        const QImage installed(iconPath(QStringLiteral("%1x%1").arg(size), "png"));
        QCOMPARE(installed.size(), QSize(size, size));
        QVERIFY(installed.hasAlphaChannel());
        QCOMPARE(installed.convertToFormat(QImage::Format_ARGB32),
                 renderAppIcon(size).convertToFormat(QImage::Format_ARGB32));
    }

    void theScalableIconDrawsAsThePixels()
    {
        // librsvg, as GNOME draws icons with.
        QTemporaryDir dir;
        const QString drawn = dir.filePath(QStringLiteral("svg.png"));
        QCOMPARE(
            QProcess::execute(QStringLiteral("rsvg-convert"),
                              {QStringLiteral("-w"), QStringLiteral("256"), QStringLiteral("-h"), QStringLiteral("256"),
                               QStringLiteral("-o"), drawn, iconPath(QStringLiteral("scalable"), "svg")}),
            0);
        const QImage svg = QImage(drawn).convertToFormat(QImage::Format_ARGB32);
        const QImage png = QImage(iconPath(QStringLiteral("256x256"), "png")).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(svg.size(), png.size());
        // The pixels put the glyph on whole pixels and smooth edges their own way; a shape out of
        // place, or missing, differs by far more.
        int apart = 0;
        for (int y = 0; y < png.height(); ++y) {
            for (int x = 0; x < png.width(); ++x) {
                const QColor a = svg.pixelColor(x, y);
                const QColor b = png.pixelColor(x, y);
                if (qAbs(a.alpha() - b.alpha()) > 48 || qAbs(a.red() - b.red()) > 48 ||
                    qAbs(a.green() - b.green()) > 48)
                    ++apart;
            }
        }
        QVERIFY2(apart < png.width() * png.height() / 500, qPrintable(QString::number(apart)));
    }
};

QTEST_GUILESS_MAIN(InstalledFilesTest)
#include "test_installed_files.moc"
