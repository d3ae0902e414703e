// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/prompt_view.h"

#include "model/store.h"
#include "views/theme.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvolin {

namespace {

// Shows the pending break of the store as either a single set or a full round, and turns clicks
// into edits of that break. Both bodies are built once in the constructor; refresh() then shows
// one, hides the other and fills it from shown(). The steppers, ticks and swap button go through
// rewrite(), which puts a changed copy back into the store and draws nothing itself, so redrawing
// rests on the callback registered with refreshOnChange. Done and skip leave the store alone here
// and call the host's callbacks.
QLabel* centred(QLabel* label)
{
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return label;
}

QLabel* headlineLabel()
{
    // The text stays empty until refreshSingle() or refreshCircuit() sets the caption.
    QFont font = systemFont(11.5, weight::SEMIBOLD);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.9);
    return centred(makeText(QString(), font, palette::lime));
}

QLabel* titleLabel(const QString& text)
{
    QLabel* label = centred(makeText(text, roundedFont(32, weight::HEAVY), palette::ink));
    label->setWordWrap(true);  // a 24-character custom name may not fit one line at this size
    return label;
}

QLabel* subtitleLabel(const QString& text)
{
    QLabel* label = centred(makeText(text, systemFont(13.5), palette::muted));
    label->setWordWrap(true);
    return label;
}

// The rounded tile each exercise of a full round sits on.
class RowTile : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Inset by half a pixel so that the 1 px outline, which is centred on the path, falls
        // wholly inside the widget instead of being clipped at its edge.
        const QPainterPath shape = smoothRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12);
        painter.fillPath(shape, palette::bg);
        painter.setPen(QPen(controlOutline(palette::line), 1));
        painter.drawPath(shape);
    }
};

// The sum saturates before it is clamped, so a huge stored count cannot wrap round to the wrong
// limit. At 200 reps, +1 stays 200; at 1 rep, -1 stays 1.
qint64 clampReps(qint64 reps, qint64 by)
{
    return std::clamp(saturatingAdd(reps, by), PromptView::MIN_REPS, PromptView::MAX_REPS);
}

}  // namespace

// The store is kept by reference and must outlive the view. Either callback may be empty; its
// button then does nothing.
PromptView::PromptView(Store& store, std::function<void(qint64)> onDone, std::function<void()> onSkip, QWidget* parent)
    : QWidget(parent), store_(store), onDone_(std::move(onDone)), onSkip_(std::move(onSkip))
{
    setFixedWidth(WIDTH);
    // A plain child widget does not paint its own Window colour unless this is on.
    setAutoFillBackground(true);
    // The call is QWidget::palette(); the names after `palette::` come from the theme's namespace,
    // and the two do not clash.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, palette::card);
    setPalette(pal);

    QVBoxLayout* layout = vstack(0, this);
    layout->setContentsMargins(28, 30, 28, 24);
    singleBody_ = buildSingleBody();
    circuitBody_ = buildCircuitBody();
    layout->addWidget(singleBody_);
    layout->addWidget(circuitBody_);

    // Only after both bodies exist: refresh() uses their labels and buttons without null checks.
    // The direct call below gives the first drawing, before any change of the store.
    refreshOnChange(this, store_, [this] { refresh(); });
    refresh();
}

QWidget* PromptView::buildSingleBody()
{
    auto* body = new QWidget;
    QVBoxLayout* stack = vstack(16, body);
    singleHeadline_ = headlineLabel();
    singleName_ = titleLabel(QString());
    subtitle_ = subtitleLabel(QString());
    stack->addWidget(singleHeadline_);
    stack->addWidget(singleName_);
    stack->addWidget(subtitle_);

    auto* fewer = new RoundIconButton(QStringLiteral("minus"), 52);
    fewer->setAccessibleName(tr("Fewer reps"));
    connect(fewer, &QAbstractButton::clicked, this, [this] { change(-1); });
    auto* more = new RoundIconButton(QStringLiteral("plus"), 52);
    more->setAccessibleName(tr("More reps"));
    connect(more, &QAbstractButton::clicked, this, [this] { change(+1); });
    // Kept so that refreshSingle() can tie the current count to both buttons.
    singleSteppers_ = {fewer, more};
    reps_ = centred(makeText(QString(), roundedFont(80, weight::HEAVY), palette::lime));
    repsUnit_ = centred(makeText(QString(), systemFont(13.5), palette::muted));
    QVBoxLayout* count = vstack(0);
    count->addWidget(reps_);
    count->addWidget(repsUnit_);
    QWidget* countBox = wrap(count);
    // Counts narrower than this still take 110, so the buttons beside them do not shift as the
    // digits change.
    countBox->setMinimumWidth(110);
    QHBoxLayout* stepper = hstack(18);
    stepper->addStretch();
    stepper->addWidget(fewer);
    stepper->addWidget(countBox);
    stepper->addWidget(more);
    stepper->addStretch();
    stack->addLayout(stepper);

    singleDone_ = new FilledButton(QString(), 52, 16);
    makeDefaultButton(singleDone_);
    // The count is read from shown() at the moment of the click, so it includes every step made
    // since the view was built.
    connect(singleDone_, &QAbstractButton::clicked, this, [this] {
        if (onDone_)
            onDone_(shown().reps);
    });
    stack->addWidget(singleDone_);

    auto* swapButton = new OutlineButton(tr("Swap exercise"), false, false);
    connect(swapButton, &QAbstractButton::clicked, this, [this] { swap(); });
    auto* skip = new OutlineButton(tr("Skip this one"), false, false);
    connect(skip, &QAbstractButton::clicked, this, [this] {
        if (onSkip_)
            onSkip_();
    });
    QHBoxLayout* answers = hstack(8);
    answers->addStretch();
    answers->addWidget(swapButton);
    answers->addWidget(skip);
    answers->addStretch();
    stack->addLayout(answers);
    return body;
}

