// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/toolkit/persisted_text.h"

namespace tarvolin {

// Keeps only a key and a default and caches no value: each read and each write goes to
// UserSettings under that key.
PersistedText::PersistedText(QString key, QString defaultValue)
    : key_(std::move(key)), default_(std::move(defaultValue))
{
}

QString PersistedText::value() const
{
    return UserSettings::text(key_, default_);
}

void PersistedText::setValue(const QString& value)
{
    UserSettings::setText(key_, value);
}

}  // namespace tarvolin
