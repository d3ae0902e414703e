// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/startup/login_item.h"

#include "logging/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace tarvolin {

namespace {

constexpr const char* ENTRY_NAME = "org.tarvolin.Tarvolin.desktop";
// Earlier versions named the entry after the program.
constexpr const char* OLD_ENTRY_NAME = "tarvolin.desktop";
constexpr const char* ICON = "org.tarvolin.Tarvolin";

// Name, icon and program as in the installed desktop entry, so the desktop's list of what starts
// at login shows Tarvolin as its menu does.
QByteArray entryText(const QString& program)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tarvolin\n"
                          "Comment=Exercise breaks when you come back to your desk\n"
                          "Icon=%1\n"
                          "Exec=%2\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(QLatin1String(ICON), desktopEntryExec(program))
        .toUtf8();
}

// Keys of the [Desktop Entry] group, as written.
QString entryValue(const QByteArray& text, const QByteArray& key)
{
    bool inGroup = false;
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('['))
            inGroup = line == "[Desktop Entry]";
        else if (inGroup && line.startsWith(key + '='))
            return QString::fromUtf8(line.mid(key.size() + 1)).trimmed();
    }
    return QString();
}

}  // namespace

QString autostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QString shellQuoted(const QString& program)
{
    // Inside double quotes, ", `, $ and \ take a backslash.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

QString desktopEntryExec(const QString& program)
{
    // The quoted program is then escaped as any string value is, and % would start a field code.
    QString value;
    for (const QChar c : shellQuoted(program)) {
        if (c == QLatin1Char('\\'))
            value += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            value += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            value += QStringLiteral("\\r");
        else if (c == QLatin1Char('%'))
            value += QStringLiteral("%%");
        else
            value += c;
    }
    return value;
}

AutostartEntry::AutostartEntry(QString folder, QString program)
    : folder_(std::move(folder)), program_(std::move(program))
{
}

QString AutostartEntry::path() const
{
    return folder_ + QLatin1Char('/') + QLatin1String(ENTRY_NAME);
}

bool AutostartEntry::isRegistered() const
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    return entryValue(text, "Exec") == desktopEntryExec(program_) &&
           entryValue(text, "Hidden").compare(QLatin1String("true"), Qt::CaseInsensitive) != 0 &&
           entryValue(text, "X-GNOME-Autostart-enabled").compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

// The old entry goes only if a Tarvolin wrote it (its icon, or this program), not one the user
// wrote by hand under that name.
bool AutostartEntry::removeOldEntry(QString* error) const
{
    QFile file(folder_ + QLatin1Char('/') + QLatin1String(OLD_ENTRY_NAME));
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = file.readAll();
    file.close();
    if (entryValue(text, "Icon") != QLatin1String(ICON) && entryValue(text, "Exec") != desktopEntryExec(program_))
        return true;
    return file.remove() ||
           failed(error, QStringLiteral("cannot remove %1: %2").arg(file.fileName(), file.errorString()));
}

bool AutostartEntry::registerItem(QString* error)
{
    if (!QDir().mkpath(folder_))
        return failed(error, QStringLiteral("cannot create the folder %1").arg(folder_));
    QSaveFile file(path());
    const QByteArray text = entryText(program_);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return failed(error, QStringLiteral("cannot write %1: %2").arg(path(), file.errorString()));
    return removeOldEntry(error);
}

bool AutostartEntry::unregisterItem(QString* error)
{
    QFile file(path());
    if (file.exists() && !file.remove())
        return failed(error, QStringLiteral("cannot remove %1: %2").arg(path(), file.errorString()));
    return removeOldEntry(error);
}

}  // namespace tarvolin
