// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Starting with the session: the desktop's autostart entry for Tarvolin, kept in line with the
// document's launchAtLogin.

#include <QString>

namespace tarvolin {

class LoginItem {
public:
    virtual ~LoginItem() = default;
    // Whether the desktop will start Tarvolin at login now.
    virtual bool isRegistered() const = 0;
    // Each says whether it worked, and why not in `error`.
    virtual bool registerItem(QString* error = nullptr) = 0;
    virtual bool unregisterItem(QString* error = nullptr) = 0;
};

// The freedesktop autostart entry "org.tarvolin.Tarvolin.desktop" in a folder, normally
// $XDG_CONFIG_HOME/autostart, that starts `program`. Writing or removing it removes the
// "tarvolin.desktop" an earlier version wrote there.
class AutostartEntry : public LoginItem {
public:
    AutostartEntry(QString folder, QString program);
    QString path() const;
    // An entry that starts another program (this one moved, or was installed elsewhere), or one
    // turned off in the desktop's settings (Hidden, or GNOME's enabled key set false), counts as
    // not registered, so that registering puts it right.
    bool isRegistered() const override;
    bool registerItem(QString* error = nullptr) override;
    bool unregisterItem(QString* error = nullptr) override;

private:
    bool removeOldEntry(QString* error) const;

    QString folder_;
    QString program_;
};

// The user's autostart folder.
QString autostartFolder();
// `program` as one argument of a command line: in double quotes, with ", `, $ and \ escaped (as
// D-Bus service files and the Desktop Entry rules read it).
QString shellQuoted(const QString& program);
// `program` as the Exec key's one argument: quoted and escaped by the Desktop Entry rules, so
// spaces, quotes, dollars, backslashes and percents in its path stay part of it.
QString desktopEntryExec(const QString& program);

}  // namespace tarvolin
