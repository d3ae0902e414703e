// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Today's log: every answered break and every set logged by hand, newest first, and the button
// that empties the day.

#include "model/records.h"
#include "views/controls/card.h"
#include "views/toolkit/keyed_rows.h"

class QLabel;
class QVBoxLayout;

namespace tarvolin {

class Store;

// "09:12 · away 12 min", or "08:00 · logged manually".
QString logWhenText(const LogEntry& entry);
// "15 press-ups", or "Skipped press-ups"; `name` is the exercise's name.
QString logWhatText(const LogEntry& entry, const QString& name);

// One entry: a hairline, then when on the left and what on the right.
class LogRow : public QWidget {
    Q_OBJECT
public:
    explicit LogRow(QWidget* parent = nullptr);
    void showEntry(const LogEntry& entry, const QString& name);
    QLabel* whenLabel() const { return when_; }
    QLabel* whatLabel() const { return what_; }

private:
    QLabel* when_;
    QLabel* what_;
    bool done_ = false;
};

class LogPanel : public Card {
    Q_OBJECT
public:
    explicit LogPanel(Store& store, QWidget* parent = nullptr);
    void refresh();
    const QList<LogRow*>& rows() const { return rows_.rows(); }

private:
    Store& store_;
    QLabel* empty_;
    QWidget* entries_;
    QVBoxLayout* entriesStack_;
    KeyedRows<LogRow> rows_;
};

}  // namespace tarvolin
