// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/settings/user_settings.h"

#include <QSettings>

namespace tarvolin {

namespace {

// Reads and writes single values of the per-user settings file, turning each typed key into a
// string key. No state is kept between calls: a read opens its own QSettings, and both private
// writers end in the one that syncs before it returns. Text falls back where its key is absent, a
// switch where its text is neither of the two it knows.
QSettings file()
{
    return QSettings(QString::fromLatin1(SETTINGS_NAME), QString::fromLatin1(SETTINGS_NAME));
}

void write(const QString& key, const QVariant& value)
{
    QSettings settings = file();
    settings.setValue(key, value);
    settings.sync();
}

void write(const char* key, const QVariant& value)
{
    write(QString::fromLatin1(key), value);
}

}  // namespace

QString UserSettings::text(const Text& key)
{
    return text(QString::fromLatin1(key.key), QString::fromUtf8(key.fallback));
}

void UserSettings::setText(const Text& key, const QString& value)
{
    write(key.key, value);
}

QString UserSettings::text(const QString& key, const QString& fallback)
{
    // Only an absent key takes the fallback: a stored empty text comes back empty.
    const QVariant stored = file().value(key);
    return stored.isValid() ? stored.toString() : fallback;
}

void UserSettings::setText(const QString& key, const QString& value)
{
    write(key, value);
}

bool UserSettings::flag(const Flag& key)
{
    const QString stored = file().value(QString::fromLatin1(key.key)).toString();
    // The match is exact, so restDaysKeepStreak=True reads as false, its default.
    if (stored == QLatin1String("true"))
        return true;
    if (stored == QLatin1String("false"))
        return false;
    return key.fallback;
}

void UserSettings::setFlag(const Flag& key, bool on)
{
    write(key.key, on ? QStringLiteral("true") : QStringLiteral("false"));
}

QByteArray UserSettings::bytes(const Bytes& key)
{
    // An absent key gives an empty array.
    return file().value(QString::fromLatin1(key.key)).toByteArray();
}

void UserSettings::setBytes(const Bytes& key, const QByteArray& value)
{
    write(key.key, value);
}

}  // namespace tarvolin
