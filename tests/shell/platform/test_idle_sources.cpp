// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The idle sources against a private session bus with fake GNOME and KDE services, and against
// a real X server (Xvfb) driven by xdotool.

#include "shell/fakes.h"
#include "shell/platform/fixtures/desktop_fixtures.h"
#include "shell/platform/idle/session_idle_source.h"
#include "shell/platform/x11/x11_idle_source.h"

#include <QtTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// How a fake service meets its idle call: with Absent no service is put on the bus at all, Fails
// sends back an error, and Silent leaves the call unanswered, so that only the caller's own
// timeout ends it.
enum class Reply { Absent, Answers, Fails, Silent };

// The fake services' idle times, distinct so that a sample tells which source gave it.
constexpr qulonglong MUTTER_MS = 5000;
// The integer types matter as much as the values, because QVariant carries them onto the bus:
// MUTTER_MS goes out as a 64-bit unsigned number and this one as a 32-bit one.
constexpr uint SCREENSAVER_MS = 9000;

// Samples without a source, or failing, before the session source probes again.
constexpr int REPROBE_AFTER = 3;

// For sources that are expected to answer: no timeout a loaded machine could run into. The
// probe's and the samples' differ, to tell which one a source was given.
constexpr int PATIENT_PROBE_MS = 30000;
// Must stay different from PATIENT_PROBE_MS: the factory test compares a chosen source's timeout
// with 20000, which would prove nothing if the probe used the same figure.
constexpr int PATIENT_QUERY_MS = 20000;
// Only where a service hangs: the call has to give up for the test to go on.
constexpr int HANG_TIMEOUT_MS = 1000;

// The timing the chooser tests share: probe timeout, sample timeout and the count before a new
// probe, in that order. Swapping the first two would still compile, both being milliseconds.
IdleProbeTiming patientTiming()
{
    return {PATIENT_PROBE_MS, PATIENT_QUERY_MS, REPROBE_AFTER};
}

// What the session's source samples from, by the name it gives itself.
QString kindOf(const IdleSource& source)
{
    // A D-Bus source is recognised by its service name, the others by fixed texts, so renaming a
    // source means changing the comparison here too.
    const QString name = source.name();
    if (name == mutterIdleMonitor().service)
        return QStringLiteral("mutter");
    if (name == freedesktopScreenSaver().service)
        return QStringLiteral("screensaver");
    // Either X11 source counts as "x11": the tests that go through the chooser do not care which
    // of the two could be opened.
    if (name == QLatin1String("X Sync IDLETIME") || name == QLatin1String("XScreenSaver"))
        return QStringLiteral("x11");
    if (name == QLatin1String("none"))
        return QStringLiteral("null");
    // A name of its own, so that an unexpected source fails the comparison instead of passing for
    // one of the known kinds.
    return QStringLiteral("unknown");
}

// Anything but "mutter" gives the ScreenSaver method, so a misspelt name in a data row would
// quietly test the wrong service.
IdleMethod methodNamed(const QString& name)
{
    return name == QLatin1String("mutter") ? mutterIdleMonitor() : freedesktopScreenSaver();
}

// A fake service for `method` that meets its idle call as `reply` says; none when Absent.
std::unique_ptr<FakeService> serve(PrivateBus& bus, const IdleMethod& method, Reply reply, const QVariant& value)
{
    // The result is null here, so a test that serves Absent must not call anything on it.
    if (reply == Reply::Absent)
        return nullptr;
    // The caller owns the fake and has to keep the pointer in a variable: a discarded result would
    // be destroyed at once, before the source under test could ask it.
    auto service = std::make_unique<FakeService>(bus, method.service);
    if (reply == Reply::Answers)
        service->answer(method.path, method.interface, method.method, value);
    else if (reply == Reply::Fails)
        service->fail(method.path, method.interface, method.method);
    else
        service->ignore(method.path, method.interface, method.method);
    return service;
}

// Lets the questions under way come back: nothing the sources do waits for them.
bool settle(IdleSource& source)
{
    // Turns the event loop until the source has no open question, and returns at once if it has
    // none. The limit of 60 s outlasts one patient probe of 30 s. False means it ran out, so a
    // test that depends on the answer wraps this in QVERIFY.
    return QTest::qWaitFor([&] { return !source.isAsking(); }, 60000);
}

