#include "views/editor/exercise_row.h"

#include "model/store.h"
#include "views/theme.h"

#include <QBoxLayout>
#include <QPainter>

namespace tarvolin {

namespace {

// "line.3.horizontal" at 12, semibold, muted, in a frame 16 wide.
QWidget* dragHandle()
{
    auto* handle = new QWidget;
    handle->setFixedWidth(16);
    auto* symbol = PlainButton::symbolButton(QStringLiteral("line.3.horizontal"), 12, palette::muted);
    symbol->setLabelFont(systemFont(12, weight::SEMIBOLD));
    // The handle shows where to drag; pressing it is the row's business, not a button's.
    symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
    symbol->setFocusPolicy(Qt::NoFocus);
    hideFromAccessibility(symbol);
    QHBoxLayout* box = hstack(0, handle);
    box->addWidget(symbol, 0, Qt::AlignCenter);
    handle->setToolTip(QStringLiteral("Drag to reorder"));
    return handle;
}

}  // namespace

void ReorderDropDelegate::dropEntered() const
{
    const std::optional<QString> dragged = dragging.get();
    if (!dragged || *dragged == target)
        return;
    const QStringList& order = store.data().order;
    const qsizetype from = order.indexOf(*dragged);
    const qsizetype to = order.indexOf(target);
    if (from < 0 || to < 0)
        return;
    store.moveExercise(from, to);
}

void ReorderDropDelegate::performDrop() const
{
    dragging.set(std::nullopt);
}

ExerciseRow::ExerciseRow(Store& store, const QString& id, DraggingBinding dragging, QWidget* parent)
    : QWidget(parent),
      id_(id),
      stepper_(new StepperRow(QString(), std::nullopt, QString(),
                              [&store, id] { store.adjustReps(id, -1); },
                              [&store, id] { store.adjustReps(id, +1); })),
      remove_(new RoundIconButton(QStringLiteral("xmark"), 30))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QHBoxLayout* row = hstack(8, this);
    row->setContentsMargins(6, 4, 6, 4);
    row->addWidget(dragHandle(), 0, Qt::AlignVCenter);
    row->addWidget(stepper_, 1, Qt::AlignVCenter);
    row->addWidget(remove_, 0, Qt::AlignVCenter);
    connect(remove_, &QAbstractButton::clicked, this, [&store, id] { store.removeExercise(id); });

    new DragSource(
        this,
        [dragging, id] {
            dragging.set(id);
            return id;
        },
        // However the drag ended, on a row or anywhere else, nothing stays highlighted.
        [dragging] { dragging.set(std::nullopt); });
    const ReorderDropDelegate delegate{id, dragging, store};
    new DropTarget(this, {[delegate](const QString&) { delegate.dropEntered(); },
                          {},
                          [delegate](const QString&) { delegate.performDrop(); },
                          {}});
}

void ExerciseRow::refresh(const Exercise& exercise, const ExerciseRowState& state)
{
    stepper_->setTitle(exercise.name);
    stepper_->setValue(QString::number(state.reps));

    const bool several = state.rotationSize >= 2;
    setOpacity(remove_, several ? 1.0 : DIMMED);
    remove_->setEnabled(several && !state.pending);
    updateAccessibleName(remove_, QStringLiteral("Remove ") + exercise.name);
    updateToolTip(remove_,
                  several ? QStringLiteral("Remove ") + exercise.name + QStringLiteral(" from the rotation")
                         : QStringLiteral("Keep at least one exercise"));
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
