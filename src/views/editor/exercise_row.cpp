// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/editor/exercise_row.h"

#include "model/store.h"
#include "views/theme.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QPainter>
#include <QShortcut>

namespace tarvolin {

namespace {

// "line.3.horizontal" at 12, semibold, muted, in a frame 16 wide.
QWidget* dragHandle(PlainButton* symbol)
{
    auto* handle = new QWidget;
    handle->setFixedWidth(16);
    // The font is set after symbolButton has made the symbol at size 12, to add the semibold
    // weight.
    symbol->setLabelFont(systemFont(12, weight::SEMIBOLD));
    // The mouse drags the whole row; the keyboard stops here to move it with Alt+Up and Alt+Down.
    symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
    QHBoxLayout* box = hstack(0, handle);
    box->addWidget(symbol, 0, Qt::AlignCenter);
    handle->setToolTip(ExerciseRow::tr("Drag to reorder"));
    return handle;
}

}  // namespace

// Turns two ids into a move by index. In the order A, B, C, dragging A onto C's row calls
// moveExercise(0, 2). Without a drag, or over the dragged row itself, nothing happens.
void ReorderDropDelegate::dropEntered() const
{
    const std::optional<QString> dragged = dragging.get();
    if (!dragged || *dragged == target)
        return;
    // Both places are looked up on each entry, because entering earlier rows in the same drag has
    // already changed the order.
    const QStringList& order = store.data().order;
    const qsizetype from = order.indexOf(*dragged);
    const qsizetype to = order.indexOf(target);
    // indexOf gives -1 for an id that has left the rotation; such a drag moves nothing.
    if (from < 0 || to < 0)
        return;
    store.moveExercise(from, to);
}

void ReorderDropDelegate::performDrop() const
{
    dragging.set(std::nullopt);
}

// The callbacks copy the id but hold the store by reference, so the store must outlive the row,
// and a row stays tied to one exercise. Its name and reps come only with refresh.
ExerciseRow::ExerciseRow(Store& store, const QString& id, DraggingBinding dragging, QWidget* parent)
    : QWidget(parent),
      id_(id),
      stepper_(new StepperRow(
          QString(), std::nullopt, QString(), [&store, id] { store.adjustReps(id, -1); },
          [&store, id] { store.adjustReps(id, +1); }, TitleFit::Name)),
      remove_(new RoundIconButton(QStringLiteral("xmark"), 30)),
      handle_(PlainButton::symbolButton(QStringLiteral("line.3.horizontal"), 12, palette::muted))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QHBoxLayout* row = hstack(8, this);
    row->setContentsMargins(6, 4, 6, 4);
    row->addWidget(dragHandle(handle_), 0, Qt::AlignVCenter);
    row->addWidget(stepper_, 1, Qt::AlignVCenter);
    row->addWidget(remove_, 0, Qt::AlignVCenter);
    connect(remove_, &QAbstractButton::clicked, this, [&store, id] { store.removeExercise(id); });

    // The first callback puts the id in the binding, where dropEntered reads it; the string passed
    // to the drop callbacks below is ignored.
    new DragSource(
        this,
        [dragging, id] {
            dragging.set(id);
            return id;
        },
        // However the drag ended, on a row or anywhere else, nothing stays highlighted.
        [dragging] { dragging.set(std::nullopt); });
    handle_->setAccessibleDescription(tr("Alt+Up and Alt+Down move it"));
    addMoveKey(store, Qt::Key_Up, -1);
    addMoveKey(store, Qt::Key_Down, +1);
    // Each callback keeps its own copy of this local delegate; the copies still act on the one
    // store through its reference.
    const ReorderDropDelegate delegate{id, dragging, store};
    new DropTarget(this, {[delegate](const QString&) { delegate.dropEntered(); },
                          {},
                          [delegate](const QString&) { delegate.performDrop(); },
                          {}});
}

// From anywhere in the row: the row moves and keeps the focus, which is read out again with
// the row's new place.
void ExerciseRow::addMoveKey(Store& store, Qt::Key key, int by)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | key), this);
    // Every row registers the same two keys. With a window-wide context Qt would find them
    // ambiguous and activate none; this one limits them to the row that holds the focus.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, &store, by] {
        // The place is read at each key press, as the row may have moved since: Alt+Up on the
        // third row calls moveExercise(2, 1).
        const qsizetype from = store.data().order.indexOf(id_);
        if (from < 0)
            return;
        store.moveExercise(from, from + by);
        if (QWidget* focused = QApplication::focusWidget();
            focused && isAncestorOf(focused) && QAccessible::isActive()) {
            // The focused widget stays the same, so Qt has no focus change to report; the event is
            // sent by hand.
            QAccessibleEvent event(focused, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    });
}

void ExerciseRow::refresh(const Exercise& exercise, const ExerciseRowState& state)
{
    updateAccessibleName(handle_, tr("Move %1").arg(exercise.name));
    // Positions count from 0 but are spoken from 1: position 0 in a rotation of five reads "1 of
    // 5".
    setAccessibleValue(handle_, tr("%1 of %2").arg(state.position + 1).arg(state.rotationSize));
    stepper_->setTitle(exercise.name);
    stepper_->setValue(QString::number(state.reps));

    // The last exercise cannot be removed, and the tooltip says so. While something is pending the
    // button is disabled too, but keeps its full opacity.
    const bool several = state.rotationSize >= 2;
    setOpacity(remove_, several ? 1.0 : DIMMED);
    remove_->setEnabled(several && !state.pending);
    updateAccessibleName(remove_, tr("Remove %1").arg(exercise.name));
    updateToolTip(remove_,
                  several ? tr("Remove %1 from the rotation").arg(exercise.name) : tr("Keep at least one exercise"));
    // paintEvent picks its colour from highlighted_ alone, so a repaint is asked for just when
    // that flips.
    if (highlighted_ != state.dragged) {
        highlighted_ = state.dragged;
        update();
    }
}

void ExerciseRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(smoothRoundedRect(QRectF(rect()), 10), highlighted_ ? palette::line : palette::card);
}

}  // namespace tarvolin
