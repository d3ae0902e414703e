// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// Reduces exercises to their ids, so that a test can compare membership and order without spelling
// out names.
QStringList ids(const QList<Exercise>& exercises)
{
    QStringList list;
    for (const Exercise& exercise : exercises)
        list.append(exercise.id);
    return list;
}

// A document whose rotation is the given ids; custom ones get the name "Custom n".
AppData rotation(const QDateTime& now, const QStringList& order, qint64 next = 0)
{
    AppData data = defaultDocument(now);
    data.order = order;
    data.next = next;
    // Custom names are numbered by their place among the custom ids, not in the rotation: in dips,
    // custom-00000001, pullups the custom one is "Custom 1".
    for (const QString& id : order) {
        if (id.startsWith(QLatin1String("custom-")))
            data.custom.append(Exercise{id, QStringLiteral("Custom %1").arg(data.custom.size() + 1)});
    }
    // Built-ins left out of the order are hidden, so that the store sees them as removed exercises
    // that can be restored.
    for (const Exercise& builtIn : ALL_EXERCISES) {
        if (!order.contains(builtIn.id))
            data.hidden.append(builtIn.id);
    }
    return data;
}

// The four built-ins in catalog order. Tests rely on the positions: pullups 0, pressups 1, dips 2,
// squats 3.
const QStringList ABCD = {"pullups", "pressups", "dips", "squats"};

// Tells whether the store wrote data.json since the watch began.
struct SaveWatch {
    // The count is taken when the watch is created, so create it after any setup that may itself
    // save, such as setPending. `f` has to stay declared before `before`, whose initializer reads
    // it.
    const Fixture& f;
    int before = f.saves;
    bool saved() const { return f.saves != before; }
};

}  // namespace