// Candidates whose sources are fakes, scripted per opening: "none" (cannot be had), "answers"
// (available at once), "unavailable", "asks-yes" and "asks-no" (available or not once their
// first question settles). A candidate opened more often than its script says gives nothing.
class ScriptedCandidates {
public:
    // The outer list has one script for each candidate, in the order they are tried; a script
    // lists what that candidate gives at its first opening, its second and so on.
    explicit ScriptedCandidates(const QList<QStringList>& scripts) : scripts_(scripts) {}

    // The openers hold a plain pointer to this object, so it must outlive the chooser that is
    // given them; the tests declare it first for that reason. The timeout passed to an opener is
    // ignored, since the fakes answer when probe() tells them to.
    std::vector<IdleCandidate> candidates()
    {
        std::vector<IdleCandidate> list;
        for (int i = 0; i < scripts_.size(); ++i) {
            const QString name = QStringLiteral("c%1").arg(i);
            list.push_back({name, [this, i, name](int) { return open(i, name); }});
        }
        return list;
    }

    // Lets the chooser's probe run to its choice, settling each question as scripted.
    bool probe(SessionIdleSource& chooser)
    {
        // The chooser starts its probe from the event loop. Without this turn no candidate would
        // be open yet, and the loop below would find no question to settle and return false.
        QCoreApplication::processEvents();
        // A hundred rounds are far more than the scripts need; the bound turns a chooser that
        // keeps asking into a failed test instead of a hang. It is also a failure if the chooser
        // says it is asking while no fake has a question open.
        for (int guard = 0; chooser.isAsking() && guard < 100; ++guard) {
            if (!asking_)
                return false;
            // Cleared before settle(), because settling can make the chooser open the next
            // candidate, which sets asking_ again. With "asks-no", "asks-no", "asks-yes", settling
            // c0 leads to c1; clearing afterwards would forget c1's question and the probe would
            // stall.
            FakeIdleSource* source = std::exchange(asking_, nullptr);
            // Has to be in place before settle(), as the chooser judges the source once its
            // question is over. answersYes_ must be read by then too, since opening another asking
            // candidate overwrites it.
            source->available = answersYes_;
            source->settle();
        }
        return !chooser.isAsking();
    }

    // The chooser owns this source, so the pointer is good only while the chooser keeps it. The
    // tests use it right after a probe that chose the source opened last.
    FakeIdleSource* lastOpened() const { return lastOpened_; }
    // Counts attempts that gave nothing as well, so an unchanged number means that no candidate
    // was tried.
    int openings() const { return openings_; }

private:
    std::unique_ptr<IdleSource> open(int index, const QString& name)
    {
        ++openings_;
        // The map starts a candidate at 0 and each opening moves it one step on. With the script
        // "answers", "none" the first opening gives a source, the second nothing, and the third is
        // past the end and falls back to "none".
        const QString step = scripts_[index].value(used_[index]++, QStringLiteral("none"));
        if (step == QLatin1String("none"))
            return nullptr;
        auto source = std::make_unique<FakeIdleSource>();
        source->label = name;
        // Distinct for each candidate, so a sample tells which one gave it: c0 reads 10, c1 reads
        // 11.
        source->seconds = 10 + index;
        // Both asking steps start out as available, "asks-no" too, until probe() puts in the
        // scripted answer. A chooser that took a source without waiting for its first question
        // would therefore pick the wrong one and fail the test.
        source->available = step != QLatin1String("unavailable");
        source->asking = step.startsWith(QLatin1String("asks"));
        if (source->asking) {
            // There is room for one open question, which is enough as long as the chooser asks one
            // candidate at a time; a second one opened meanwhile would replace the first here.
            asking_ = source.get();
            answersYes_ = step == QLatin1String("asks-yes");
        }
        lastOpened_ = source.get();
        return source;
    }

    QList<QStringList> scripts_;
    // How often each candidate has been opened, by its index; this is also the position of its
    // next step in the script.
    QMap<int, int> used_;
    // Not owned: the source whose question is open, or null when there is none. answersYes_ is the
    // answer scripted for this one.
    FakeIdleSource* asking_ = nullptr;
    FakeIdleSource* lastOpened_ = nullptr;
    bool answersYes_ = false;
    int openings_ = 0;
};

}  // namespace

// Lets a Reply travel in a QVariant, which the data columns and QFETCH need. The macro has to
// stand at global scope, hence its place after the namespace.
Q_DECLARE_METATYPE(Reply)

class TestIdleSources : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateBus> bus_;
    std::unique_ptr<XServer> x_;
    // QDBusConnection has no default constructor, so the member needs some name to begin with;
    // initTestCase() puts the connection to the private bus in its place.
    QDBusConnection adapterBus_{QString()};

