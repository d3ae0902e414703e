// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One boolean key of GSettings, followed through its change notification (dconf tells every
// process that reads the key). Used for what the desktop keeps there: Do Not Disturb, high
// contrast.

#include <QObject>
#include <QString>

namespace tarvolin {

class GSettingsKey : public QObject {
    Q_OBJECT
public:
    // A schema that is not installed, or a key that is missing or not a boolean, is not followed;
    // problem() says why.
    GSettingsKey(const QString& schema, const QString& key, QObject* parent = nullptr);
    ~GSettingsKey() override;
    GSettingsKey(const GSettingsKey&) = delete;
    GSettingsKey& operator=(const GSettingsKey&) = delete;

    bool isFollowing() const { return settings_ != nullptr; }
    QString problem() const { return problem_; }
    // The key's value; false while it is not followed.
    bool value() const;

signals:
    void changed();

private:
    QByteArray key_;
    QString problem_;
    void* settings_ = nullptr;  // GSettings, kept out of this header with GLib's names
    unsigned long handler_ = 0;
};

}  // namespace tarvolin
