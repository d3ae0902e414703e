// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/controls/settings_rows.h"

#include "views/controls/buttons.h"
#include "views/controls/pill_switch.h"
#include "views/interaction/accessibility.h"
#include "views/theme/style.h"
#include "views/toolkit/layout.h"
#include "views/toolkit/text/fit_label.h"
#include "views/toolkit/text/line_text.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvolin {

namespace {

// The left column: title over the hint, 2 apart. It expands, which pushes the control to the
// trailing edge the way a flexible spacer would, and lets a wrapping hint use all that width.
QWidget* titleColumn(QLabel* title, QLabel* hint)
{
    auto* column = new QWidget;
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    stack->addWidget(title);
    stack->addWidget(hint);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return column;
}

QHBoxLayout* rowLayout(QWidget* row)
{
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    return layout;
}

QLabel* titleText(TitleFit fit)
{
    const QFont font = systemFont(14, weight::SEMIBOLD);
    if (fit == TitleFit::Wrap)
        return makeWrappingText(QString(), font, palette::ink);
    return new LineText(QString(), font, palette::ink);
}

void applyHint(QLabel* label, const std::optional<QString>& hint)
{
    label->setText(hint.value_or(QString()));
    label->setVisible(hint.has_value());
}

// A value that may be typed: the label's font on a bg rounded rectangle, so that it reads as a
// field; Up and Down press the row's buttons.
class ValueField : public QLineEdit {
public:
    ValueField(QAbstractButton* dec, QAbstractButton* inc) : dec_(dec), inc_(inc)
    {
        setFrame(false);
        setFont(roundedFont(15, weight::BOLD));
        setAlignment(Qt::AlignCenter);
        setFixedSize(64, 34);
        setAcceptDrops(false);
        QPalette pal = palette();
        pal.setColor(QPalette::Base, Qt::transparent);
        pal.setColor(QPalette::Text, palette::ink);
        setPalette(pal);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
            (event->key() == Qt::Key_Up ? inc_ : dec_)->click();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(controlOutline(palette::line), 1));
            painter.setBrush(palette::bg);
            painter.drawPath(smoothRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8));
            if (hasFocus())
                paintFocusRing(painter, QRectF(rect()), 8);
        }
        QLineEdit::paintEvent(event);
    }

private:
    QAbstractButton* dec_;
    QAbstractButton* inc_;
};

}  // namespace

StepperRow::StepperRow(const QString& title, const std::optional<QString>& hint, const QString& value,
                       std::function<void()> dec, std::function<void()> inc, TitleFit fit, QWidget* parent)
    : QWidget(parent),
      // Title and hint break onto more lines rather than push the buttons out of a narrow window.
      title_(titleText(fit)),
      hint_(makeWrappingText(QString(), systemFont(12), palette::muted)),
      value_(makeText(value, roundedFont(15, weight::BOLD), palette::ink)),
      dec_(new RoundIconButton(QStringLiteral("minus"), 38)),
      inc_(new RoundIconButton(QStringLiteral("plus"), 38))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    applyHint(hint_, hint);
    value_->setAlignment(Qt::AlignCenter);
    value_->setMinimumWidth(52);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(4);
    controls->addWidget(dec_, 0, Qt::AlignVCenter);
    controls->addWidget(value_, 0, Qt::AlignVCenter);
    controls->addWidget(inc_, 0, Qt::AlignVCenter);

    if (fit == TitleFit::Name) {
        // A name stays whole: where it does not fit beside the controls, they go under it.
        auto* buttons = new QWidget;
        controls->setContentsMargins(0, 0, 0, 0);
        buttons->setLayout(controls);
        auto* row = new SpillRowLayout(10, 4, Qt::AlignRight, SpillRowLayout::Spill::BelowLeast, this);
        row->addWidget(titleColumn(title_, hint_));
        row->addWidget(buttons);
    } else {
        QHBoxLayout* row = rowLayout(this);
        row->addWidget(titleColumn(title_, hint_), 1, Qt::AlignVCenter);
        row->addLayout(controls);
    }

    connect(dec_, &QAbstractButton::clicked, this, [dec = std::move(dec)] {
        if (dec)
            dec();
    });
    connect(inc_, &QAbstractButton::clicked, this, [inc = std::move(inc)] {
        if (inc)
            inc();
    });
    setTitle(title);
    setValue(value);
}