private slots:
    void initTestCase()
    {
        bus_ = std::make_unique<PrivateBus>();
        QVERIFY2(bus_->isRunning(), "dbus-daemon did not start");
        // Set before any source is made, so that code looking up the session bus through the
        // environment finds the private one and not that of the desktop running the tests.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus_->address().toUtf8());
        x_ = std::make_unique<XServer>();
        QVERIFY2(x_->isRunning(), "Xvfb did not start");
        adapterBus_ = bus_->connect();
        QVERIFY(adapterBus_.isConnected());
    }

    void cleanupTestCase()
    {
        x_.reset();
        bus_.reset();
    }

    // Runs before each test function and each of its data rows. Several of them empty DISPLAY or
    // set the Wayland variables, and without this reset the next row would inherit that session.
    void init()
    {
        qputenv("DISPLAY", x_->display());
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("XDG_SESSION_TYPE");
    }

    // The chooser goes by what each source says of itself, never by what it is.
    void choosesBySourcesThatSayWhatTheyCan_data()
    {
        // The chosen name is "c" and the candidate's index, or "none". The tried list ends with
        // the chosen candidate: once one is taken, those after it must not be opened.
        QTest::addColumn<QList<QStringList>>("scripts");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("tried");
        const auto one = [](const char* step) { return QStringList{QString::fromLatin1(step)}; };
        QTest::newRow("the first that answers")
            << QList<QStringList>{one("answers"), one("answers")} << "c0" << QStringList{"c0"};
        QTest::newRow("past one that cannot be had")
            << QList<QStringList>{one("none"), one("answers")} << "c1" << QStringList{"c0", "c1"};
        QTest::newRow("past one that is not available")
            << QList<QStringList>{one("unavailable"), one("answers")} << "c1" << QStringList{"c0", "c1"};
        QTest::newRow("one that answers its first question")
            << QList<QStringList>{one("asks-yes"), one("answers")} << "c0" << QStringList{"c0"};
        // Two questions fail in turn before the third is answered, so the chooser has to carry on
        // from the end of one question to the next candidate: c0, c1, then c2, whose sample is 12.
        QTest::newRow("past one whose first question fails")
            << QList<QStringList>{one("asks-no"), one("asks-no"), one("asks-yes")} << "c2"
            << QStringList{"c0", "c1", "c2"};
        QTest::newRow("nothing") << QList<QStringList>{one("asks-no"), one("unavailable")} << "none"
                                 << QStringList{"c0", "c1"};
        QTest::newRow("no candidates") << QList<QStringList>{} << "none" << QStringList{};
    }

    void choosesBySourcesThatSayWhatTheyCan()
    {
        QFETCH(QList<QStringList>, scripts);
        QFETCH(QString, chosen);
        QFETCH(QStringList, tried);
        ScriptedCandidates candidates(scripts);
        SessionIdleSource chooser(candidates.candidates(), patientTiming());
        // Nothing has been chosen yet, and a sample must say so with 0 instead of waiting for the
        // probe.
        QCOMPARE(chooser.secondsSinceLastInput(), 0.0);
        QVERIFY(candidates.probe(chooser));
        QCOMPARE(chooser.name(), chosen);
        QCOMPARE(chooser.tried(), tried);
        QCOMPARE(chooser.isAvailable(), chosen != QLatin1String("none"));
        // The expected value comes from the name: "c2" without its letter is 2, which gives 12.0,
        // the seconds that candidate's fake reports.
        QCOMPARE(chooser.secondsSinceLastInput(), chosen == QLatin1String("none") ? 0.0 : 10.0 + chosen.mid(1).toInt());
    }

    // A source that is lost is dropped at the next sample, its last value with it, and the
    // candidates are tried again; without a source they are tried again now and then.
    void replacesALostSourceAndTriesAgainWithoutOne()
    {
        // Read by column, the scripts give four probes. The first takes c0; the second finds c0
        // gone and takes c1; the third gets nothing from either; in the fourth c0 has a question
        // open and answers it.
        ScriptedCandidates candidates({{"answers", "none", "none", "asks-yes"}, {"answers", "none"}});
        SessionIdleSource chooser(candidates.candidates(), patientTiming());
        QVERIFY(candidates.probe(chooser));
        QCOMPARE(chooser.name(), QStringLiteral("c0"));
        QCOMPARE(chooser.secondsSinceLastInput(), 10.0);

        // Losing the source does nothing by itself. The next sample notices it, returns 0 in place
        // of the old 10, and brings on the new probe.
        candidates.lastOpened()->lose();
        QCOMPARE(chooser.secondsSinceLastInput(), 0.0);
        QVERIFY(candidates.probe(chooser));
        QCOMPARE(chooser.name(), QStringLiteral("c1"));
        QCOMPARE(chooser.secondsSinceLastInput(), 11.0);

        candidates.lastOpened()->lose();
        QCOMPARE(chooser.secondsSinceLastInput(), 0.0);
        QVERIFY(candidates.probe(chooser));
        QCOMPARE(chooser.name(), QStringLiteral("none"));
        const int openings = candidates.openings();
        // Takes REPROBE_AFTER - 1 = 2 samples, one short of what brings on a new probe. The sample
        // after them is the third and makes the chooser try again, though it still returns 0
        // itself.
        for (int i = 1; i < REPROBE_AFTER; ++i)
            QCOMPARE(chooser.secondsSinceLastInput(), 0.0);
        QCOMPARE(candidates.openings(), openings);
        QCOMPARE(chooser.secondsSinceLastInput(), 0.0);
        QVERIFY(candidates.probe(chooser));
        QCOMPARE(chooser.name(), QStringLiteral("c0"));
        QCOMPARE(chooser.secondsSinceLastInput(), 10.0);
    }

    void readsMillisecondsAsSeconds_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<double>("seconds");
        QTest::newRow("mutter, uint64") << "mutter" << QVariant::fromValue(qulonglong(123456)) << 123.456;
        QTest::newRow("mutter, just typed") << "mutter" << QVariant::fromValue(qulonglong(0)) << 0.0;
        // A month of milliseconds, 2592000000, is more than a signed 32-bit number can hold
        // (2147483647), so this row catches a reply narrowed to int on the way.
        QTest::newRow("mutter, a month") << "mutter" << QVariant::fromValue(qulonglong(2592000000ULL)) << 2592000.0;
        QTest::newRow("screensaver, uint32") << "screensaver" << QVariant::fromValue(uint(90000)) << 90.0;
        // Services differ in the integer type they reply with, and a signed one must be read as
        // well. The uneven 2900 also shows that the fraction is kept: 2.9, not 2.
        QTest::newRow("screensaver, int32") << "screensaver" << QVariant::fromValue(int(2900)) << 2.9;
    }

    void readsMillisecondsAsSeconds()
    {
        QFETCH(QString, method);
        QFETCH(QVariant, reply);
        QFETCH(double, seconds);
        const IdleMethod idle = methodNamed(method);
        const auto service = serve(*bus_, idle, Reply::Answers, reply);
        QVERIFY(service->ownsName());

        DBusIdleSource source(adapterBus_, idle, {PATIENT_QUERY_MS, PATIENT_QUERY_MS});
        // The first sample asks and returns at once, with nothing known yet.
        QCOMPARE(source.secondsSinceLastInput(), 0.0);
        QVERIFY(settle(source));
        // latest() reads the stored value without asking. Another secondsSinceLastInput() here
        // would send a second question and upset the count of calls checked next.
        QCOMPARE(source.latest(), seconds);
        QCOMPARE(service->calls(idle.method), 1);
    }

    void keepsLastGoodValue_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("error reply") << "error";
        QTest::newRow("no reply in time") << "silent";
        QTest::newRow("service gone") << "gone";
        QTest::newRow("not a number") << "text";
        QTest::newRow("negative number") << "negative";
    }

    void keepsLastGoodValue()
    {
        QFETCH(QString, failure);
        const IdleMethod idle = mutterIdleMonitor();
        FakeService mutter(*bus_, idle.service);
        mutter.answer(idle.path, idle.interface, idle.method, QVariant::fromValue(qulonglong(4000)));
        const bool hangs = failure == QLatin1String("silent");
        // Only the silent case has to wait for its timeout, twice over, so it gets the short one.
        // In the others a short timeout could expire on a busy machine and pass for the failure
        // being tested.
        const int timeoutMs = hangs ? HANG_TIMEOUT_MS : PATIENT_QUERY_MS;
        DBusIdleSource source(adapterBus_, idle, {timeoutMs, timeoutMs});
        source.ask();
        QVERIFY(settle(source));
        QCOMPARE(source.latest(), 4.0);

        // The text case sends digits on purpose: QVariant would readily convert "4711" to a
        // number, so the source has to look at the reply's type. The last case sends a signed
        // -1000, which must not be taken as an idle time or wrap round to a huge one.
        if (failure == QLatin1String("error"))
            mutter.fail(idle.path, idle.interface, idle.method);
        else if (failure == QLatin1String("silent"))
            mutter.ignore(idle.path, idle.interface, idle.method);
        else if (failure == QLatin1String("gone"))
            mutter.leave();
        else if (failure == QLatin1String("text"))
            mutter.answer(idle.path, idle.interface, idle.method, QStringLiteral("4711"));
        else
            mutter.answer(idle.path, idle.interface, idle.method, QVariant::fromValue(-1000));

        // Each sample returns the old 4.0 and sends the question that then fails, so the count is
        // checked after settling. However often it fails, this source keeps its value; giving up
        // on it is left to the chooser.
        for (int failed = 1; failed <= 2; ++failed) {
            QCOMPARE(source.secondsSinceLastInput(), 4.0);
            QVERIFY(settle(source));
            QCOMPARE(source.failuresInARow(), failed);
            QCOMPARE(source.latest(), 4.0);
        }

        // Back to normal: the next good answer is taken at once.
        if (failure == QLatin1String("gone"))
            mutter.join();
        // Scripted after join(), so that a service that had left owns its name again before the
        // next question. One good answer takes the failure count from 2 straight back to 0.
        mutter.answer(idle.path, idle.interface, idle.method, QVariant::fromValue(qulonglong(1500)));
        source.ask();
        QVERIFY(settle(source));
        QCOMPARE(source.latest(), 1.5);
        QCOMPARE(source.failuresInARow(), 0);
    }

    void factoryTakesFirstSourceThatAnswers_data()
    {
        QTest::addColumn<Reply>("mutter");
        QTest::addColumn<Reply>("screensaver");
        QTest::addColumn<QByteArray>("display");  // "xvfb": the test's X server
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<double>("seconds");  // negative: whatever X11 says
        QTest::addColumn<int>("probeTimeout");

        const QByteArray xvfb = "xvfb";
        QTest::newRow("GNOME: Mutter before ScreenSaver and X11")
            << Reply::Answers << Reply::Answers << xvfb << QByteArray() << QByteArray("x11") << "mutter"
            << MUTTER_MS / 1000.0 << PATIENT_PROBE_MS;
        // The display named here need not exist: Mutter comes first and answers, so the probe ends
        // before X11 is tried.
        QTest::newRow("GNOME on Wayland: Mutter")
            << Reply::Answers << Reply::Absent << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland")
            << "mutter" << MUTTER_MS / 1000.0 << PATIENT_PROBE_MS;
        QTest::newRow("KDE: only ScreenSaver")
            << Reply::Absent << Reply::Answers << xvfb << QByteArray() << QByteArray() << "screensaver"
            << SCREENSAVER_MS / 1000.0 << PATIENT_PROBE_MS;
        QTest::newRow("Mutter refuses, ScreenSaver answers")
            << Reply::Fails << Reply::Answers << xvfb << QByteArray() << QByteArray() << "screensaver"
            << SCREENSAVER_MS / 1000.0 << PATIENT_PROBE_MS;
        // The one row with the short probe timeout, because the probe must give up on Mutter
        // before it can ask ScreenSaver. With the patient one it would sit there for 30 s.
        QTest::newRow("Mutter hangs, ScreenSaver answers")
            << Reply::Silent << Reply::Answers << xvfb << QByteArray() << QByteArray() << "screensaver"
            << SCREENSAVER_MS / 1000.0 << HANG_TIMEOUT_MS;
        QTest::newRow("ScreenSaver refuses, X11 session") << Reply::Absent << Reply::Fails << xvfb << QByteArray()
                                                          << QByteArray("x11") << "x11" << -1.0 << PATIENT_PROBE_MS;
        QTest::newRow("no service, X11") << Reply::Absent << Reply::Absent << xvfb << QByteArray() << QByteArray()
                                         << "x11" << -1.0 << PATIENT_PROBE_MS;
        QTest::newRow("no service, no display") << Reply::Absent << Reply::Absent << QByteArray() << QByteArray()
                                                << QByteArray() << "null" << 0.0 << PATIENT_PROBE_MS;
        // DISPLAY is set but no X server is expected to answer there, so X11 must be passed over
        // when it fails to open, not just when the variable is empty.
        QTest::newRow("no service, display unreachable")
            << Reply::Absent << Reply::Absent << QByteArray(":65000") << QByteArray() << QByteArray() << "null" << 0.0
            << PATIENT_PROBE_MS;
        // The X server can be reached and would give a number, but under Wayland an X server sees
        // just the input that goes to its own clients. Its idle time would grow while the user
        // types elsewhere, so no source is better than this one.
        QTest::newRow("no service, Wayland with XWayland")
            << Reply::Absent << Reply::Absent << xvfb << QByteArray("wayland-0") << QByteArray() << "null" << 0.0
            << PATIENT_PROBE_MS;
        // WAYLAND_DISPLAY is empty here, so the session type alone has to rule X11 out.
        QTest::newRow("no service, Wayland session type") << Reply::Absent << Reply::Fails << xvfb << QByteArray()
                                                          << QByteArray("wayland") << "null" << 0.0 << PATIENT_PROBE_MS;
    }

    void factoryTakesFirstSourceThatAnswers()
    {
        QFETCH(Reply, mutter);
        QFETCH(Reply, screensaver);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, sessionType);
        QFETCH(QString, chosen);
        QFETCH(double, seconds);
        QFETCH(int, probeTimeout);

        // Both fakes are on the bus before the source is made, since its first probe goes through
        // the candidates once. Being declared earlier, they also outlive it.
        const auto mutterService = serve(*bus_, mutterIdleMonitor(), mutter, QVariant::fromValue(MUTTER_MS));
        const auto screensaverService =
            serve(*bus_, freedesktopScreenSaver(), screensaver, QVariant::fromValue(SCREENSAVER_MS));
        qputenv("DISPLAY", display == "xvfb" ? x_->display() : display);
        // An empty value leaves the variable set but empty, not unset. The X11 rows rely on that
        // being taken as no Wayland session.
        qputenv("WAYLAND_DISPLAY", waylandDisplay);
        qputenv("XDG_SESSION_TYPE", sessionType);

        SessionIdleSource source(adapterBus_, {probeTimeout, PATIENT_QUERY_MS, REPROBE_AFTER});
        // The probe starts once the event loop runs; until it has chosen, the idle time is 0.
        QVERIFY(source.isAsking());
        QCOMPARE(source.secondsSinceLastInput(), 0.0);
        QVERIFY(settle(source));
        QCOMPARE(kindOf(source), chosen);
        // The probe's wait is for the probe alone; every sample keeps the tick's bound.
        if (auto* dbus = dynamic_cast<DBusIdleSource*>(&source.current()))
            QCOMPARE(dbus->timeoutMs(), PATIENT_QUERY_MS);
        // The answer that won the probe already serves as the first sample: Mutter's 5000 ms reads
        // as 5.0 here without another wait.
        const double sample = source.secondsSinceLastInput();
        if (seconds >= 0)
            QCOMPARE(sample, seconds);
        else
            QVERIFY(sample >= 0);
    }

    // A question during the ticks gives up sooner than the first probe's.
    void productionFactoryBoundsEachTick()
    {
        const IdleMethod idle = mutterIdleMonitor();
        FakeService mutter(*bus_, idle.service);
        mutter.answer(idle.path, idle.interface, idle.method, QVariant::fromValue(MUTTER_MS));
        const std::unique_ptr<IdleSource> source = makeIdleSource(adapterBus_);
        auto* session = dynamic_cast<SessionIdleSource*>(source.get());
        QVERIFY(session);
        QVERIFY(settle(*session));
        // The setting and the source are checked separately: the source was opened with the
        // probe's timeout, so the right setting does not yet show that it was passed on after the
        // choice.
        QCOMPARE(session->timing().queryTimeoutMs, IDLE_QUERY_TIMEOUT_MS);
        auto* dbus = dynamic_cast<DBusIdleSource*>(&session->current());
        QVERIFY(dbus);
        QCOMPARE(dbus->timeoutMs(), IDLE_QUERY_TIMEOUT_MS);
    }

    void picksUpServiceThatComesLater_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<double>("seconds");
        QTest::newRow("Mutter") << "mutter" << QVariant::fromValue(MUTTER_MS) << MUTTER_MS / 1000.0;
        QTest::newRow("ScreenSaver") << "screensaver" << QVariant::fromValue(SCREENSAVER_MS) << SCREENSAVER_MS / 1000.0;
    }

    // The desktop was too busy to answer at login: the session must not go without idle time.
    void picksUpServiceThatComesLater()
    {
        QFETCH(QString, method);
        QFETCH(QVariant, reply);
        QFETCH(double, seconds);
        // Without a display X11 cannot be chosen, which leaves the session with no source at all,
        // the state this test has to start from.
        qputenv("DISPLAY", "");
        SessionIdleSource source(adapterBus_, patientTiming());
        QVERIFY(settle(source));
        QCOMPARE(kindOf(source), QStringLiteral("null"));

        const auto service = serve(*bus_, methodNamed(method), Reply::Answers, reply);
        QVERIFY(service->ownsName());
        // Two samples that must not find the new service, although it is there by now: the
        // candidates are tried again at the third sample, not at each one.
        for (int i = 1; i < REPROBE_AFTER; ++i) {
            QCOMPARE(source.secondsSinceLastInput(), 0.0);
            QCOMPARE(kindOf(source), QStringLiteral("null"));
        }
        // This sample starts the probe, and does not wait for it.
        QCOMPARE(source.secondsSinceLastInput(), 0.0);
        QVERIFY(settle(source));
        QCOMPARE(kindOf(source), method);
        // The probe asked the service just once, and the samples before it not at all. This has to
        // be checked before the next line, whose sample sends another question.
        QCOMPARE(service->calls(methodNamed(method).method), 1);
        QCOMPARE(source.secondsSinceLastInput(), seconds);
    }

    void dropsServiceThatKeepsFailing_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<Reply>("screensaver");
        QTest::addColumn<bool>("x11");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<double>("seconds");  // negative: whatever X11 says
        QTest::newRow("Mutter leaves, nothing else") << "gone" << Reply::Absent << false << "null" << 0.0;
        QTest::newRow("Mutter refuses, nothing else") << "error" << Reply::Absent << false << "null" << 0.0;
        QTest::newRow("Mutter leaves, ScreenSaver answers")
            << "gone" << Reply::Answers << false << "screensaver" << SCREENSAVER_MS / 1000.0;
        QTest::newRow("Mutter leaves, X11") << "gone" << Reply::Absent << true << "x11" << -1.0;
    }

    // A service that has gone must not leave its last value standing: frozen above the
    // threshold, it would keep the user away for good.
    void dropsServiceThatKeepsFailing()
    {
        QFETCH(QString, failure);
        QFETCH(Reply, screensaver);
        QFETCH(bool, x11);
        QFETCH(QString, chosen);
        QFETCH(double, seconds);
        // Decides whether X11 is there to fall back on when Mutter is given up. It plays no part
        // in the first probe, which Mutter wins either way.
        qputenv("DISPLAY", x11 ? x_->display() : QByteArray());
        const IdleMethod idle = mutterIdleMonitor();
        FakeService mutter(*bus_, idle.service);
        mutter.answer(idle.path, idle.interface, idle.method, QVariant::fromValue(MUTTER_MS));
        SessionIdleSource source(adapterBus_, patientTiming());
        QVERIFY(settle(source));
        QCOMPARE(kindOf(source), QStringLiteral("mutter"));
        QCOMPARE(source.secondsSinceLastInput(), MUTTER_MS / 1000.0);
        // The sample just taken has sent a question. It must come back while Mutter still answers;
        // otherwise it might count as a failure, and the drop below would come one sample early.
        QVERIFY(settle(source));

        if (failure == QLatin1String("gone"))
            mutter.leave();
        else
            mutter.fail(idle.path, idle.interface, idle.method);
        const auto screensaverService =
            serve(*bus_, freedesktopScreenSaver(), screensaver, QVariant::fromValue(SCREENSAVER_MS));

        // A passing failure keeps the last value.
        for (int i = 0; i < REPROBE_AFTER; ++i) {
            // Each sample returns 5.0 and then has its question fail, so the count goes 1, 2, 3
            // while the value stands. The next sample finds three failures in a row and drops the
            // source.
            QCOMPARE(source.secondsSinceLastInput(), MUTTER_MS / 1000.0);
            QVERIFY(settle(source));
            QCOMPARE(kindOf(source), QStringLiteral("mutter"));
        }
        // Failed too often: dropped with its value, and the probe starts.
        QCOMPARE(source.secondsSinceLastInput(), 0.0);
        QVERIFY(settle(source));
        const double sample = source.secondsSinceLastInput();
        QCOMPARE(kindOf(source), chosen);
        // A second sample shows that the value holds: the new source goes on answering, or the
        // lack of one stays at 0. An X11 idle time changes by itself and cannot be compared like
        // this.
        if (seconds >= 0) {
            QCOMPARE(sample, seconds);
            QVERIFY(settle(source));
            QCOMPARE(source.secondsSinceLastInput(), seconds);
        } else {
            QVERIFY(sample >= 0);
        }
    }

    void failuresMustComeInARow()
    {
        // Without X11 to fall back on, a Mutter dropped by mistake would show as "null".
        qputenv("DISPLAY", "");
        const IdleMethod idle = mutterIdleMonitor();
        FakeService mutter(*bus_, idle.service);
        mutter.answer(idle.path, idle.interface, idle.method, QVariant::fromValue(MUTTER_MS));
        SessionIdleSource source(adapterBus_, patientTiming());
        QVERIFY(settle(source));
        QCOMPARE(kindOf(source), QStringLiteral("mutter"));
        // A sample as the ticks take them: it returns what came last, and the next asks again.
        const auto sample = [&source] {
            // Waiting for the answer here means that each change of the fake's behaviour meets a
            // fresh question, and none still under way from the sample before.
            const double seconds = source.secondsSinceLastInput();
            settle(source);
            return seconds;
        };

        // Each round has two failures and then good answers. Three rounds make six failures, twice
        // REPROBE_AFTER, so a count that was not reset by a good answer would drop Mutter in the
        // second round.
        for (int round = 0; round < 3; ++round) {
            mutter.fail(idle.path, idle.interface, idle.method);
            for (int i = 1; i < REPROBE_AFTER; ++i)
                QCOMPARE(sample(), MUTTER_MS / 1000.0);
            mutter.answer(idle.path, idle.interface, idle.method, QVariant::fromValue(qulonglong(1000 + round)));
            // The first sample after a change still returns the value from before and merely
            // fetches the new one, so its result is ignored. The next reads 1.0, 1.001 or 1.002 by
            // round, which a value left from an earlier round could not match.
            sample();
            QCOMPARE(sample(), (1000 + round) / 1000.0);
            QCOMPARE(kindOf(source), QStringLiteral("mutter"));
            // Restores the 5.0 that the next round expects its failing samples to keep returning.
            mutter.answer(idle.path, idle.interface, idle.method, QVariant::fromValue(MUTTER_MS));
            sample();
            QCOMPARE(sample(), MUTTER_MS / 1000.0);
        }
    }

    void x11IdleGrowsAndDropsOnInput_data()
    {
        QTest::addColumn<bool>("alarms");
        QTest::addColumn<bool>("reset");  // a program resets the screen saver instead of a key
        QTest::newRow("X Sync alarms") << true << false;
        QTest::newRow("XScreenSaver queries") << false << false;
        // What a video player does while it plays (XResetScreenSaver, xdg-screensaver reset):
        // the server counts it as input, so a user watching is never idle here.
        QTest::newRow("X Sync alarms, a screen saver reset") << true << true;
        QTest::newRow("XScreenSaver queries, a screen saver reset") << false << true;
    }

    void x11IdleGrowsAndDropsOnInput()
    {
        QFETCH(bool, alarms);
        QFETCH(bool, reset);
        std::unique_ptr<IdleSource> source;
        if (alarms)
            source = XSyncIdleSource::open(x_->display());
        else
            source = XScreenSaverIdleSource::open(x_->display());
        QVERIFY(source);
        QVERIFY(x_->pressKey(QStringLiteral("shift")));
        QTRY_VERIFY_WITH_TIMEOUT(source->secondsSinceLastInput() >= 2.0, 30000);
        // Measured against the counter just before the press, not a fixed figure a loaded
        // machine could overshoot.
        const double beforePress = source->secondsSinceLastInput();
        QVERIFY(reset ? x_->resetScreenSaver() : x_->pressKey(QStringLiteral("shift")));
        QTRY_VERIFY_WITH_TIMEOUT(source->secondsSinceLastInput() < beforePress, 10000);
    }

    // The alarms only tell of crossings: an absence under way when the source opens comes from
    // the counter itself.
    void xSyncSeesAnAbsenceThatBeganBeforeIt()
    {
        // Reads the server's idle time by query, without alarms, and so serves as the reference.
        // The alarm source is opened only when this one shows two seconds of absence, after the
        // moment an alarm could have reported.
        const auto queries = XScreenSaverIdleSource::open(x_->display());
        QVERIFY(queries);
        QVERIFY(x_->pressKey(QStringLiteral("shift")));
        QTRY_VERIFY_WITH_TIMEOUT(queries->secondsSinceLastInput() >= 2.0, 30000);
        const double before = queries->secondsSinceLastInput();
        const auto alarms = XSyncIdleSource::open(x_->display());
        QVERIFY(alarms);
        // No key is pressed between the two readings, so the later one should be no smaller. The
        // 0.01 s allows for small differences between the two ways of measuring.
        QVERIFY(alarms->secondsSinceLastInput() >= before - 0.01);
    }
};

// Runs on a QCoreApplication, so the test program needs no display for itself; the X11 sources
// open their own connections to the test's server.
QTEST_GUILESS_MAIN(TestIdleSources)
#include "test_idle_sources.moc"
