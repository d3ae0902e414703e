// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/command_line/status_report.h"

#include "logging/logging.h"
#include "model/desks/desk_folder.h"
#include "model/settings/working_rhythm.h"
#include "model/store.h"
#include "shell/breaks/timed_pause.h"
#include "views/theme/style.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace tarvolin {

namespace {

// The document in `folder` settled in memory as the app settles it at `now` (an earlier day's
// log is not today's). A missing file is a document nobody has used yet when `missingIsNew`;
// otherwise, as a file that cannot be read, it gives nothing, and why in `error`.
std::unique_ptr<Store> readStore(const QString& folder, const QDateTime& now, bool missingIsNew, QString* error)
{
    // QDir takes an empty path for the current folder, so without this check a data.json that
    // happens to lie in the working folder would be read.
    if (folder.isEmpty()) {
        failed(error,
               QCoreApplication::translate("tarvolin::StatusReport", "cannot tell where data.json is: no home folder"));
        return nullptr;
    }
    const QString path = QDir(folder).filePath(QStringLiteral("data.json"));
    std::optional<AppData> data;
    QFile file(path);
    // The order matters: a missing file is caught first only when the caller allows it. Otherwise
    // it falls to open(), which fails and supplies the reason for the message.
    if (!file.exists() && missingIsNew) {
        data = defaultDocument(now);
    } else if (!file.open(QIODevice::ReadOnly)) {
        failed(
            error,
            QCoreApplication::translate("tarvolin::StatusReport", "cannot read %1: %2").arg(path, file.errorString()));
        return nullptr;
    } else if (!(data = readDocument(file.readAll(), now))) {
        failed(
            error,
            QCoreApplication::translate("tarvolin::StatusReport", "cannot read %1: not a Tarvolin document").arg(path));
        return nullptr;
    }
    // `data` is filled on both paths that reach this line. The clock is fixed at `now` and
    // captured by copy, as the store outlives this call and its reference; every figure is then
    // for the same moment, even across midnight.
    auto store = std::make_unique<Store>(std::move(*data), [now] { return now; });
    // The other desks' answers count here as in the app, whether it runs or not.
    store->setOtherDesks(otherDesksInSharedFolder());
    return store;
}

}  // namespace

// Gives what the file and the settings can tell. `held` and `pausedUntil` stay empty here and are
// filled in by replyWithoutApp().
std::optional<TodayStatus> readTodayStatus(const QString& folder, const QDateTime& now, QString* error)
{
    const std::unique_ptr<Store> store = readStore(folder, now, true, error);
    if (!store)
        return std::nullopt;
    const WorkingRhythm rhythm = WorkingRhythm::fromSettings();
    // Filled by position, in the order TodayStatus declares its members: the two empty values are
    // `pausedUntil` and `held`. A day without a percentage counts as 0.
    TodayStatus status{store->total(),
                       store->data().goal,
                       store->percent(store->data().day).value_or(0),
                       store->nextExercise().name,
                       store->data().paused,
                       std::nullopt,
                       std::nullopt};
    status.streak = store->goalStreak([&rhythm](QDate date) { return rhythm.isRestDay(date); });
    // Worked out even when reminders are paused; statusLine() decides which of the two is told.
    status.resting = !rhythm.isActive(now);
    status.restingUntil = rhythm.activeAgain(now);
    status.asOf = now;
    return status;
}

std::optional<QByteArray> exportFromFile(const QString& folder, const QDateTime& now, bool log, ExportFormat format,
                                         QString* error)
{
    // Unlike the status, an export of a missing file is an error: an empty table could be taken
    // for a real history.
    const std::unique_ptr<Store> store = readStore(folder, now, false, error);
    if (!store)
        return std::nullopt;
    return log ? exportLog(*store, format) : exportHistory(*store, format);
}

// The first state that fits is told: paused, then resting, then the figures. Each of the first two
// has a shorter form for when no end is known.
QString statusLine(const TodayStatus& status)
{
    // An end without `paused` is ignored, so both are tested.
    if (status.paused && status.pausedUntil)
        return QCoreApplication::translate("tarvolin::StatusReport", "paused until %1")
            .arg(timeString(*status.pausedUntil));
    if (status.paused)
        return QCoreApplication::translate("tarvolin::StatusReport", "paused");
    if (status.resting && status.restingUntil)
        return QCoreApplication::translate("tarvolin::StatusReport", "resting until %1")
            .arg(dayAndTimeText(*status.restingUntil, status.asOf));
    if (status.resting)
        return QCoreApplication::translate("tarvolin::StatusReport", "resting");
    // One line, and nothing a terminal would take for a command: a name comes from a file that
    // anyone may have edited.
    QString next = status.next;
    // A newline or an escape character becomes a space. This changes a copy, so statusJson() still
    // gives the name as stored in "next", where JSON escapes such characters.
    for (QChar& c : next) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    // The name goes in last. arg() fills the lowest marker left, so a name holding "%2" put in
    // earlier would have a number written into it.
    return QCoreApplication::translate("tarvolin::StatusReport", "%1/%2 reps · next up: %3")
        .arg(status.reps)
        .arg(status.goal)
        .arg(next);
}

QByteArray statusJson(const TodayStatus& status)
{
    // A pause hides a goal that is reached. 100 of 100 is "done", 35 of 100 "active", and a goal
    // of 0 is "done" at once. Resting does not show here: it has its own field.
    const QString state = status.paused                ? QStringLiteral("paused")
                          : status.reps >= status.goal ? QStringLiteral("done")
                                                       : QStringLiteral("active");
    // The keys are the same in every state: an end or a reason that is not there is written as
    // null, so a reader need not test for a missing key.
    const QJsonObject object{
        {QStringLiteral("text"), statusLine(status)},
        {QStringLiteral("class"), state},
        {QStringLiteral("percentage"), status.percent},
        {QStringLiteral("reps"), status.reps},
        {QStringLiteral("goal"), status.goal},
        {QStringLiteral("next"), status.next},
        {QStringLiteral("paused"), status.paused},
        {QStringLiteral("pausedUntil"), status.pausedUntil ? QJsonValue(endText(*status.pausedUntil)) : QJsonValue()},
        {QStringLiteral("held"), status.held ? QJsonValue(*status.held) : QJsonValue()},
        {QStringLiteral("streak"), status.streak},
        {QStringLiteral("resting"), status.resting},
    };
    // Compact keeps the object on one line, for readers that take a line at a time.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

}  // namespace tarvolin