QWidget* PromptView::buildCircuitBody()
{
    auto* body = new QWidget;
    QVBoxLayout* stack = vstack(16, body);
    circuitHeadline_ = headlineLabel();
    stack->addWidget(circuitHeadline_);
    stack->addWidget(titleLabel(tr("Full round")));
    stack->addWidget(subtitleLabel(tr("Every exercise before you sit back down.")));

    rowsBox_ = new QWidget;
    // The layout is not kept in a member; refreshCircuit() finds it again through
    // rowsBox_->layout().
    vstack(8, rowsBox_);
    stack->addWidget(rowsBox_);

    circuitDone_ = new FilledButton(QString(), 52, 16);
    makeDefaultButton(circuitDone_);
    // A round has no single count, so 0 is passed; the ticks and the reps of each exercise are in
    // the store's pending break.
    connect(circuitDone_, &QAbstractButton::clicked, this, [this] {
        if (onDone_)
            onDone_(0);
    });
    stack->addWidget(circuitDone_);

    auto* skip = new OutlineButton(tr("Skip this round"), false, false);
    connect(skip, &QAbstractButton::clicked, this, [this] {
        if (onSkip_)
            onSkip_();
    });
    stack->addWidget(skip, 0, Qt::AlignHCenter);
    return body;
}

// The buttons capture `position` for good, so it must stay equal to the row's index in rows_. It
// does because refreshCircuit() adds and removes rows only at the end.
PromptView::CircuitRow PromptView::makeCircuitRow(qint64 position)
{
    CircuitRow row{};
    row.row = new RowTile;
    QHBoxLayout* line = hstack(10, row.row);
    line->setContentsMargins(12, 8, 12, 8);
    row.tick = PlainButton::symbolButton(QStringLiteral("circle"), 22, palette::muted);
    connect(row.tick, &QAbstractButton::clicked, this, [this, position] { toggleDone(position); });
    // The longest names are cut short beside the stepper; the buttons still name them whole.
    row.name = new ElidedLabel;
    row.name->setFont(systemFont(15, weight::SEMIBOLD));
    setTextColor(row.name, palette::ink);
    row.fewer = new RoundIconButton(QStringLiteral("minus"), 34);
    connect(row.fewer, &QAbstractButton::clicked, this, [this, position] { changeCircuit(position, -1); });
    row.reps = centred(makeText(QString(), roundedFont(20, weight::HEAVY), palette::lime));
    row.reps->setMinimumWidth(40);
    row.more = new RoundIconButton(QStringLiteral("plus"), 34);
    connect(row.more, &QAbstractButton::clicked, this, [this, position] { changeCircuit(position, +1); });
    line->addWidget(row.tick);
    line->addWidget(row.name, 1);
    line->addWidget(row.fewer);
    line->addWidget(row.reps);
    line->addWidget(row.more);
    return row;
}

QString PromptView::headline(const Pending& pending)
{
    // The division drops part seconds: 720000 ms is formatted as 720 s, and an absence under a
    // second still counts as one, with 0 s.
    if (pending.awayMs > 0)
        //: The caption over the prompt, drawn in capitals; %1 is a time such as "12 min".
        return tr("Welcome back · away %1").arg(formatDuration(pending.awayMs / 1000));
    return tr("Log a set");
}

// Returns a copy, so editing the result does not reach the store; adjustments go through
// rewrite().
Pending PromptView::shown() const
{
    if (store_.pending())
        return *store_.pending();
    const qint64 next = store_.data().next;
    return Pending{0, next, store_.reps(next)};
}

// Edits a copy and hands the whole break back in one piece, so the store never holds a half-made
// change. setPending() is called even when the edit altered nothing, as with a step at the limit
// or a position out of range.
void PromptView::rewrite(const std::function<void(Pending&)>& edit)
{
    if (!store_.pending())
        return;
    Pending pending = *store_.pending();
    edit(pending);
    store_.setPending(pending);
}

void PromptView::change(qint64 by)
{
    rewrite([by](Pending& p) { p.reps = clampReps(p.reps, by); });
}