void StepperRow::setTitle(const QString& title)
{
    if (title == title_->text() && !dec_->accessibleName().isEmpty())
        return;
    title_->setText(title);
    nameControls();
}

void StepperRow::setSpokenTitle(const QString& title)
{
    spoken_ = title;
    nameControls();
}

void StepperRow::nameControls()
{
    const QString name = spoken_.isEmpty() ? title_->text() : spoken_;
    dec_->setAccessibleName(tr("Decrease %1").arg(name));
    inc_->setAccessibleName(tr("Increase %1").arg(name));
    if (field_)
        field_->setAccessibleName(name);
}

void StepperRow::letValueBeTyped(std::function<void(const QString&)> typed)
{
    if (field_)
        return;
    field_ = new ValueField(dec_, inc_);
    field_->setText(value_->text());
    QWidget* owner = value_->parentWidget();
    delete owner->layout()->replaceWidget(value_, field_);
    value_->hide();
    readInLayoutOrder(owner);
    setTabOrder(dec_, field_);
    setTabOrder(field_, inc_);
    nameControls();
    connect(field_, &QLineEdit::editingFinished, this, [this, typed = std::move(typed)] {
        if (field_->text() != value_->text())
            typed(field_->text());
        // Whatever the caller made of it, or the value as it was.
        field_->setText(value_->text());
    });
}

void StepperRow::setHint(const std::optional<QString>& hint)
{
    applyHint(hint_, hint);
}

void StepperRow::setValue(const QString& value)
{
    if (value_->text() != value)
        value_->setText(value);
    if (field_ && field_->text() != value)
        field_->setText(value);
    // Pressed without looking, either button says where the value now stands.
    for (RoundIconButton* button : {dec_, inc_})
        tieValue(button, value);
}

QString StepperRow::title() const
{
    return title_->text();
}

std::optional<QString> StepperRow::hint() const
{
    return hint_->isHidden() ? std::nullopt : std::optional<QString>(hint_->text());
}

QString StepperRow::value() const
{
    return value_->text();
}

SwitchRow::SwitchRow(const QString& title, const std::optional<QString>& hint, Binding<bool> isOn, QWidget* parent)
    : QWidget(parent),
      title_(makeWrappingText(title, systemFont(14, weight::SEMIBOLD), palette::ink)),
      hint_(makeWrappingText(QString(), systemFont(12), palette::muted)),
      switch_(new PillSwitch(std::move(isOn)))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setHint(hint);
    QHBoxLayout* row = rowLayout(this);
    row->addWidget(titleColumn(title_, hint_), 1, Qt::AlignVCenter);
    row->addWidget(switch_, 0, Qt::AlignVCenter);
    // The switch is named by the title and described by the hint: the row reads once.
    hideFromAccessibility(title_);
    hideFromAccessibility(hint_);
    setTitle(title);
}

void SwitchRow::setTitle(const QString& title)
{
    if (title == title_->text() && switch_->accessibleName() == title)
        return;
    title_->setText(title);
    // The switch carries the title as its label, not drawn, read out by assistive tools.
    switch_->setText(title);
    switch_->setAccessibleName(title);
}

void SwitchRow::setHint(const std::optional<QString>& hint)
{
    applyHint(hint_, hint);
    if (switch_->accessibleDescription() != hint_->text())
        switch_->setAccessibleDescription(hint_->text());
}

QString SwitchRow::title() const
{
    return title_->text();
}

std::optional<QString> SwitchRow::hint() const
{
    return hint_->isHidden() ? std::nullopt : std::optional<QString>(hint_->text());
}

void SwitchRow::sync()
{
    switch_->sync();
}

}  // namespace tarvolin
