// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two-button tab bar under the header, "Today" and "Stats", on a card-coloured capsule. The
// selected tab is a lime capsule with dark text; each button reads as "<title> tab" and carries
// the selected state.

#include "views/controls/buttons.h"

#include <QWidget>

namespace tarvolin {

class TabButton : public PaintedButton {
    Q_OBJECT
public:
    TabButton(const QString& title, const QString& value, QWidget* parent = nullptr);
    const QString& value() const { return value_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;

    QString value_;
    bool selected_ = false;
};

class TabBar : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* TODAY = "today";
    static constexpr const char* STATS = "stats";

    explicit TabBar(QWidget* parent = nullptr);
    void select(const QString& value);
    TabButton* button(const QString& value) const;

signals:
    // A tab was clicked; the owner stores the value and selects it.
    void clicked(const QString& value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TabButton* today_;
    TabButton* stats_;
};

}  // namespace tarvolin
