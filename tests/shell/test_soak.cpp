// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Thirty days of a simulated user, driven by a clock the test moves: work at the desk with a tick
// every two seconds, absences with and without a lock, nights with the machine asleep or left on,
// breaks answered, skipped and left open, sets logged by hand, the rotation and the settings
// edited, travel across time zones and daylight-saving changes. After every event, and every
// simulated minute in between, the store must hold what the user did, keep its rotation and
// settings in shape, and have on disk exactly what it holds in memory. (A check after every tick
// would take twenty times as long.)

#include "model/fixture.h"
#include "shell/breaks/presence_monitor.h"
#include "shell/breaks/prompt_panel.h"
#include "shell/fakes.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <cmath>
#include <functional>
#include <numeric>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

constexpr int TICK_MS = 2000;  // as the application's timer
const QDateTime START(QDate(2025, 3, 20), QTime(6, 0), QTimeZone::utc());
const QDateTime END = START.addDays(30);

// Where the user is from when: Berlin springs forward on 30 March, Santiago falls back at midnight
// on 6 April, Lord Howe by half an hour the same night; Kiritimati to Pago Pago goes back a whole
// day, and the days around it come round again.
const QList<QPair<QDate, const char*>> ITINERARY = {
    {QDate(2025, 3, 20), "Europe/Berlin"},     {QDate(2025, 4, 2), "America/New_York"},
    {QDate(2025, 4, 4), "America/Santiago"},   {QDate(2025, 4, 6), "Australia/Lord_Howe"},
    {QDate(2025, 4, 8), "Pacific/Kiritimati"}, {QDate(2025, 4, 10), "Pacific/Pago_Pago"},
    {QDate(2025, 4, 12), "Asia/Kolkata"},      {QDate(2025, 4, 14), "Asia/Beirut"},
    {QDate(2025, 4, 16), "Europe/Berlin"},
};

const QStringList NAMES = {"Burpees", "Lunges", "Plank", "Sit-ups", "Rows", "Jumping jacks"};

bool sameEntry(const LogEntry& a, const LogEntry& b)
{
    return a.time == b.time && a.awayMs == b.awayMs && a.reps == b.reps && a.ex == b.ex;
}

// What the user answered: the entries today's log must hold, and for each earlier day the logs
// it had while it was today (a day comes round again when the clock goes back across midnight).
struct Ledger {
    QString today;
    QList<LogEntry> open;
    QMap<QString, QList<QList<LogEntry>>> closed;

    void dayTurnedTo(const QString& day)
    {
        if (!open.isEmpty())
            closed[today].append(open);
        open.clear();
        today = day;
    }
    // A day as its closings should have recorded it; entries of one full round share time and
    // absence, and make one break.
    DaySummary summary(const QString& day) const
    {
        DaySummary sum{0, 0, 0, 0, {}};
        for (const QList<LogEntry>& log : closed.value(day)) {
            for (qsizetype i = 0; i < log.size(); ++i) {
                sum.reps += log[i].reps;
                sum.byEx[log[i].ex] += log[i].reps;
                const bool joins = i > 0 && log[i].time == log[i - 1].time && log[i].awayMs == log[i - 1].awayMs;
                if (joins)
                    continue;
                qint64 reps = 0;
                for (qsizetype j = i; j < log.size() && log[j].time == log[i].time && log[j].awayMs == log[i].awayMs;
                     ++j)
                    reps += log[j].reps;
                ++(reps > 0 ? sum.breaks : sum.skips);
            }
        }
        return sum;
    }
};

class Life {
public:
    explicit Life(quint32 seed) : random_(seed), seed_(seed)
    {
        setTimeZone(ITINERARY.first().second);
        f_.clockNow = START;
        f_.open();
        monitor_ = std::make_unique<PresenceMonitor>(
            store(), idle_, [this](double awayMs) { store().setPending(pendingFor(store(), awayMs)); }, [] {});
        QObject::connect(&events_, &SystemEvents::screenLocked, monitor_.get(), &PresenceMonitor::markAway);
        QObject::connect(&events_, &SystemEvents::aboutToSleep, monitor_.get(), &PresenceMonitor::markAway);
        answers_ = std::make_unique<PromptPanel>(store(), chime_);
        lastInput_ = START;
        ledger_.today = store().data().day;
    }

    QString failure() const { return failure_; }
    // What was lived through, for the test's output.
    QString summary() const
    {
        int answers = int(ledger_.open.size());
        int twice = 0;
        for (const QList<QList<LogEntry>>& logs : ledger_.closed) {
            twice += logs.size() > 1 ? 1 : 0;
            for (const QList<LogEntry>& log : logs)
                answers += int(log.size());
        }
        return QStringLiteral("%1 ticks, %2 log entries, %3 days closed twice").arg(ticks_).arg(answers).arg(twice);
    }

