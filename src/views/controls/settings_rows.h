// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two settings rows: a title (14 semibold) with an optional hint (12, muted) on the left and
// the control at the trailing edge. StepperRow shows a value between minus and plus buttons and
// only reports taps (and, where the value may be typed, what was typed); SwitchRow holds a
// PillSwitch bound to a boolean, and its hint wraps.

#include "views/controls/binding.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace tarvolin {

class PillSwitch;
class RoundIconButton;

// How a title longer than its room shows: on more lines as a label of the row does, or as a name
// (the user's own, or an exercise's in another language): on one line while it fits there, on
// more at its word breaks where not, never cut short.
enum class TitleFit { Wrap, Name };

class StepperRow : public QWidget {
    Q_OBJECT
public:
    // `dec` and `inc` are called on a tap; the row never changes `value` itself: the caller
    // changes its data and passes the new text through setValue on its next refresh.
    StepperRow(const QString& title, const std::optional<QString>& hint, const QString& value,
               std::function<void()> dec, std::function<void()> inc, TitleFit fit = TitleFit::Wrap,
               QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setHint(const std::optional<QString>& hint);
    void setValue(const QString& value);
    // The value becomes a field the user may also type into, Up and Down stepping it as the
    // buttons do; `typed` gets the text on Return or when the field loses focus, and the caller's
    // next setValue shows what it made of it.
    void letValueBeTyped(std::function<void(const QString&)> typed);
    // The name the buttons and the field are read by, where the title on the screen says less
    // than that on its own (a row under a heading).
    void setSpokenTitle(const QString& title);
    QString title() const;
    std::optional<QString> hint() const;
    QString value() const;

    RoundIconButton* decreaseButton() const { return dec_; }
    RoundIconButton* increaseButton() const { return inc_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* hintLabel() const { return hint_; }
    QLabel* valueLabel() const { return value_; }
    // Nothing until letValueBeTyped.
    QLineEdit* valueField() const { return field_; }

private:
    void nameControls();

    QLabel* title_;
    QLabel* hint_;
    QLabel* value_;
    QLineEdit* field_ = nullptr;
    QString spoken_;
    RoundIconButton* dec_;
    RoundIconButton* inc_;
};

class SwitchRow : public QWidget {
    Q_OBJECT
public:
    SwitchRow(const QString& title, const std::optional<QString>& hint, Binding<bool> isOn, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setHint(const std::optional<QString>& hint);
    QString title() const;
    std::optional<QString> hint() const;
    // Re-reads the binding (PillSwitch::sync).
    void sync();

    PillSwitch* pillSwitch() const { return switch_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* hintLabel() const { return hint_; }

private:
    QLabel* title_;
    QLabel* hint_;
    PillSwitch* switch_;
};

}  // namespace tarvolin