// Checks how Store edits the exercise rotation and the numeric settings. The usual pattern is to
// open a prepared document, make one call and compare the data in memory, often with the written
// document too. Refused calls must leave the data alone, and several tests also check that they
// neither save nor emit changed.
class RotationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The catalog lists built-ins first and custom exercises after them, whatever the rotation
    // order. The active list follows the rotation, and the removed list follows the catalog. An id
    // without an exercise serves as its own name.
    void derivedLists()
    {
        Fixture f;
        AppData data = rotation(f.clockNow, {"dips", "custom-00000001", "pullups"});
        data.hidden.append(QStringLiteral("nosuch"));
        const Store& store = f.open(data);
        QCOMPARE(ids(store.catalog()), QStringList({"pullups", "pressups", "dips", "squats", "custom-00000001"}));
        QCOMPARE(ids(store.exercises()), QStringList({"dips", "custom-00000001", "pullups"}));
        QCOMPARE(ids(store.removedExercises()), QStringList({"pressups", "squats"}));  // unknown id left out
        QCOMPARE(store.nextExercise(), (Exercise{"dips", "Dips"}));
        QCOMPARE(store.name(QStringLiteral("custom-00000001")), QStringLiteral("Custom 1"));
        QCOMPARE(store.name(QStringLiteral("gone")), QStringLiteral("gone"));
    }

    // A new exercise gets a generated id and goes to the end of the rotation, so `next` still
    // points at the same exercise. One call must give one signal, and the definition, order and
    // reps must all be in place by then.
    void addingCustomExercises()
    {
        Fixture f;
        Store& store = f.open();
        QSignalSpy spy(&store, &Store::changed);
        QVERIFY(store.addExercise(QStringLiteral("  Burpees\n"), 12));
        QCOMPARE(spy.count(), 1);
        const Exercise added = store.exercises().last();
        QCOMPARE(added.name, QStringLiteral("Burpees"));
        QVERIFY(QRegularExpression(QStringLiteral("^custom-[0-9a-f]{8}$")).match(added.id).hasMatch());
        QCOMPARE(store.data().repsBy.value(added.id), 12);
        QCOMPARE(store.data().next, 0);
        const AppData saved = f.saved();
        QCOMPARE(saved.custom, QList<Exercise>({added}));
        QCOMPARE(saved.order.last(), added.id);
    }

    // A name is trimmed first and then cut to 24 characters as a reader sees them, not 24 UTF-16
    // units. Cutting by units could split an emoji or separate an accent from its letter.
    void addedNames_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("stored");
        QTest::newRow("30 characters") << QString(30, QLatin1Char('a')) << QString(24, QLatin1Char('a'));
        QTest::newRow("trimmed before cutting")
            << QStringLiteral("   ") + QString(24, QLatin1Char('b')) + QStringLiteral("  x")
            << QString(24, QLatin1Char('b'));
        // The name has 25 characters, and the cut removes only the d. The space before it is then
        // the 24th character and stays.
        QTest::newRow("not trimmed after cutting") << QString(23, QLatin1Char('c')) + QStringLiteral(" d")
                                                   << QString(23, QLatin1Char('c')) + QStringLiteral(" ");
        // Thumbs up with a skin tone is two code points and four UTF-16 units, one character.
        const QString thumbs = QStringLiteral("\U0001F44D\U0001F3FD");
        // 23 letters and two thumbs make 25 characters, so exactly one whole thumb with its skin
        // tone is left.
        QTest::newRow("emoji with modifier")
            << QString(23, QLatin1Char('e')) + thumbs + thumbs << QString(23, QLatin1Char('e')) + thumbs;
        // A flag is a pair of regional indicators taking four UTF-16 units, so the 24 kept flags
        // are 96 units long.
        const QString flag = QStringLiteral("\U0001F1F3\U0001F1F4");
        QTest::newRow("flags") << flag.repeated(30) << flag.repeated(24);
        const QString accented = QStringLiteral("e\u0301");
        QTest::newRow("combining accent") << accented.repeated(25) << accented.repeated(24);
        QTest::newRow("short") << QStringLiteral("Lunges") << QStringLiteral("Lunges");
    }
    void addedNames()
    {
        QFETCH(QString, named);
        Fixture f;
        Store& store = f.open();
        QVERIFY(store.addExercise(named, 10));
        QTEST(store.exercises().last().name, "stored");
    }

    // Covers each ground for refusal separately: no visible text, a name already active in any
    // case, eight exercises in the rotation, or a pending break. Except in the last two rows there
    // is room and no break, so only the name can be the cause.
    void addingIsRefused_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<int>("rotationSize");
        QTest::addColumn<bool>("pending");
        QTest::newRow("blank") << QStringLiteral(" \t\n ") << 4 << false;
        QTest::newRow("empty") << QString() << 4 << false;
        QTest::newRow("active name in other case") << QStringLiteral("pULL-UPS") << 4 << false;
        QTest::newRow("full rotation") << QStringLiteral("Burpees") << 8 << false;
        QTest::newRow("break pending") << QStringLiteral("Burpees") << 4 << true;
    }
    void addingIsRefused()
    {
        QFETCH(QString, named);
        QFETCH(int, rotationSize);
        QFETCH(bool, pending);
        Fixture f;
        QStringList order = ABCD;
        // Fills the rotation up from the four built-ins: a size of 8 adds custom-00000004 to
        // custom-00000007, and a size of 4 adds none.
        for (int i = 4; i < rotationSize; ++i)
            order.append(QStringLiteral("custom-0000000%1").arg(i));
        Store& store = f.open(rotation(f.clockNow, order));
        if (pending)
            store.setPending(Pending{0, 0, 5});
        // The watch, the copy and the spy come after setPending, so that its own effects are not
        // mistaken for effects of the refused call.
        const SaveWatch watch{f};
        const AppData before = store.data();
        QSignalSpy spy(&store, &Store::changed);
        QVERIFY(!store.addExercise(named, 10));
        QCOMPARE(spy.count(), 0);
        QVERIFY(!watch.saved());
        // Comparing the serialized documents covers every field that is written, not just the
        // order and the custom list.
        QCOMPARE(writeDocument(store.data()), writeDocument(before));
    }

    // Starts with seven, so the first addition reaches the limit of eight and the second must
    // fail. canAddExercise has to change at the same point as addExercise.
    void theEighthFitsTheNinthDoesNot()
    {
        Fixture f;
        Store& store =
            f.open(rotation(f.clockNow, ABCD + QStringList{"custom-00000001", "custom-00000002", "custom-00000003"}));
        QVERIFY(store.canAddExercise());
        QVERIFY(store.addExercise(QStringLiteral("Lunges"), 10));
        QVERIFY(!store.canAddExercise());
        QVERIFY(!store.addExercise(QStringLiteral("Planks"), 10));
        QCOMPARE(store.exercises().size(), 8);
    }

    // Adding the name of a removed exercise restores that one instead of creating a custom twin.
    // The match ignores case, and the stored 7 reps win over the 99 passed in.
    void aRemovedNameIsBroughtBack()
    {
        Fixture f;
        AppData data = rotation(f.clockNow, {"pressups", "dips"});
        data.repsBy[QStringLiteral("pullups")] = 7;
        Store& store = f.open(data);
        QVERIFY(store.addExercise(QStringLiteral("PULL-UPS"), 99));
        QCOMPARE(ids(store.exercises()), QStringList({"pressups", "dips", "pullups"}));
        QCOMPARE(store.data().repsBy.value(QStringLiteral("pullups")), 7);
        QVERIFY(store.data().custom.isEmpty());
        QVERIFY(!store.data().hidden.contains(QStringLiteral("pullups")));
    }

    void repsAreClamped_data()
    {
        QTest::addColumn<qint64>("reps");
        QTest::addColumn<qint64>("stored");
        QTest::newRow("0") << 0ll << 1ll;
        QTest::newRow("250") << 250ll << 100ll;
        QTest::newRow("negative") << -5ll << 1ll;
        QTest::newRow("50") << 50ll << 50ll;
    }
    // The default rotation holds four exercises, so the added one is at position 4. Its reps are
    // limited to 1 through 100 when it is added.
    void repsAreClamped()
    {
        QFETCH(qint64, reps);
        Fixture f;
        Store& store = f.open();
        QVERIFY(store.addExercise(QStringLiteral("Burpees"), reps));
        QTEST(store.reps(4), "stored");
    }

    // `next` is an index, so removing an earlier entry must lower it: with dips next at 2,
    // removing pullups makes it 1, still dips. Removing dips itself leaves 2, which is now squats.
    // Removing the last entry while it is next wraps to 0, because 3 would be past the end.
    void removingKeepsTheSameExerciseNext_data()
    {
        QTest::addColumn<qint64>("next");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<qint64>("expectedNext");
        QTest::newRow("before next") << 2ll << "pullups" << QStringList{"pressups", "dips", "squats"} << 1ll;
        QTest::newRow("the next one") << 2ll << "dips" << QStringList{"pullups", "pressups", "squats"} << 2ll;
        QTest::newRow("the next and last one") << 3ll << "squats" << QStringList{"pullups", "pressups", "dips"} << 0ll;
        QTest::newRow("after next") << 0ll << "squats" << QStringList{"pullups", "pressups", "dips"} << 0ll;
    }
    void removingKeepsTheSameExerciseNext()
    {
        QFETCH(qint64, next);
        QFETCH(QString, removed);
        Fixture f;
        Store& store = f.open(rotation(f.clockNow, ABCD, next));
        store.removeExercise(removed);
        QTEST(store.data().order, "order");
        QTEST(store.data().next, "expectedNext");
        QCOMPARE(store.data().hidden, QStringList({removed}));
        QCOMPARE(f.saved().order, store.data().order);
    }

    // The rotation may never become empty, an id outside it changes nothing, and a pending break
    // blocks removal.
    void removingIsRefused_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<bool>("pending");
        QTest::newRow("last one left") << QStringList{"dips"} << "dips" << false;
        QTest::newRow("not in the rotation") << ABCD << "custom-00000001" << false;
        QTest::newRow("break pending") << ABCD << "dips" << true;
    }
    void removingIsRefused()
    {
        QFETCH(QStringList, order);
        QFETCH(QString, removed);
        QFETCH(bool, pending);
        Fixture f;
        Store& store = f.open(rotation(f.clockNow, order));
        if (pending)
            store.setPending(Pending{0, 0, 5});
        const SaveWatch watch{f};
        QSignalSpy spy(&store, &Store::changed);
        store.removeExercise(removed);
        QCOMPARE(store.data().order, order);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!watch.saved());
    }

    // Removing a custom exercise only hides it. Its definition and reps stay, which is what lets
    // it come back with 12 reps. The second removal finds the id no longer in the rotation, so it
    // must not be hidden twice.
    void removedCustomExercisesComeBack()
    {
        Fixture f;
        Store& store = f.open();
        QVERIFY(store.addExercise(QStringLiteral("Burpees"), 12));
        const QString id = store.exercises().last().id;
        store.removeExercise(id);
        store.removeExercise(id);
        QCOMPARE(store.data().hidden, QStringList({id}));
        QCOMPARE(store.data().custom.size(), 1);
        QCOMPARE(ids(store.removedExercises()), QStringList({id}));
        store.moveExercise(3, 0);  // the restored one goes to the end whatever its place was
        store.restoreExercise(id);
        QCOMPARE(store.data().order.last(), id);
        QCOMPARE(store.data().repsBy.value(id), 12);
        QVERIFY(store.data().hidden.isEmpty());
    }

    // The rows with restored false must change nothing and save nothing; their reps value is a
    // filler that is not checked.
    void restoring_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<qint64>("reps");
        QTest::newRow("built-in") << "squats" << true << 20ll;
        // Restoring an exercise with no stored reps writes 10 for it. That differs from the 5 that
        // reps() returns when there is no stored value.
        QTest::newRow("custom without reps") << "custom-00000009" << true << 10ll;
        QTest::newRow("unknown id") << "nosuch" << false << 0ll;
        QTest::newRow("already active") << "pullups" << false << 0ll;
    }
    void restoring()
    {
        QFETCH(QString, id);
        QFETCH(bool, restored);
        Fixture f;
        AppData data = rotation(f.clockNow, {"pullups", "pressups"}, 1);
        data.custom.append(Exercise{QStringLiteral("custom-00000009"), QStringLiteral("Lunges")});
        // The custom id is hidden twice on purpose: restoring must remove all copies, or the
        // exercise would be both active and removed. The id "nosuch" is hidden but has no exercise
        // behind it, so it cannot be restored.
        data.hidden += QStringList{"custom-00000009", "nosuch", "custom-00000009"};
        Store& store = f.open(data);
        const QStringList before = store.data().order;
        const SaveWatch watch{f};
        store.restoreExercise(id);
        QCOMPARE(store.data().order, restored ? before + QStringList{id} : before);
        QCOMPARE(watch.saved(), restored);
        QCOMPARE(store.data().next, 1);
        if (restored) {
            QVERIFY(!store.data().hidden.contains(id));
            QTEST(store.data().repsBy.value(id), "reps");
        }
    }

    // The two refusals are tested one at a time. First the rotation is full with eight; then dips
    // is removed, leaving room for one, and only the pending break stands in the way.
    void restoringIsRefusedWhenFullOrPending()
    {
        Fixture f;
        // Three built-ins and five custom ones make eight. Squats is left out, so the helper hides
        // it and it is the one to restore.
        QStringList eight = ABCD.mid(0, 3);
        for (int i = 1; i <= 5; ++i)
            eight.append(QStringLiteral("custom-0000000%1").arg(i));
        Store& store = f.open(rotation(f.clockNow, eight));
        store.restoreExercise(QStringLiteral("squats"));
        QCOMPARE(store.data().order.size(), 8);
        store.removeExercise(QStringLiteral("dips"));
        store.setPending(Pending{0, 0, 5});
        store.restoreExercise(QStringLiteral("squats"));
        QCOMPARE(store.data().order.size(), 7);
        QVERIFY(store.canAddExercise());
        QVERIFY(store.canRemoveExercise());  // the counts alone, pending or not
    }

    // `to` is the final position, counted after the exercise has been taken out. Moving 0 to 2
    // turns pullups, pressups, dips, squats into pressups, dips, pullups, squats, and `next` goes
    // from 2 to 1 to stay on dips. If the moved exercise is itself next, the index travels with
    // it. Positions outside 0 to 3 are ignored, not clamped.
    void moving_data()
    {
        QTest::addColumn<qint64>("next");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<qint64>("expectedNext");
        QTest::newRow("0 to 2") << 2ll << 0ll << 2ll << QStringList{"pressups", "dips", "pullups", "squats"} << 1ll;
        QTest::newRow("3 to 0") << 0ll << 3ll << 0ll << QStringList{"squats", "pullups", "pressups", "dips"} << 1ll;
        QTest::newRow("next moves along")
            << 0ll << 0ll << 3ll << QStringList{"pressups", "dips", "squats", "pullups"} << 3ll;
        QTest::newRow("same place") << 1ll << 2ll << 2ll << ABCD << 1ll;
        QTest::newRow("negative") << 1ll << -1ll << 2ll << ABCD << 1ll;
        QTest::newRow("past the end") << 1ll << 0ll << 4ll << ABCD << 1ll;
    }
    void moving()
    {
        QFETCH(qint64, next);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(QStringList, order);
        Fixture f;
        Store& store = f.open(rotation(f.clockNow, ABCD, next));
        const SaveWatch watch{f};
        store.moveExercise(from, to);
        QCOMPARE(store.data().order, order);
        QTEST(store.data().next, "expectedNext");
        // A move to the same place counts as no change, so it must not write the document, just
        // like a move with a bad position.
        QCOMPARE(watch.saved(), order != ABCD);
    }

    // Unlike adding, removing and restoring, reordering is allowed during a break, since the
    // number of exercises stays the same.
    void movingWorksWhileABreakIsPending()
    {
        Fixture f;
        Store& store = f.open();
        store.setPending(Pending{0, 1, 15});
        store.moveExercise(1, 0);
        QCOMPARE(store.data().order.first(), QStringLiteral("pressups"));
        QCOMPARE(store.pending()->ex, 1);  // the break keeps its position
    }

    // With two exercises the valid positions are 0 and 1. Setting a bad `next` is ignored without
    // a save, and reading reps at a bad position gives 5 instead of reaching outside the list. The
    // value 2 checks the edge just past the end.
    void positionsOutsideTheRotation()
    {
        Fixture f;
        Store& store = f.open(rotation(f.clockNow, {"pullups", "dips"}, 1));
        const SaveWatch watch{f};
        for (qint64 bad : {qint64(-1), qint64(2), std::numeric_limits<qint64>::max()}) {
            store.setNext(bad);
            QCOMPARE(store.data().next, 1);
            QCOMPARE(store.reps(bad), 5);
        }
        QVERIFY(!watch.saved());
        // A valid position is tried last to show that setNext does save, so the missing save above
        // comes from the refusal.
        store.setNext(0);
        QCOMPARE(f.saved().next, 0);
        QCOMPARE(store.nextExercise().id, QStringLiteral("pullups"));
    }

    // adjustReps adds the step to the current value and then limits the result to 1 through 100.
    // The custom exercise has no stored reps, so it steps from the fallback of 5 to 6, and this
    // becomes its first stored value.
    void repsSteps()
    {
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        data.custom.append(Exercise{QStringLiteral("custom-00000001"), QStringLiteral("Lunges")});
        data.order.append(QStringLiteral("custom-00000001"));
        data.repsBy.insert(QStringLiteral("dips"), 100);
        data.repsBy.insert(QStringLiteral("squats"), 400);  // a hand-edited value stays until stepped
        Store& store = f.open(data);
        QCOMPARE(store.reps(4), 5);
        QCOMPARE(store.reps(3), 400);
        store.adjustReps(QStringLiteral("custom-00000001"), 1);
        QCOMPARE(store.reps(4), 6);
        store.adjustReps(QStringLiteral("dips"), 1);
        QCOMPARE(store.reps(2), 100);
        // 400 less 1 is 399, still above the range, so a single step down lands on 100.
        store.adjustReps(QStringLiteral("squats"), -1);
        QCOMPARE(store.reps(3), 100);
        store.adjustReps(QStringLiteral("pullups"), std::numeric_limits<qint64>::min());
        QCOMPARE(store.reps(0), 1);
        QCOMPARE(f.saved().repsBy.value(QStringLiteral("custom-00000001")), 6);
    }

    // idleMin moves by 1 within 1 to 120, and the goal by 10 within 10 to 1000. A stored value
    // outside the range lands on the nearest bound after one step: -40 becomes -39 and then 1. The
    // largest qint64 going up must not overflow to a negative number, which would give 10 instead
    // of 1000.
    void settingsSteps_data()
    {
        QTest::addColumn<bool>("goalField");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("direction");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("idleMin at the top") << false << 120ll << 1 << 120ll;
        QTest::newRow("idleMin at the bottom") << false << 1ll << -1 << 1ll;
        QTest::newRow("idleMin up") << false << 5ll << 1 << 6ll;
        QTest::newRow("idleMin below range") << false << -40ll << 1 << 1ll;
        QTest::newRow("goal at the bottom") << true << 10ll << -1 << 10ll;
        QTest::newRow("goal at the top") << true << 1000ll << 1 << 1000ll;
        QTest::newRow("goal up") << true << 150ll << 1 << 160ll;
        QTest::newRow("goal of 0 down") << true << 0ll << -1 << 10ll;
        QTest::newRow("goal far above range") << true << std::numeric_limits<qint64>::max() << 1 << 1000ll;
    }
    void settingsSteps()
    {
        QFETCH(bool, goalField);
        QFETCH(qint64, stored);
        QFETCH(int, direction);
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        (goalField ? data.goal : data.idleMin) = stored;
        Store& store = f.open(data);
        store.step(goalField ? GOAL_STEPS : IDLE_MIN_STEPS, direction);
        // QTEST compares with the "expected" column. The check runs on memory and again on the
        // written document, so a step that changed only one of them would fail.
        QTEST(goalField ? store.data().goal : store.data().idleMin, "expected");
        QTEST(goalField ? f.saved().goal : f.saved().idleMin, "expected");
    }

    // Only active exercises count as taken, compared after trimming and without regard to case.
    // Squats is hidden here, so its name is free.
    void namesOfTheRotation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("same") << QStringLiteral("Dips") << true;
        QTest::newRow("other case, spaces around") << QStringLiteral("  pRESS-UPS\n") << true;
        QTest::newRow("removed") << QStringLiteral("Squats") << false;
        QTest::newRow("new") << QStringLiteral("Burpees") << false;
        QTest::newRow("blank") << QStringLiteral("  ") << false;
    }
    void namesOfTheRotation()
    {
        QFETCH(QString, name);
        Fixture f;
        const Store& store = f.open(rotation(f.clockNow, {"pullups", "pressups", "dips"}));
        QTEST(store.hasExerciseNamed(name), "taken");
    }

    // With a lower bound of 500 above an upper bound of 200, the upper one decides. std::clamp has
    // undefined behaviour for such bounds, so the limits cannot simply be handed to it.
    void adjustWithCrossedBoundsTakesTheMax()
    {
        Fixture f;
        Store& store = f.open();
        store.adjust(&AppData::goal, 0, 500, 200);
        QCOMPARE(store.data().goal, 200);
    }
};

// As the tests use the store without any window, a main without a GUI application is enough.
QTEST_GUILESS_MAIN(RotationTest)
#include "test_rotation.moc"
