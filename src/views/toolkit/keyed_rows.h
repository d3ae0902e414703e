// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rows of a list kept per key (an exercise id, a log position): a row is made once for its
// key, kept while the key stays, moved when the order changes, and removed only when its key goes.
// So a refresh that finds the same keys changes no widget, and a row never disappears under a
// drag or a click it is handling: a row that goes is deleted later, from the event loop.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace tarvolin {

template <typename Row>
class KeyedRows {
public:
    using Make = std::function<Row*(const QString& key)>;
    // Puts the rows, in key order, where they belong (a stack, a grid).
    using Place = std::function<void(const QList<Row*>& rows)>;

    KeyedRows(Make make, Place place) : make_(std::move(make)), place_(std::move(place)) {}

    // True when rows were made, removed or reordered.
    bool sync(QStringList keys)
    {
        keys.removeDuplicates();
        if (keys == keys_)
            return false;
        QHash<QString, Row*> kept;
        QList<Row*> ordered;
        for (const QString& key : std::as_const(keys)) {
            Row* row = rows_.take(key);
            if (!row)
                row = make_(key);
            kept.insert(key, row);
            ordered.append(row);
        }
        for (Row* gone : std::as_const(rows_)) {
            gone->hide();
            gone->deleteLater();
        }
        rows_ = kept;
        keys_ = keys;
        ordered_ = ordered;
        place_(ordered_);
        return true;
    }

    Row* row(const QString& key) const { return rows_.value(key); }
    const QList<Row*>& rows() const { return ordered_; }
    const QStringList& keys() const { return keys_; }

private:
    Make make_;
    Place place_;
    QHash<QString, Row*> rows_;
    QStringList keys_;
    QList<Row*> ordered_;
};

}  // namespace tarvolin