    bool done() const { return !failure_.isEmpty() || now() >= END; }

    // One stretch of the day, chosen by the local hour.
    void liveOn()
    {
        travelIfDue();
        const int hour = now().toLocalTime().time().hour();
        if (hour >= 23 || hour < 6)
            night();
        else if (random_.bounded(100) < 60)
            work(5 + random_.bounded(90));
        else
            away(1 + random_.bounded(120), random_.bounded(100) < 40);
    }

private:
    Store& store() { return *f_.store; }
    const Store& store() const { return *f_.store; }
    QDateTime now() const { return f_.clockNow; }

    void tick()
    {
        idle_.seconds = std::max<qint64>(lastInput_.msecsTo(now()), 0) / 1000.0;
        monitor_->tick();
        ++ticks_;
        if (store().data().day != ledger_.today)
            ledger_.dayTurnedTo(store().data().day);
    }
    void tickAfter(qint64 ms)
    {
        f_.clockNow = now().addMSecs(ms);
        tick();
    }

    void travelIfDue()
    {
        for (const auto& [from, zone] : ITINERARY) {
            if (now().date() >= from && qstrcmp(zone, zone_) != 0 && from > lastTravel_) {
                lastTravel_ = from;
                zone_ = zone;
                setTimeZone(zone);
                tick();
                check(QStringLiteral("travel to %1").arg(zone));
                store().setPending(pendingFor(store(), 0));  // a set logged on arrival
                answer();
            }
        }
    }

    // At the desk for `minutes`: input most ticks, now and then a pause to read, answers to what
    // the prompt asks and, once in a while, something done in the menu or the dashboard.
    void work(int minutes)
    {
        lastInput_ = now();
        if (store().data().paused && random_.bounded(100) < 70) {
            store().setPaused(false);  // reminders paused for a while, seldom for long
            check(QStringLiteral("resume"));
        }
        const QDateTime until = now().addSecs(60LL * minutes);
        QDateTime readingUntil = now();
        int answerIn = 1 + random_.bounded(15);
        while (now() < until && failure_.isEmpty()) {
            if (now() >= readingUntil) {
                if (random_.bounded(100) < 2)
                    readingUntil = now().addSecs(10 + random_.bounded(400));
                else
                    lastInput_ = now().addMSecs(-random_.bounded(TICK_MS));
            }
            tickAfter(TICK_MS);
            if (store().pending() && --answerIn <= 0) {
                answer();
                answerIn = 1 + random_.bounded(15);
            } else if (random_.bounded(600) == 0) {
                act();
            } else if (ticks_ % 30 == 0) {
                check(QStringLiteral("at the desk"));
            }
        }
    }

    // Away for `minutes`, no input, ticking every two seconds at first, then in longer strides
    // during which nothing can happen but the day turning.
    void away(int minutes, bool lock)
    {
        if (store().pending() && random_.bounded(100) < 80)
            answer();  // most answer before they go
        if (lock)
            events_.lockScreen();
        const QDateTime until = now().addSecs(60LL * minutes);
        for (int i = 0; i < 15 && now() < until; ++i)
            tickAfter(TICK_MS);
        while (now() < until && failure_.isEmpty()) {
            tickAfter(std::min<qint64>(1000LL * (60 + random_.bounded(600)), now().msecsTo(until)));
            check(QStringLiteral("away"));
        }
    }

    // Late work now and then, past midnight; then mostly the machine sleeps until the morning,
    // otherwise it stays on through the night with nobody there.
    void night()
    {
        if (random_.bounded(100) < 20)
            work(10 + random_.bounded(60));
        const QDate day = now().toLocalTime().time().hour() >= 12 ? now().toLocalTime().date().addDays(1)
                                                                  : now().toLocalTime().date();
        const QDateTime morning = QDateTime(day, QTime(6 + random_.bounded(3), random_.bounded(60))).toUTC();
        if (morning <= now())
            return;
        if (random_.bounded(100) < 75) {
            events_.sleep();
            f_.clockNow = morning;  // asleep: no ticks
            lastInput_ = morning;   // the lid opened
            tick();
            check(QStringLiteral("waking"));
        } else {
            away(int(now().secsTo(morning) / 60) + 1, false);
        }
    }

