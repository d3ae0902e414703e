// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A word the dashboard has to say once, under the tab bar: a card with the text (which can be
// selected and copied, as it may hold a command) and a button that puts it away.

#include "views/controls/card.h"

class QLabel;

namespace tarvolin {

class NoticeCard : public Card {
    Q_OBJECT
public:
    explicit NoticeCard(QWidget* parent = nullptr);
    // `command`, where the text holds it, stays on one line: a command broken at its hyphen reads
    // as two and is copied wrong.
    void setText(const QString& text, const QString& command = {});
    QString text() const { return plain_; }

signals:
    // "Got it": the card hid itself.
    void dismissed();

private:
    QLabel* text_;
    QString plain_;
};

}  // namespace tarvolin
