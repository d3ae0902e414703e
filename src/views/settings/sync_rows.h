// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The settings card's rows for sharing the day with the user's other computers: a switch, the
// folder shared through (chosen with the desktop's folder chooser, or another one chosen), and
// this computer's name as the others show it. What they show is read from the user settings,
// where the shell keeps it.

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

namespace tarvolin {

class OutlineButton;
class SwitchRow;

class SyncRows : public QWidget {
    Q_OBJECT
public:
    struct Commands {
        // The desktop's folder chooser; empty when the user changed their mind.
        std::function<QString()> chooseFolder;
        // Shares through the folder (empty: no longer), false for one that is not there.
        std::function<bool(const QString&)> shareThrough;
        // This computer's name (empty: the host name).
        std::function<void(const QString&)> setName;
    };

    explicit SyncRows(Commands commands, QWidget* parent = nullptr);

    // Reads the settings again: the folder, whether it is there, the name.
    void refresh();

    SwitchRow* share() const { return share_; }
    QLineEdit* nameField() const { return name_; }

private:
    void choose();

    Commands commands_;
    SwitchRow* share_;
    QWidget* details_;
    OutlineButton* choose_;
    QLineEdit* name_;
};

}  // namespace tarvolin