    void answer()
    {
        Pending pending = *store().pending();
        const QList<Exercise> rotation = store().exercises();
        const bool skip = random_.bounded(100) < 15;
        const QString time = timeString(now());
        if (pending.circuit) {
            for (qsizetype i = 0; i < pending.circuitDone.size(); ++i) {
                pending.circuitDone[i] = random_.bounded(100) < 80;  // as ticked in the prompt
                if (random_.bounded(100) < 20)
                    pending.circuitReps[i] = 1 + random_.bounded(50);
            }
            store().setPending(pending);
            for (qsizetype i = 0; i < rotation.size(); ++i) {
                const bool ticked =
                    i < pending.circuitDone.size() && i < pending.circuitReps.size() && pending.circuitDone[i];
                ledger_.open.append(
                    {time, pending.awayMs, !skip && ticked ? pending.circuitReps[i] : 0, rotation[i].id});
            }
            answers_->finishPrompt(0, skip);
        } else {
            const qint64 reps = skip ? 0 : random_.bounded(100) < 60 ? pending.reps : 1 + random_.bounded(40);
            const qint64 n = rotation.size();
            ledger_.open.append({time, pending.awayMs, reps, rotation.at(((pending.ex % n) + n) % n).id});
            answers_->finishPrompt(reps, skip);
        }
        check(QStringLiteral("answer"));
    }

    // Something done in the menu or the dashboard.
    void act()
    {
        Store& s = store();
        const QStringList order = s.data().order;
        const QStringList hidden = s.data().hidden;
        const auto any = [this](const QStringList& ids) { return ids.value(random_.bounded(int(ids.size()))); };
        const auto position = [this, &order] { return qint64(random_.bounded(int(order.size()))); };
        const QList<QPair<QString, std::function<void()>>> actions = {
            {"log a set", [&] { s.setPending(pendingFor(s, 0)); }},
            {"add", [&] { s.addExercise(NAMES[random_.bounded(int(NAMES.size()))], random_.bounded(120)); }},
            {"remove", [&] { s.removeExercise(any(order)); }},
            {"restore", [&] { s.restoreExercise(any(hidden)); }},
            {"move", [&] { s.moveExercise(position(), position()); }},
            {"next", [&] { s.setNext(position() - random_.bounded(2)); }},
            {"reps", [&] { s.adjustReps(any(order), random_.bounded(11) - 5); }},
            {"idle minutes", [&] { s.step(IDLE_MIN_STEPS, random_.bounded(2) ? 1 : -1); }},
            {"goal", [&] { s.step(GOAL_STEPS, random_.bounded(2) ? 1 : -1); }},
            {"full round", [&] { s.setAllInOne(!s.data().allInOne); }},
            {"pause", [&] { s.setPaused(!s.data().paused); }},
            {"launch at login", [&] { s.setLaunchAtLogin(!s.data().launchAtLogin); }},
            {"simulate", [&] { monitor_->simulate(); }},
            {"reset the day",
             [&] {
                 s.resetDay();
                 ledger_.open.clear();
             }},
        };
        const auto& [name, action] = actions.at(random_.bounded(int(actions.size())));
        action();
        check(name);
    }

    void check(const QString& step)
    {
        if (!failure_.isEmpty())
            return;
        const QString broken = brokenInvariant();
        if (!broken.isEmpty())
            failure_ = QStringLiteral("seed %1, %2 (%3 local, %4, tick %5): %6")
                           .arg(seed_)
                           .arg(step, now().toLocalTime().toString(Qt::ISODate), zone_)
                           .arg(ticks_)
                           .arg(broken);
    }

    QString brokenInvariant()
    {
        const AppData& data = store().data();
        if (data.day != dayString(now()))
            return "the day is " + data.day;
        if (QString broken = brokenLog(data); !broken.isEmpty())
            return broken;
        if (QString broken = brokenRotation(data); !broken.isEmpty())
            return broken;
        if (data.idleMin < IDLE_MIN_STEPS.min || data.idleMin > IDLE_MIN_STEPS.max || data.goal < GOAL_STEPS.min ||
            data.goal > GOAL_STEPS.max)
            return QStringLiteral("settings out of bounds: idleMin %1, goal %2").arg(data.idleMin).arg(data.goal);
        if (store().goalStreak() != expectedStreak())
            return QStringLiteral("streak %1, expected %2").arg(store().goalStreak()).arg(expectedStreak());
        return brokenFile();
    }

