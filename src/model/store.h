// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one observable model object: owns the document and the live presence state, and carries
// the day cycle, the rotation, break answers, today's tallies and the history queries.

#include "model/desks/shared_days.h"
#include "model/document/document.h"
#include "model/records.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tarvolin {

using Clock = std::function<QDateTime()>;
// Replaces the file at a path whole; false leaves the old file as it was and says why in `error`.
using FileWriter = std::function<bool(const QString& path, const QByteArray& bytes, QString* error)>;

// The per-user data folder, ~/.local/share/Tarvolin on Linux.
QString defaultDataFolder();
Clock systemClock();
// Reps as a whole percentage of the goal, halves away from zero; a goal below one counts as one.
qint64 roundedPercent(qint64 reps, qint64 goal);

// A setting the dashboard steps with minus and plus: the step of one press and the bounds a press
// keeps the value in.
struct SettingSteps {
    qint64 AppData::*field;
    qint64 step;
    qint64 min;
    qint64 max;
};
inline constexpr SettingSteps IDLE_MIN_STEPS{&AppData::idleMin, 1, 1, 120};
inline constexpr SettingSteps GOAL_STEPS{&AppData::goal, 10, 10, 1000};

class Store : public QObject {
    Q_OBJECT
public:
    // folder: where data.json lives; an empty folder keeps everything in memory and never saves.
    // clock: "now" for the day cycle, log times and streaks.
    explicit Store(const QString& folder = defaultDataFolder(), Clock clock = systemClock(), QObject* parent = nullptr);
    Store(const QString& folder, Clock clock, FileWriter writer, QObject* parent = nullptr);
    // A document read elsewhere, settled as a loaded one is (rotation repaired, day rolled) and
    // kept in memory only: whoever only looks, such as `tarvolin --status`, changes no file.
    Store(AppData data, Clock clock, QObject* parent = nullptr);

    const AppData& data() const { return data_; }
    QString fileURL() const { return fileURL_; }
    bool isFirstRun() const { return firstRun_; }
    QDateTime currentTime() const { return clock_(); }

    // Live state: notifies, never saved.
    bool away() const { return away_; }
    QDateTime awayStart() const { return awayStart_; }
    double idle() const { return idle_; }
    QDateTime now() const { return now_; }
    const std::optional<Pending>& pending() const { return pending_; }
    void setAway(bool away);
    void setAwayStart(const QDateTime& start);
    void setIdle(double seconds);
    void setNow(const QDateTime& now);
    void setPending(const std::optional<Pending>& pending);

    // Settings written directly by the shell and the dashboard: set, notify, save.
    // Turning reminders on or off also ends any absence in progress.
    void setPaused(bool paused);
    void setAllInOne(bool allInOne);
    void setLaunchAtLogin(bool launchAtLogin);

    // Day cycle.
    // Writes the whole document; false when it could not, with a warning that says why (the
    // document in memory is unchanged and the next save writes it all again).
    bool save();
    void rollDay();
    void resetDay();
    qint64 total() const;
    QList<BreakEvent> breakList() const;

    // Rotation.
    QList<Exercise> catalog() const;
    QList<Exercise> exercises() const;
    QList<Exercise> removedExercises() const;
    bool canAddExercise() const;
    bool canRemoveExercise() const;
    bool addExercise(const QString& named, qint64 reps);
    void removeExercise(const QString& id);
    void restoreExercise(const QString& id);
    void moveExercise(qint64 from, qint64 to);
    // A stored next outside the rotation reads as its first exercise.
    Exercise nextExercise() const;
    // Positions outside the rotation are ignored.
    void setNext(qint64 index);
    // Reps of the exercise at a rotation position; 5 for no entry or a position outside it.
    qint64 reps(qint64 position) const;
    void adjustReps(const QString& id, qint64 by);
    void adjust(qint64 AppData::*field, qint64 by, qint64 min, qint64 max);
    // One press of minus (direction -1) or plus (+1) on a setting.
    void step(const SettingSteps& setting, int direction);
    // Whether an exercise of the rotation (removed ones do not count) has this name, trimmed,
    // in any letter case.
    bool hasExerciseNamed(const QString& name) const;
    QString name(const QString& id) const;

    // Answers and today's tallies.
    void resolve(qint64 reps);
    void resolveCircuit(bool skip);
    qint64 breaks() const;
    qint64 skips() const;
    double awaySeconds() const;
    qint64 count(const Exercise& exercise) const;
    qint64 sets(const Exercise& exercise) const;
    qint64 skipCount(const Exercise& exercise) const;
    // The goal today's figures are measured against: the stored goal, at least 1.
    qint64 effectiveGoal() const;
    // The reps one break brings on average: a whole round in full-round mode, otherwise the
    // mean set of the rotation.
    double repsPerBreak() const;

    // The user's other desks (computers), as their files in the shared folder say: added up with
    // this desk's answers wherever a figure is shown, never kept in the document. Their
    // exercises are taken in our terms (inOurTerms).
    void setOtherDesks(const QList<DeskFile>& desks);
    const QList<DeskFile>& otherDesks() const { return others_; }
    // Today's log across the desks; LogEntry::desk names the other desks' entries.
    QList<LogEntry> sharedLog() const;
    // Every day some desk has closed (today left out), and one of them added up, measured
    // against this desk's goal of that day.
    QStringList closedDays() const;
    std::optional<SharedDay> closedDay(const QString& key) const;
    // What this desk shares with the others: its own answers, under `self`'s id and name.
    DeskFile ownDeskFile(const QString& id, const QString& name, const QString& machine) const;

    // History.
    std::optional<qint64> percent(const QString& day) const;
    // Passing over the days `isRestDay` names where their goal was not met: such a day neither
    // ends nor extends the streak; a rest day met still counts.
    qint64 goalStreak(const std::function<bool(QDate)>& isRestDay = {}) const;

Q_SIGNALS:
    void changed();
    // The document itself changed (and was saved): an answer, a setting, the day's roll-over.
    void documentChanged();

private:
    void settle(const QByteArray& onDisk);
    void repairRotation();
    void changedAndSaved();
    bool keepUnreadableFile();
    void removeInterruptedSaves() const;
    QString idAt(qint64 position) const;

    Clock clock_;
    FileWriter writer_;
    AppData data_;
    QString fileURL_;
    bool firstRun_ = false;
    bool storedBytesRead_ = false;
    bool unreadableFileToKeep_ = false;
    bool startedFromNewDocument_ = false;

    bool away_ = false;
    QDateTime awayStart_;
    double idle_ = 0;
    QDateTime now_;
    std::optional<Pending> pending_;

    // The other desks as read, and in this desk's terms: taken again whenever this desk's
    // exercises may have changed, so that one made alike here adds up with theirs at once.
    void takeOtherDesksInOurTerms();
    QList<DeskFile> asRead_;
    QList<DeskFile> others_;
    QMap<QString, QString> otherNames_;  // the other desks' own exercises, by the ids given them
    // Today's log across the desks, made when first asked for after a change: every tally asks.
    mutable std::optional<QList<LogEntry>> sharedLog_;
};

}  // namespace tarvolin
