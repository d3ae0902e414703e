// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The exercises taken out of the rotation, as chips that bring them back, under the caption
// "Removed · click to add back". Shown only while something is removed.

#include "views/toolkit/keyed_rows.h"

#include <QWidget>

namespace tarvolin {

class AdaptiveGridLayout;
class OutlineButton;
class Store;

class RemovedSection : public QWidget {
    Q_OBJECT
public:
    explicit RemovedSection(Store& store, QWidget* parent = nullptr);
    // True when chips came or went.
    bool refresh();
    OutlineButton* chip(const QString& id) const { return chips_.row(id); }

private:
    OutlineButton* makeChip(const QString& id);

    Store& store_;
    AdaptiveGridLayout* grid_;
    KeyedRows<OutlineButton> chips_;
};

}  // namespace tarvolin