    // Today's log holds what was answered today; each closed day holds all it was answered, once.
    QString brokenLog(const AppData& data) const
    {
        if (data.log.size() != ledger_.open.size() ||
            !std::equal(data.log.begin(), data.log.end(), ledger_.open.begin(), sameEntry))
            return QStringLiteral("today's log has %1 entries, %2 answered")
                .arg(data.log.size())
                .arg(ledger_.open.size());
        QSet<QString> days(ledger_.closed.keyBegin(), ledger_.closed.keyEnd());
        for (auto it = data.days.keyBegin(); it != data.days.keyEnd(); ++it)
            days.insert(*it);
        if (data.history.size() != data.days.size())
            return QStringLiteral("%1 days in the history, %2 summaries")
                .arg(data.history.size())
                .arg(data.days.size());
        for (const QString& day : days) {
            const DaySummary want = ledger_.summary(day);
            const DaySummary got = data.days.value(day, DaySummary{-1, 0, -1, -1, {}});
            if (got.reps != want.reps || got.breaks != want.breaks || got.skips != want.skips ||
                got.byEx != want.byEx || data.history.value(day, -1) != want.reps)
                return QStringLiteral("%1 holds %2 reps (%3 breaks, %4 skips), answered %5 (%6, %7)")
                    .arg(day)
                    .arg(got.reps)
                    .arg(got.breaks)
                    .arg(got.skips)
                    .arg(want.reps)
                    .arg(want.breaks)
                    .arg(want.skips);
        }
        return {};
    }

    QString brokenRotation(const AppData& data) const
    {
        QSet<QString> catalog;
        for (const Exercise& exercise : store().catalog())
            catalog.insert(exercise.id);
        const QSet<QString> order(data.order.begin(), data.order.end());
        const QSet<QString> hidden(data.hidden.begin(), data.hidden.end());
        if (data.order.isEmpty() || data.order.size() > MAX_EXERCISES || order.size() != data.order.size() ||
            order.intersects(hidden) || !catalog.contains(order))
            return "rotation " + data.order.join(',') + " beside removed " + data.hidden.join(',');
        for (const Exercise& builtIn : ALL_EXERCISES) {
            if (!order.contains(builtIn.id) && !hidden.contains(builtIn.id))
                return builtIn.id + " is neither in the rotation nor removed";
        }
        if (data.next < 0 || data.next >= data.order.size())
            return QStringLiteral("next %1 of %2").arg(data.next).arg(data.order.size());
        for (const QString& id : data.order) {
            const qint64 reps = data.repsBy.value(id, -1);
            if (reps < MIN_REPS || reps > MAX_REPS)
                return QStringLiteral("%1 reps of %2").arg(reps).arg(id);
        }
        // Bounded by what the user can do: one custom exercise a name, reps for each exercise known.
        if (data.custom.size() > NAMES.size() || data.repsBy.size() > catalog.size() || !catalog.contains(hidden))
            return QStringLiteral("%1 custom exercises, reps for %2").arg(data.custom.size()).arg(data.repsBy.size());
        return {};
    }

    // Days met in a row, back from today (or yesterday while today's goal is not met yet).
    qint64 expectedStreak()
    {
        const AppData& data = store().data();
        const auto met = [&](const QString& day) {
            const bool today = day == data.day;
            if (!today && !data.days.contains(day))
                return false;
            const qint64 reps = today ? std::accumulate(data.log.begin(), data.log.end(), qint64(0),
                                                        [](qint64 sum, const LogEntry& e) { return sum + e.reps; })
                                      : ledger_.summary(day).reps;
            const qint64 goal = std::max<qint64>(today ? data.goal : data.days.value(day).goal, 1);
            return std::round(double(reps) / double(goal) * 100) >= 100;
        };
        const QDate today = now().toLocalTime().date();
        qint64 streak = 0;
        for (qint64 back = met(data.day) ? 0 : 1; met(dayString(today.addDays(-back))); ++back)
            ++streak;
        return streak;
    }

    // What is on disk is what is in memory, and reads back as it.
    QString brokenFile()
    {
        if (f_.saves != savesSeen_) {
            savesSeen_ = f_.saves;
            onDisk_ = f_.fileBytes();
            const auto read = readDocument(onDisk_, now());
            if (!read || writeDocument(*read) != onDisk_)
                return "data.json does not read back";
        }
        if (writeDocument(store().data()) != onDisk_)
            return "data.json differs from memory";
        return {};
    }

    Fixture f_;
    FakeIdleSource idle_;
    FakeSystemEvents events_;
    FakeChime chime_;
    std::unique_ptr<PresenceMonitor> monitor_;
    std::unique_ptr<PromptPanel> answers_;  // answers through the prompt's own code; never shown
    QRandomGenerator random_;
    quint32 seed_;
    QDateTime lastInput_;
    Ledger ledger_;
    const char* zone_ = ITINERARY.first().second;
    QDate lastTravel_ = ITINERARY.first().first;
    int ticks_ = 0;
    int savesSeen_ = -1;
    QByteArray onDisk_;
    QString failure_;
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void thirtyDays()
    {
        Life life(testSeed());
        while (!life.done())
            life.liveOn();
        QVERIFY2(life.failure().isEmpty(), qPrintable(life.failure()));
        qInfo("%s", qPrintable(life.summary()));
    }
};

QTEST_GUILESS_MAIN(SoakTest)
#include "test_soak.moc"
