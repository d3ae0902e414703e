// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The libcanberra chime on a machine without a sound device or sound server, and its worker
// thread through a stand-in play.

#include "shell/platform/canberra/canberra_chime.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace tarvolin;
using namespace std::chrono_literals;

namespace {

// A play the test holds until it lets go. It also notes when the thread that ran it has ended.
struct HeldPlay {
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    bool endOnStop = true;  // a play that gives up when the chime goes, or one stuck regardless
    std::atomic<int> started{0};
    std::atomic<int> releasedByTest{0};
    std::atomic<int> threadsEnded{0};

    void release()
    {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
};

CanberraChime::PlayFunction heldPlay(std::shared_ptr<HeldPlay> held)
{
    return [held](std::stop_token stop, const QByteArray&) {
        // Counts the end of the thread this runs on, whenever that comes.
        thread_local struct ThreadEnd {
            std::shared_ptr<HeldPlay> held;
            ~ThreadEnd()
            {
                // Ends unhurried, so a chime that lets its worker go instead of joining it
                // is caught.
                if (!held)
                    return;
                std::this_thread::sleep_for(200ms);
                ++held->threadsEnded;
            }
        } threadEnd;
        threadEnd.held = held;

        ++held->started;
        std::unique_lock lock(held->mutex);
        const bool endOnStop = held->endOnStop;
        std::stop_callback wake(stop, [&held = *held] {
            std::lock_guard lock(held.mutex);
            held.changed.notify_all();
        });
        // Bounded, so a play that runs on the caller's thread fails the test instead of hanging.
        held->changed.wait_for(lock, 60s, [&] { return held->released || (endOnStop && stop.stop_requested()); });
        if (held->released)
            ++held->releasedByTest;
    };
}

}  // namespace

class TestChime : public QObject {
    Q_OBJECT

private slots:
    void silentWithoutSound()
    {
        qputenv("XDG_CURRENT_DESKTOP", "KDE");  // no GNOME settings to read here
        const std::unique_ptr<Chime> chime = makeChime();
        auto* canberra = dynamic_cast<CanberraChime*>(chime.get());
        QVERIFY(canberra);
        // The first play makes the context, the later ones reuse it; none may take the
        // process down or stop the event loop from turning.
        for (int i = 0; i < 3; ++i) {
            canberra->play();
            QTRY_COMPARE_WITH_TIMEOUT(canberra->finishedPlays(), i + 1, 30000);
        }
    }

    // As the desktop's event sound settings say when the chime is asked for: from their theme, or
    // nothing at all (not even a play left waiting for the one in progress).
    void followsTheDesktopsEventSounds()
    {
        const auto held = std::make_shared<HeldPlay>();
        QList<QByteArray> themes;  // written by the worker, read once it is done
        const CanberraChime::PlayFunction play = heldPlay(held);
        EventSounds now{true, "ocean"};
        {
            CanberraChime chime(
                [&](std::stop_token stop, const QByteArray& theme) {
                    themes.append(theme);
                    if (themes.size() == 1)
                        play(stop, theme);
                },
                [&] { return now; });
            chime.play();
            QTRY_COMPARE_WITH_TIMEOUT(held->started.load(), 1, 30000);
            now = {false, "muted"};
            chime.play();
            held->release();
            QTRY_COMPARE_WITH_TIMEOUT(chime.finishedPlays(), 1, 30000);
            now = {true, QByteArray()};
            chime.play();
            QTRY_COMPARE_WITH_TIMEOUT(chime.finishedPlays(), 2, 30000);
        }
        QCOMPARE(themes, QList<QByteArray>({"ocean", ""}));
    }

    void playReturnsWhileSoundIsHeld()
    {
        const auto held = std::make_shared<HeldPlay>();
        {
            CanberraChime chime(heldPlay(held));
            chime.play();
            QTRY_COMPARE_WITH_TIMEOUT(held->started.load(), 1, 30000);
            // Still held: play() came back before the sound was handed over.
            QCOMPARE(chime.finishedPlays(), 0);
            held->release();
            QTRY_COMPARE_WITH_TIMEOUT(chime.finishedPlays(), 1, 30000);
        }
        QCOMPARE(held->releasedByTest.load(), 1);
    }

    void playsAskedForDuringOneCoalesce()
    {
        const auto held = std::make_shared<HeldPlay>();
        {
            CanberraChime chime(heldPlay(held));
            chime.play();
            QTRY_COMPARE_WITH_TIMEOUT(held->started.load(), 1, 30000);
            chime.play();
            chime.play();
            chime.play();
            held->release();
            QTRY_COMPARE_WITH_TIMEOUT(chime.finishedPlays(), 2, 30000);
        }
        // The chime is gone and its worker with it: no third play is left to come.
        QCOMPARE(held->started.load(), 2);
    }

    void destructionEndsWorker_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::newRow("idle") << false;
        QTest::newRow("during a play") << true;
    }

    // The worker must be over when the chime's destructor returns, so nothing of the chime runs
    // into the process's exit.
    void destructionEndsWorker()
    {
        QFETCH(bool, playing);
        const auto held = std::make_shared<HeldPlay>();
        {
            CanberraChime chime(heldPlay(held));
            chime.play();
            QTRY_COMPARE_WITH_TIMEOUT(held->started.load(), 1, 30000);
            if (!playing) {
                held->release();
                QTRY_COMPARE_WITH_TIMEOUT(chime.finishedPlays(), 1, 30000);
            }
            QCOMPARE(held->threadsEnded.load(), 0);
        }
        QCOMPARE(held->threadsEnded.load(), 1);
        QCOMPARE(held->started.load(), 1);
    }

    // A sound server stuck inside a play must not stop the program from quitting; the worker
    // left behind finishes on its own once the play comes back.
    void stuckPlayDoesNotHoldUpDestruction()
    {
        const auto held = std::make_shared<HeldPlay>();
        held->endOnStop = false;
        {
            CanberraChime chime(heldPlay(held), {}, 10ms);
            chime.play();
            QTRY_COMPARE_WITH_TIMEOUT(held->started.load(), 1, 30000);
        }
        QCOMPARE(held->releasedByTest.load(), 0);
        held->release();
        QTRY_COMPARE_WITH_TIMEOUT(held->threadsEnded.load(), 1, 30000);
        QCOMPARE(held->releasedByTest.load(), 1);
    }
};

QTEST_GUILESS_MAIN(TestChime)
#include "test_chime.moc"