void PromptView::swap()
{
    rewrite([this](Pending& p) {
        // At least 1, since a remainder by zero is undefined; with no exercises the index becomes
        // 0.
        const qint64 n = std::max<qint64>(store_.exercises().size(), 1);
        // The remainder of a negative number is negative in C++, hence the second round. With 4
        // exercises, index 3 wraps to 0, and a stray -3 gives -2, then 2, which is in range.
        p.ex = ((p.ex + 1) % n + n) % n;
        // Needs the new index, so it comes second. Reps adjusted for the former exercise are
        // dropped in favour of the new one's own count.
        p.reps = store_.reps(p.ex);
    });
}

void PromptView::toggleDone(qint64 position)
{
    rewrite([position](Pending& p) {
        if (position >= 0 && position < p.circuitDone.size())
            p.circuitDone[position] = !p.circuitDone[position];
    });
}

// Works on unticked rows too; their reps are kept but stay out of the total until the row is
// ticked.
void PromptView::changeCircuit(qint64 position, qint64 by)
{
    rewrite([position, by](Pending& p) {
        if (position >= 0 && position < p.circuitReps.size())
            p.circuitReps[position] = clampReps(p.circuitReps[position], by);
    });
}

void PromptView::refresh()
{
    const Pending pending = shown();
    singleBody_->setVisible(!pending.circuit);
    circuitBody_->setVisible(pending.circuit);
    if (pending.circuit)
        refreshCircuit(pending);
    else
        refreshSingle(pending);
}

// Picks by the same flag as refresh(), so the focus goes to the button of the visible body.
void PromptView::focusAnswer()
{
    (shown().circuit ? circuitDone_ : singleDone_)->setFocus(Qt::ActiveWindowFocusReason);
}

void PromptView::refreshSingle(const Pending& pending)
{
    // value() gives a default-made exercise when the index is out of range, where at() would
    // assert.
    const QString name = store_.exercises().value(pending.ex).name;
    setCaptionText(singleHeadline_, headline(pending));
    singleName_->setText(name);
    subtitle_->setText(pending.awayMs > 0 ? tr("Before you sit back down.") : tr("Nice. How many?"));
    reps_->setText(QString::number(pending.reps));
    repsUnit_->setText(nameInSentence(name));
    // "5 pull-ups": what the steppers change, said with them.
    for (QWidget* stepper : singleSteppers_)
        tieValue(stepper, repsOf(pending.reps, name));
    singleDone_->setText(tr("Done — log %1").arg(pending.reps));
}

void PromptView::refreshCircuit(const Pending& pending)
{
    const QList<Exercise> rotation = store_.exercises();
    // The shortest of the three lists, so that each at(i) below is in range. If the break holds 5
    // ticks and 5 counts but the rotation now has 4 exercises, 4 rows are shown.
    const qint64 n = std::min({pending.circuitDone.size(), pending.circuitReps.size(), rotation.size()});
    setCaptionText(circuitHeadline_, headline(pending));

    // Rows are reused rather than rebuilt: a tick or a step leaves n as it was, so the button just
    // pressed lives on and keeps the focus.
    while (rows_.size() > n)
        delete rows_.takeLast().row;
    while (rows_.size() < n) {
        // The size is taken before the append, so it is the index the new row will have.
        rows_.append(makeCircuitRow(rows_.size()));
        rowsBox_->layout()->addWidget(rows_.last().row);
    }

    qint64 total = 0;
    for (qint64 i = 0; i < n; ++i) {
        const CircuitRow& row = rows_.at(i);
        const bool ticked = pending.circuitDone.at(i);
        const QString& name = rotation.at(i).name;
        const qint64 reps = pending.circuitReps.at(i);
        // Only ticked rows count: 10 ticked, 20 unticked and 15 ticked make 25.
        if (ticked)
            total = saturatingAdd(total, reps);
        row.tick->setSymbol(ticked ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"));
        row.tick->setLabelColor(ticked ? palette::lime : palette::muted);
        row.tick->setAccessibleName(tr("Mark %1 as done").arg(name));
        setAccessibleChecked(row.tick, ticked);
        row.name->setText(name);
        setTextColor(row.name, ticked ? palette::ink : palette::muted);
        row.fewer->setAccessibleName(tr("Fewer %1").arg(name));
        row.more->setAccessibleName(tr("More %1").arg(name));
        row.reps->setText(QString::number(reps));
        tieValue(row.fewer, QString::number(reps));
        tieValue(row.more, QString::number(reps));
        setTextColor(row.reps, ticked ? palette::lime : palette::muted);
    }
    // With nothing ticked the total is 0 and the button names no number. Otherwise plural(total)
    // picks the plural form, while %1 shows the total itself.
    circuitDone_->setText(total < 1 ? tr("Done") : tr("Done — log round (%1 reps)", nullptr, plural(total)).arg(total));
}

}  // namespace tarvolin
