// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/toolkit/persisted_text.h"

#include <QSettings>

namespace tarvolin {

PersistedText::PersistedText(QString key, QString defaultValue)
    : key_(std::move(key)), default_(std::move(defaultValue))
{
}

QString PersistedText::value() const
{
    // A new QSettings per call reads what is stored now, including changes made through other
    // objects.
    const QSettings settings(QString::fromLatin1(SETTINGS_NAME), QString::fromLatin1(SETTINGS_NAME));
    const QVariant stored = settings.value(key_);
    // A stored empty string is still valid and comes back as it is.
    return stored.isValid() ? stored.toString() : default_;
}

void PersistedText::setValue(const QString& value)
{
    QSettings settings(QString::fromLatin1(SETTINGS_NAME), QString::fromLatin1(SETTINGS_NAME));
    settings.setValue(key_, value);
    // Without sync() the write would wait for the event loop or the destructor.
    settings.sync();
}

}  // namespace tarvolin
