// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rotation: the ordered exercises that breaks cycle through, and the settings steppers.

#include "model/store.h"

#include <QCoreApplication>
#include <QUuid>

#include <algorithm>

namespace tarvolin {

namespace {

// Shared by reps() and adjustReps(), so the first step starts from the number shown: 5 stepped by
// 1 gives 6.
constexpr qint64 REPS_WITHOUT_ENTRY = 5;
constexpr qint64 REPS_RESTORED_WITHOUT_DEFAULT = 10;

// Keeps the order of ids and drops those the catalogue lacks, so the result can be shorter than
// ids and its positions may differ from those in ids.
QList<Exercise> lookUp(const QStringList& ids, const QList<Exercise>& catalog)
{
    QList<Exercise> found;
    for (const QString& id : ids) {
        const auto it =
            std::find_if(catalog.begin(), catalog.end(), [&id](const Exercise& exercise) { return exercise.id == id; });
        if (it != catalog.end())
            found.append(*it);
    }
    return found;
}

bool sameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

}  // namespace

QList<Exercise> Store::catalog() const
{
    // The built-in ones in the user's language; the user's own as typed.
    QList<Exercise> all = ALL_EXERCISES;
    // The English name is the translation key. Only the copy is changed, so ALL_EXERCISES keeps
    // its keys for the next call.
    for (Exercise& builtIn : all)
        builtIn.name = QCoreApplication::translate("tarvolin::Exercise", builtIn.name.toLatin1().constData());
    return all + data_.custom;
}

QList<Exercise> Store::exercises() const
{
    return lookUp(data_.order, catalog());
}

QList<Exercise> Store::removedExercises() const
{
    return lookUp(data_.hidden, catalog());
}

bool Store::canAddExercise() const
{
    return data_.order.size() < MAX_EXERCISES;
}

bool Store::canRemoveExercise() const
{
    // One exercise must remain, which also keeps the modulo in removeExercise() from dividing by
    // zero.
    return data_.order.size() > 1;
}

bool Store::addExercise(const QString& named, qint64 reps)
{
    // Trimmed and cut first, so the comparisons below see the name as it would be stored.
    const QString name = leftGraphemes(named.trimmed(), MAX_EXERCISE_NAME);
    // A pending break refers to the rotation by position, so the list must not change until it is
    // answered.
    if (name.isEmpty() || !canAddExercise() || pending_)
        return false;
    if (hasExerciseNamed(name))
        return false;
    // A removed exercise of the same name comes back under its old id, keeping its logged reps
    // with it; the reps argument is then ignored. The loop runs over a list built for it, so
    // restoring does not disturb it.
    for (const Exercise& removed : removedExercises()) {
        if (sameName(removed.name, name)) {
            restoreExercise(removed.id);
            return true;
        }
    }

    const QList<Exercise> known = catalog();
    QString id;
    // The id is eight hex digits of a UUID, drawn again if the catalogue has it, removed exercises
    // included, because reps and log entries are keyed by it.
    do {
        id = QStringLiteral("custom-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toLower();
    } while (std::any_of(known.begin(), known.end(), [&id](const Exercise& exercise) { return exercise.id == id; }));
    data_.custom.append(Exercise{id, name});
    data_.repsBy.insert(id, std::clamp(reps, MIN_REPS, MAX_REPS));
    data_.order.append(id);
    changedAndSaved();
    return true;
}

void Store::removeExercise(const QString& id)
{
    if (!canRemoveExercise() || pending_)
        return;
    const qsizetype at = data_.order.indexOf(id);
    if (at < 0)
        return;
    // Remembered by id, since removing an earlier entry shifts the positions.
    const QString nextId = idAt(data_.next);
    data_.order.removeAt(at);
    // Only the place in the rotation goes: the name in custom and the entry in repsBy stay for a
    // later restore.
    if (!data_.hidden.contains(id))
        data_.hidden.append(id);
    const qsizetype kept = data_.order.indexOf(nextId);
    // With A, B, C, D and C next, removing A leaves C next, now at 1. Removing C itself passes the
    // turn to D, which moves into position 2; removing D while it is next wraps 3 % 3 to 0.
    data_.next = kept >= 0 ? kept : at % data_.order.size();
    changedAndSaved();
}

void Store::restoreExercise(const QString& id)
{
    if (!canAddExercise() || pending_ || data_.order.contains(id))
        return;
    const QList<Exercise> known = catalog();
    if (std::none_of(known.begin(), known.end(), [&id](const Exercise& exercise) { return exercise.id == id; }))
        return;
    data_.hidden.removeAll(id);
    data_.order.append(id);
    // Reps the user had set are kept. Without an entry, pressups gets its default 15 and an
    // exercise outside DEFAULT_REPS gets 10.
    if (!data_.repsBy.contains(id))
        data_.repsBy.insert(id, DEFAULT_REPS.value(id, REPS_RESTORED_WITHOUT_DEFAULT));
    changedAndSaved();
}

void Store::moveExercise(qint64 from, qint64 to)
{
    const qint64 n = data_.order.size();
    if (from == to || from < 0 || to < 0 || from >= n || to >= n)
        return;
    const QString nextId = idAt(data_.next);
    data_.order.move(from, to);
    // The turn follows the exercise, not the position: with A next in A, B, C, moving 0 to 2 gives
    // B, C, A and next becomes 2. If the id is not found, the turn falls to the first.
    data_.next = std::max<qsizetype>(data_.order.indexOf(nextId), 0);
    changedAndSaved();
}

QString Store::idAt(qint64 position) const
{
    return position >= 0 && position < data_.order.size() ? data_.order.at(position) : QString();
}

Exercise Store::nextExercise() const
{
    const QList<Exercise> rotation = exercises();
    // Checked against the looked-up list, which can be shorter than order. A position outside it
    // falls back to the first exercise, and an empty list yields a default Exercise.
    const bool inside = data_.next >= 0 && data_.next < rotation.size();
    return rotation.value(inside ? data_.next : 0);
}

void Store::setNext(qint64 index)
{
    if (index < 0 || index >= data_.order.size())
        return;
    data_.next = index;
    changedAndSaved();
}

qint64 Store::reps(qint64 position) const
{
    const QString id = idAt(position);
    return id.isEmpty() ? REPS_WITHOUT_ENTRY : data_.repsBy.value(id, REPS_WITHOUT_ENTRY);
}

void Store::adjustReps(const QString& id, qint64 by)
{
    // Saturates before clamping, so a huge step cannot wrap round: 98 stepped by 5 ends at 100.
    const qint64 stepped = saturatingAdd(data_.repsBy.value(id, REPS_WITHOUT_ENTRY), by);
    data_.repsBy.insert(id, std::clamp(stepped, MIN_REPS, MAX_REPS));
    changedAndSaved();
}

// The member pointer lets one method step any qint64 setting in AppData.
void Store::adjust(qint64 AppData::*field, qint64 by, qint64 min, qint64 max)
{
    qint64& value = data_.*field;
    // The upper bound is applied last and wins should min exceed max, a case std::clamp leaves
    // undefined.
    value = std::min(std::max(saturatingAdd(value, by), min), max);
    changedAndSaved();
}

void Store::step(const SettingSteps& setting, int direction)
{
    adjust(setting.field, direction * setting.step, setting.min, setting.max);
}

// Looks at the active rotation alone; addExercise() relies on this to restore a removed namesake
// rather than refuse it.
bool Store::hasExerciseNamed(const QString& name) const
{
    const QString wanted = name.trimmed();
    const QList<Exercise> active = exercises();
    return std::any_of(active.begin(), active.end(),
                       [&wanted](const Exercise& exercise) { return sameName(exercise.name, wanted); });
}

QString Store::name(const QString& id) const
{
    for (const Exercise& exercise : catalog()) {
        if (exercise.id == id)
            return exercise.name;
    }
    // Ids outside the catalogue are looked up in otherNames_, and failing that the id stands for
    // itself.
    return otherNames_.value(id, id);
}

}  // namespace tarvolin
