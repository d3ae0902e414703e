// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A text value kept in the user's settings under a key, with a default for a missing key.
// Written at once, so it survives a restart.

#include "model/settings/user_settings.h"

#include <QString>

namespace tarvolin {

class PersistedText {
public:
    PersistedText(QString key, QString defaultValue);
    explicit PersistedText(const UserSettings::Text& key)
        : PersistedText(QString::fromLatin1(key.key), QString::fromUtf8(key.fallback))
    {
    }

    QString value() const;
    void setValue(const QString& value);
    const QString& key() const { return key_; }
    const QString& defaultValue() const { return default_; }

private:
    QString key_;
    QString default_;
};

}  // namespace tarvolin
