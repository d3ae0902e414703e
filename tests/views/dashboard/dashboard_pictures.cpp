// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the dashboard's Today tab, wide and narrow, in its main states: PNG files in the
// build tree (dashboard/) for a person to compare with how the screen should look, drawn at
// twice the scale; nothing on them is drawn shorter than its width needs.

#include "dashboard_fixture.h"
#include "model/settings/user_settings.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// Draws one PNG for each pairing of ten states and three window sizes. The four functions at the
// top, with a shared fallback for the other states, turn a fixed time into a document. The test
// builds a Dashboard from that document, then puts presence, pending sets or a notice into its
// store or view, since these are not part of the document. It waits for the layout to settle
// before it checks and saves the page, so everything that changes the look has to come before that
// wait.
AppData emptyDay(const QDateTime& now)
{
    return defaultDocument(now);
}

AppData busyDay(const QDateTime& now)
{
    AppData data = defaultDocument(now);
    data.goal = 150;
    data.next = 2;
    // Each entry holds a time, the milliseconds away, the reps and an exercise id. The mix covers
    // a set with no time away, one with no reps, and 3900000 ms, which is 65 minutes and so passes
    // the hour. The reps add up to 60 of the goal of 150.
    data.log = {
        {"08:05", 0, 5, "pullups"},       {"09:12", 720000, 15, "pressups"}, {"10:02", 480000, 0, "dips"},
        {"10:40", 1500000, 20, "squats"}, {"11:31", 3900000, 5, "pullups"},  {"12:15", 600000, 15, "pressups"},
    };
    return data;
}

AppData eightExercises(const QDateTime& now)
{
    AppData data = rotationDocument(
        now, FOUR + QStringList{"custom-00000001", "custom-00000002", "custom-00000003", "custom-00000004"},
        {{"custom-00000001", "Burpees"},
         {"custom-00000002", "Kettlebell swings"},
         {"custom-00000003", "Plank shoulder taps"},
         {"custom-00000004", "Dumbbell rows"}});
    data.goal = 300;
    data.next = 5;
    data.repsBy.insert("custom-00000001", 12);
    data.repsBy.insert("custom-00000002", 20);
    data.repsBy.insert("custom-00000003", 16);
    data.repsBy.insert("custom-00000004", 10);
    data.log = {{"09:00", 600000, 12, "custom-00000001"}, {"10:00", 900000, 20, "custom-00000002"}};
    return data;
}

AppData removedExercises(const QDateTime& now)
{
    AppData data = rotationDocument(now, {"pressups", "squats"});
    data.allInOne = true;
    data.launchAtLogin = true;
    data.goal = 120;
    // Entries come in pairs with the same time and time away, one for each exercise in the
    // rotation. The first pair adds 35 reps towards 120, the second none.
    data.log = {{"08:30", 900000, 15, "pressups"},
                {"08:30", 900000, 20, "squats"},
                {"11:00", 1200000, 0, "pressups"},
                {"11:00", 1200000, 0, "squats"}};
    return data;
}

// The longest names there can be, in the rotation and among the removed.
AppData longNames(const QDateTime& now)
{
    AppData data = rotationDocument(now, {"pullups", "custom-00000001", "pressups"},
                                    {{"custom-00000001", "Single-leg Romanian lift"}});
    // An id has to be in both lists: custom gives it its name, hidden puts it among the removed.
    // All three custom names here are 24 characters long.
    data.custom += {Exercise{"custom-00000002", "Alternating lunge twists"},
                    Exercise{"custom-00000003", "Kettlebell goblet squats"}};
    data.hidden += {"custom-00000002", "custom-00000003"};
    data.log = {{"09:00", 600000, 12, "custom-00000001"}, {"10:00", 900000, 0, "pullups"}};
    return data;
}
}  // namespace

class DashboardPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pictures_data()
    {
        QTest::addColumn<QString>("state");
        for (const char* state :
             {"empty", "busy", "eight", "removed", "long", "pending", "away", "paused", "notice", "sharing"})
            QTest::newRow(state) << QString::fromLatin1(state);
    }
    void pictures()
    {
        QFETCH(QString, state);
        const QString dir = QStringLiteral(TARVOLIN_PICTURES_DIR);
        QDir().mkpath(dir);
        for (const QSize size : {QSize(1040, 780), QSize(480, 780), QSize(380, 780)}) {
            // A fixed time, later than the last log entry at 12:15, keeps the pictures the same
            // from run to run.
            QDateTime now = local(2025, 3, 4, 12, 40);
            AppData data = state == QLatin1String("empty")     ? emptyDay(now)
                           : state == QLatin1String("eight")   ? eightExercises(now)
                           : state == QLatin1String("removed") ? removedExercises(now)
                           : state == QLatin1String("long")    ? longNames(now)
                                                               : busyDay(now);
            data.paused = state == QLatin1String("paused");
            // Shared through a folder with a laptop, whose sets are in the log.
            QTemporaryDir shared;
            const bool sharing = state == QLatin1String("sharing");
            // Both settings are written on every pass, also when empty, because they outlast the
            // Dashboard and would otherwise carry over into the next picture. They are in place
            // before the Dashboard is built.
            UserSettings::setText(UserSettings::SYNC_FOLDER, sharing ? shared.path() : QString());
            UserSettings::setText(UserSettings::DESK_NAME, sharing ? QStringLiteral("Desktop at home") : QString());
            Dashboard d(data, size);
            if (sharing)
                d.store().setOtherDesks({laptop(now)});
            d.store().setNow(now);
            d.store().setIdle(95);
            if (state == QLatin1String("pending"))
                d.store().setPending(Pending{720000, 2, 10});
            if (state == QLatin1String("away")) {
                d.store().setAway(true);
                // 754 seconds are 12 minutes and 34 seconds, so the absence began at 12:27:26.
                d.store().setAwayStart(now.addSecs(-754));
            }
            // What the dashboard says once on GNOME without a tray.
            if (state == QLatin1String("notice"))
                d.view->setNotice(
                    QStringLiteral("There is no tray here to keep Tarvolin in. To see today's reps in the "
                                   "top bar, turn on Tarvolin's GNOME Shell extension in the Extensions "
                                   "app, or with: gnome-extensions enable tarvolin@tarvolin.org"),
                    QStringLiteral("gnome-extensions enable tarvolin@tarvolin.org"));
            Dashboard::settle();
            // Once its layout has settled, nothing is drawn shorter than its width needs.
            QTRY_VERIFY2(Dashboard::squeezedIn(*d.view).isEmpty(),
                         qPrintable(Dashboard::squeezedIn(*d.view).join(QStringLiteral("; "))));
            // The three sizes need three different words here, or one picture would overwrite
            // another: 1040 gives wide, 480 narrow and 380 its own number.
            const QString layout = size.width() >= DashboardView::WIDE_FROM ? QStringLiteral("wide")
                                   : size.width() > 380                     ? QStringLiteral("narrow")
                                                                            : QStringLiteral("380");
            const QString name = QStringLiteral("%1/today-%2-%3.png").arg(dir, state, layout);
            QVERIFY(d.page().save(name));
            // Checked after saving, so a picture that fails is still there to look at.
            QVERIFY2(d.squeezed.isEmpty(), qPrintable(d.squeezed.join(QStringLiteral("; "))));
            if (state == QLatin1String("busy"))
                QVERIFY(d.view->grab().save(QString(name).replace(".png", "-window.png")));
        }
    }
};

// The application object has to exist before any widget, and the theme is set before the first
// Dashboard is built. The exit code is the number of failed tests, so zero means success.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyTheme(app);
    DashboardPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "dashboard_pictures.moc"
