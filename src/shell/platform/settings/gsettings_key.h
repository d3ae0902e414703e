// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One boolean or text key of GSettings, followed through its change notification (dconf tells
// every process that reads the key). Used for what the desktop keeps there: Do Not Disturb, high
// contrast, event sounds.

#include <QObject>
#include <QString>

namespace tarvolin {

class GSettingsKey : public QObject {
    Q_OBJECT
public:
    enum class Type { Boolean, Text };
    // A schema that is not installed, or a key that is missing or not of `type`, is not
    // followed; problem() says why.
    GSettingsKey(const QString& schema, const QString& key, Type type = Type::Boolean, QObject* parent = nullptr);
    ~GSettingsKey() override;
    GSettingsKey(const GSettingsKey&) = delete;
    GSettingsKey& operator=(const GSettingsKey&) = delete;

    bool isFollowing() const { return settings_ != nullptr; }
    QString problem() const { return problem_; }
    // A boolean key's value; false while it is not followed.
    bool value() const;
    // A text key's value; empty while it is not followed.
    QByteArray text() const;

signals:
    void changed();

private:
    QByteArray key_;
    QString problem_;
    void* settings_ = nullptr;  // GSettings, kept out of this header with GLib's names
    unsigned long handler_ = 0;
};

// Whether this session is GNOME's (XDG_CURRENT_DESKTOP names it): GNOME's settings outlive its
// sessions, and say nothing about another desktop.
bool inGnomeSession();

}  // namespace tarvolin
