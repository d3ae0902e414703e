// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixture.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// Runs Store against real files in temporary folders, with a clock the test moves by hand. A test
// usually hands the Fixture raw bytes or an AppData, opens a Store on it, and compares the state
// in memory with what the file then holds. Loading is where most of the work happens: damaged
// input is copied aside, the rotation and counters are repaired, and a stored earlier day is
// closed into the history. The later tests change a live Store and check the `changed` signal and
// the saved document. Day names and local times depend on the process time zone, so Berlin has to
// be set before the first test.
LogEntry entry(const char* time, double awayMs, qint64 reps, const char* ex)
{
    return LogEntry{QString::fromLatin1(time), awayMs, reps, QString::fromLatin1(ex)};
}

// AllEntries makes folders count as well as files, which the test with a folder in the file's
// place needs. QDir sorts by name by default, so a plain copy comes before the same name with "-2"
// and the result can be compared with a literal list.
QStringList unreadableCopies(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList({QStringLiteral("data.json.unreadable-*")}, QDir::AllEntries);
}

}  // namespace

// A slot ending in `_data` supplies rows, and Qt Test runs the slot of the same name once per row.
// `QTest::ignoreMessage` works here as an assertion: it has to be called before the warning is
// due, and a test whose expected warning doesn't come fails.
class StoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before the other slots. Expected days such as "Tue Mar 04 2025" come out
    // of converting the clock to local time, so the machine's own zone must not leak in.
    void initTestCase() { setTimeZone("Europe/Berlin"); }

    void firstRunWritesTheDefaultDocument()
    {
        Fixture f;
        const Store& store = f.open();
        QVERIFY(store.isFirstRun());
        QCOMPARE(store.fileURL(), f.path());
        QCOMPARE(store.data().day, QStringLiteral("Tue Mar 04 2025"));
        // Compared byte by byte with a default document made for the same clock reading, so the
        // file has to be written while the store opens, without any setter being called.
        QCOMPARE(f.fileBytes(), writeDocument(defaultDocument(f.clockNow)));
        QVERIFY(!store.away());
        QCOMPARE(store.awayStart(), f.clockNow);
        QCOMPARE(store.now(), f.clockNow);
        QCOMPARE(store.idle(), 0.0);
        QVERIFY(!store.pending());
    }

    // None of the three nested folders exists beforehand. Constructing the store has to create
    // them all, as the first save happens during construction.
    void createsMissingFolders()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("a/b/Tarvolin"));
        Store store(folder, [] { return local(2025, 3, 4); });
        QVERIFY(QFile::exists(folder + QStringLiteral("/data.json")));
    }

    // An empty object is valid JSON with all its fields missing. They take their defaults, the
    // file is rewritten in full, and since nothing was lost no copy is set aside.
    void existingFileIsNotAFirstRun()
    {
        Fixture f;
        f.writeFile("{}");
        QVERIFY(!f.open().isFirstRun());
        QCOMPARE(f.fileBytes(), writeDocument(defaultDocument(f.clockNow)));
        QVERIFY(unreadableCopies(f.dir).isEmpty());
    }

    // Inputs that leave nothing to salvage. An array is valid JSON but not a document, since the
    // top level has to be an object.
    void unreadableFileIsKeptBeforeItIsReplaced_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("array") << QByteArray("[1,2,3]");
        // The goal of 120 stands before the break, yet the test expects the default 150: a
        // document cut short is given up whole, not read up to the break.
        QTest::newRow("truncated") << QByteArray("{\"goal\": 120, \"log\": [");
        // The length is passed because the data begins with a NUL; without it QByteArray would
        // stop there and this row would repeat the empty one.
        QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe", 4);
        QTest::newRow("deeply nested") << QByteArray(20000, '{');
    }
    void unreadableFileIsKeptBeforeItIsReplaced()
    {
        QFETCH(QByteArray, bytes);
        Fixture f;
        f.writeFile(bytes);
        {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be read"));
            const Store& store = f.open();
            // First run means that no file was there, not that none could be read.
            QVERIFY(!store.isFirstRun());
            QCOMPARE(store.data().goal, 150);
        }
        QCOMPARE(f.fileBytes(), writeDocument(defaultDocument(f.clockNow)));
        const QStringList copies = unreadableCopies(f.dir);
        // The suffix is the fixture's clock in local time: 4 March 2025, 09:30:00.
        QCOMPARE(copies, QStringList({"data.json.unreadable-20250304-093000"}));
        QFile copy(f.dir.filePath(copies.first()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);

        // A second bad file in the same second never overwrites the first copy.
        f.writeFile("not json");
        // An expected message is used up by one match, so the second bad file needs its own.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be read"));
        f.open();
        // The clock hasn't moved, so both copies want the stamp 20250304-093000 and the later one
        // gets "-2" appended.
        QCOMPARE(unreadableCopies(f.dir),
                 QStringList({"data.json.unreadable-20250304-093000", "data.json.unreadable-20250304-093000-2"}));
        // Once rewritten, the file reads again and nothing more is set aside.
        f.open();
        QCOMPARE(unreadableCopies(f.dir).size(), 2);
    }

    // One bad number must not cost the rest of the document: idleMin 7 comes after it and has to
    // survive, while goal falls back to its default of 150. `setAside` says whether the input
    // breaks JSON's grammar, which decides if the original bytes are kept.
    void malformedNumbersAreSetAsideAndTheRestKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("setAside");
        QTest::newRow("lone minus sign") << QByteArray(R"({"goal": -, "idleMin": 7})") << true;
        QTest::newRow("exponent without digits") << QByteArray(R"({"goal": 1e, "idleMin": 7})") << true;
        QTest::newRow("leading zero") << QByteArray(R"({"goal": 0150, "idleMin": 7})") << true;
        // 1e400 follows the JSON grammar but doesn't fit a double. The goal takes its default as
        // in the other rows, but no copy is made.
        QTest::newRow("beyond a double, valid JSON") << QByteArray(R"({"goal": 1e400, "idleMin": 7})") << false;
        // Qt's parser reads these, as 1, 0.5, -0.5 and 100000; they are not JSON all the same.
        QTest::newRow("no digit after the point") << QByteArray(R"({"goal": [1.], "idleMin": 7})") << true;
        // These values sit in an array because a bare one could be read as a real goal. An array
        // is never a number, so 150 is expected however lenient the parser is.
        QTest::newRow("no digit before the point") << QByteArray(R"({"goal": [.5], "idleMin": 7})") << true;
        QTest::newRow("minus, then the point") << QByteArray(R"({"goal": [-.5], "idleMin": 7})") << true;
        QTest::newRow("point, then the exponent") << QByteArray(R"({"goal": [1.e5], "idleMin": 7})") << true;
        // Not numbers to Qt's parser either: once, each cost the whole document.
        QTest::newRow("plus sign") << QByteArray(R"({"goal": +1, "idleMin": 7})") << true;
        QTest::newRow("hexadecimal") << QByteArray(R"({"goal": 0x96, "idleMin": 7})") << true;
        QTest::newRow("NaN") << QByteArray(R"({"goal": NaN, "idleMin": 7})") << true;
        QTest::newRow("minus infinity") << QByteArray(R"({"goal": -Infinity, "idleMin": 7})") << true;
        QTest::newRow("digits with a separator") << QByteArray(R"({"goal": 1_000, "idleMin": 7})") << true;
    }
    void malformedNumbersAreSetAsideAndTheRestKept()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, setAside);
        Fixture f;
        f.writeFile(bytes);
        // Expected only for rows that are set aside, as an expected warning that never comes would
        // fail the valid row.
        if (setAside)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("not valid JSON; kept it as .* and kept what could be read"));
        const Store& store = f.open();
        QCOMPARE(store.data().idleMin, 7);
        QCOMPARE(store.data().goal, 150);
        // Reads the file again: the salvaged value must have been written back, not merely held in
        // memory.
        QCOMPARE(f.saved().idleMin, 7);
        QCOMPARE(unreadableCopies(f.dir).size(), setAside ? 1 : 0);
        if (setAside) {
            QFile copy(f.dir.filePath(unreadableCopies(f.dir).first()));
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), bytes);
        }
    }

    // Qt's parser reads these strings (an unknown escape as the letter itself), but JSON does
    // not allow them: what was read is kept, and so are the bytes.
    void stringsJsonDoesNotAllowAreSetAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::newRow("unknown escape") << QByteArray(R"({"custom": [{"id": "custom-1", "name": "a\qb"}]})") << "aqb";
        QTest::newRow("\\U for \\u") << QByteArray(R"({"custom": [{"id": "custom-1", "name": "\U00fc"}]})") << "U00fc";
        // An ordinary literal, so that \t becomes a real tab byte. In a raw literal it would stay
        // a backslash and a t, which is a valid JSON escape.
        QTest::newRow("raw tab") << QByteArray("{\"custom\": [{\"id\": \"custom-1\", \"name\": \"a\tb\"}]}") << "a\tb";
        // The NUL is joined on as a character because a QByteArray made from a plain literal ends
        // at the first NUL. The expected name is put together through `arg` for the same reason.
        QTest::newRow("raw NUL") << (QByteArray("{\"custom\": [{\"id\": \"custom-1\", \"name\": \"a") + '\0' + "b\"}]}")
                                 << QStringLiteral("a%1b").arg(QChar(0));
    }
    void stringsJsonDoesNotAllowAreSetAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        Fixture f;
        f.writeFile(bytes);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("not valid JSON; kept it as .* and kept what could be read"));
        const Store& store = f.open();
        // The name is kept as the parser read it, so the exercise stays usable even though its
        // spelling in the file was not valid.
        QCOMPARE(store.data().custom, QList<Exercise>({{"custom-1", name}}));
        QCOMPARE(unreadableCopies(f.dir).size(), 1);
        QFile copy(f.dir.filePath(unreadableCopies(f.dir).first()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);
    }

    // A byte that is not UTF-8 mars the string it is in, as U+FFFD; the rest is kept, and so are
    // the bytes. Once, it cost the whole document.
    void bytesThatAreNotUtf8AreSetAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("before");  // what comes before the bad bytes in the name
        QTest::newRow("Latin-1") << QByteArray("{\"custom\": [{\"id\": \"custom-1\", \"name\": \"B\xfc\"}]}") << "B";
        QTest::newRow("lone continuation byte")
            << QByteArray("{\"custom\": [{\"id\": \"custom-1\", \"name\": \"\x80\"}]}") << "";
        QTest::newRow("overlong") << QByteArray("{\"custom\": [{\"id\": \"custom-1\", \"name\": \"\xc0\xaf\"}]}") << "";
        QTest::newRow("surrogate") << QByteArray("{\"custom\": [{\"id\": \"custom-1\", \"name\": \"\xed\xa0\x80\"}]}")
                                   << "";
        // The byte e2 opens a three-byte sequence, but the closing quote comes after two. The
        // quote must still end the string, or the rest of the document would be lost with it.
        QTest::newRow("sequence cut short")
            << QByteArray("{\"custom\": [{\"id\": \"custom-1\", \"name\": \"Dips \xe2\x82\"}]}") << "Dips ";
    }
    void bytesThatAreNotUtf8AreSetAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, before);
        Fixture f;
        f.writeFile(bytes);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("not valid JSON; kept it as .* and kept what could be read"));
        const Store& store = f.open();
        QCOMPARE(store.data().custom.size(), 1);
        QCOMPARE(store.data().custom.first().id, QStringLiteral("custom-1"));
        const QString name = store.data().custom.first().name;
        // Checks the intact start and one replacement character after it, but not how many follow,
        // so a bad sequence may turn into one U+FFFD or several.
        QVERIFY2(name.startsWith(before) && name.mid(before.size()).startsWith(QChar::ReplacementCharacter),
                 qPrintable(name));
        // Once replaced, the name is valid text, so saving and reading it again must give the same
        // exercise.
        QCOMPARE(f.saved().custom, store.data().custom);
        QCOMPARE(unreadableCopies(f.dir).size(), 1);
        QFile copy(f.dir.filePath(unreadableCopies(f.dir).first()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);
    }

    // A save cut off midway leaves a temporary file beside the document. Opening the store removes
    // such leftovers but must not touch files that merely look similar.
    void interruptedSavesAreCleanedUp()
    {
        Fixture f;
        f.writeData(defaultDocument(f.clockNow));
        // Only the first two names are leftovers: "data.json." and exactly six characters, the
        // ending Qt gives its temporary files. Seven characters, three ("tmp"), another base name
        // and a copy set aside earlier all have to stay.
        const QStringList around = {"data.json.Ab12Cd", "data.json.zzzzzz",  "data.json.unreadable-20250101-000000",
                                    "data.json.tmp",    "data.json.Ab12Cd7", "other.json.Ab12Cd"};
        for (const QString& name : around) {
            QFile file(f.dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{}");
        }
        f.open();
        QStringList left = QDir(f.dir.path()).entryList(QDir::Files);
        left.sort();
        QCOMPARE(left, QStringList({"data.json", "data.json.Ab12Cd7", "data.json.tmp",
                                    "data.json.unreadable-20250101-000000", "other.json.Ab12Cd"}));
    }

    // Whether opening writes depends on the bytes in the file, not on what they mean.
    void aFileAlreadyHoldingTheDocumentIsNotRewritten_data()
    {
        QTest::addColumn<bool>("asWritten");
        QTest::newRow("as the program writes it") << true;
        QTest::newRow("edited by hand") << false;
    }
    void aFileAlreadyHoldingTheDocumentIsNotRewritten()
    {
        QFETCH(bool, asWritten);
        Fixture f;
        const AppData data = f.open().data();
        // The short form reads as the same document, 150 being the default goal, but its bytes
        // differ from what `writeDocument` gives. That costs one save; the exact bytes cost none.
        f.writeFile(asWritten ? writeDocument(data) : QByteArray(R"({"goal": 150})"));
        f.open();
        QCOMPARE(f.saves, asWritten ? 0 : 1);
    }

    // A folder can't be read as a file, nor can a file be saved over it, so it has to be moved out
    // of the way before the default document is written. As something did exist at that path, this
    // isn't a first run.
    void aFolderWhereTheFileShouldBeIsMovedAside()
    {
        Fixture f;
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("data.json")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be read"));
        const Store& store = f.open();
        QVERIFY(!store.isFirstRun());
        QCOMPARE(f.fileBytes(), writeDocument(store.data()));
        QCOMPARE(unreadableCopies(f.dir).size(), 1);
    }

    void unwritableFolderKeepsWorkingInMemory()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Tarvolin"));
        QFile plain(folder);  // a plain file where the folder should be: even root cannot write there
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        Store store(folder, [] { return local(2025, 3, 4); });
        // Nothing could be read or created, which counts as a first run. Saves report failure
        // through their return value, while changes still take effect in memory.
        QVERIFY(store.isFirstRun());
        QVERIFY(!store.save());
        store.setPaused(true);
        QVERIFY(store.data().paused);
    }

    void failedSaveKeepsStateAndTheOldFile()
    {
        Fixture f;
        f.writeData(defaultDocument(f.clockNow));
        const QByteArray before = f.fileBytes();
        // Captured by reference in the save function below, so both are declared before the store
        // and outlive it.
        bool failing = true;
        int attempts = 0;
        // Every failed save says why.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^could not save .*data.json : the disk is full$"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^could not save .*data.json : the disk is full$"));
        Store store(f.dir.path(), f.clock(), [&](const QString& path, const QByteArray& bytes, QString* error) {
            ++attempts;
            if (failing)
                *error = QStringLiteral("the disk is full");
            // While failing, the `&&` stops before the real write, so the old file stays exactly
            // as it was.
            return !failing && writeFileAtomically(path, bytes, error);
        });
        QCOMPARE(attempts, 0);  // the file holds this very document already
        store.setPaused(true);
        // The second failed save. Neither failure undoes its change, which the checks on memory
        // and on the old bytes show together.
        store.setAllInOne(true);
        QVERIFY(store.data().paused && store.data().allInOne);
        QCOMPARE(f.fileBytes(), before);
        failing = false;
        // A save writes the whole document, not just the setting that changed. This first
        // successful one therefore also carries the two changes whose own saves failed.
        store.setLaunchAtLogin(false);
        const AppData saved = f.saved();
        QVERIFY(saved.paused && saved.allInOne && !saved.launchAtLogin);
    }

    // Well-formed JSON with extreme content. The rows don't pin down exact values; the test below
    // checks that the result is consistent and usable.
    void survivesHostileDocuments_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("unreadable");
        // Two entries with the largest 64-bit reps would overflow a plain sum, and an away time of
        // 1e308 ms is far beyond any integer type.
        QTest::newRow("absurd numbers") << QByteArray(R"({"next":-9223372036854775808,"goal":-5,
            "idleMin":9223372036854775807,"log":[{"reps":9223372036854775807},{"reps":9223372036854775807},
            {"awayMs":1e308},{"awayMs":-1e308}]})")
                                        << false;
        QTest::newRow("beyond 64 bits") << QByteArray(R"({"next":1e400,"goal":123456789012345678901234567890})")
                                        << false;
        // Repeats ids inside each list and also gives a custom exercise the id of a built-in one,
        // "dips".
        QTest::newRow("duplicate ids") << QByteArray(R"({"custom":[{"id":"custom-1","name":"A"},
            {"id":"custom-1","name":"B"},{"id":"dips","name":"Fake dips"}],
            "order":["custom-1","custom-1","dips","dips"],"hidden":["custom-1","custom-1"]})")
                                       << false;
        QTest::newRow("duplicate keys") << QByteArray(R"({"goal":100,"goal":"x","goal":120})") << false;
        QByteArray huge = "{\"unknown\":[";
        const QByteArray chunk = "{\"a\":\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"},";
        while (huge.size() < 50 * 1024 * 1024)
            huge += chunk;
        // Each chunk ends in a comma, so the list needs one last element, the 1, before it can be
        // closed. The goal comes after the 50 MB, so the parser has to get through all of it.
        huge += "1],\"goal\":130}";
        QTest::newRow("50 MB") << huge << false;
    }
    void survivesHostileDocuments()
    {
        QFETCH(QByteArray, bytes);
        Fixture f;
        f.writeFile(bytes);
        QFETCH(bool, unreadable);
        if (unreadable)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be read"));
        const Store& store = f.open();
        const auto saved = readDocument(f.fileBytes(), f.clockNow);
        QVERIFY(saved);
        // Reading the saved file back and writing it again must give the same bytes as the state
        // in memory. If a repair changed its own output on a second pass, this would fail.
        QCOMPARE(writeDocument(*saved), writeDocument(store.data()));
        // `next` is an index into `order`, so it must stay below the size and the list must never
        // be empty.
        QVERIFY(store.data().next >= 0 && store.data().next < store.data().order.size());
        QVERIFY(!store.data().order.isEmpty());
        QVERIFY(!store.exercises().isEmpty());
        QVERIFY(!formatDuration(store.awaySeconds()).isEmpty());
    }

    // Only missing entries are filled in. The 8 for pull-ups stands, and so does the 0 for
    // custom-1: zero is a stored value, not a gap.
    void missingRepsAreFilledIn()
    {
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        data.repsBy = {{QStringLiteral("pullups"), 8}, {QStringLiteral("custom-1"), 0}};
        const Store& store = f.open(data);
        QCOMPARE(
            store.data().repsBy,
            (QMap<QString, qint64>{{"pullups", 8}, {"pressups", 15}, {"dips", 10}, {"squats", 20}, {"custom-1", 0}}));
    }

    void rotationIsRepaired_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("customIds");
        QTest::addColumn<QStringList>("expectedOrder");
        QTest::addColumn<QStringList>("expectedHidden");
        // The second "dips" goes, "nosuch" names no exercise, and "pullups" is dropped for being
        // hidden. The built-in exercises neither listed nor hidden, pressups and squats, are then
        // appended.
        QTest::newRow("duplicates, unknown and hidden ids")
            << QStringList{"dips", "dips", "nosuch", "pullups"} << QStringList{"pullups"} << QStringList{}
            << QStringList{"dips", "pressups", "squats"} << QStringList{"pullups"};
        // The rotation may not be empty, so the first built-in exercise, pullups, is brought back
        // and taken out of the hidden list, where it stood twice.
        QTest::newRow("everything hidden")
            << QStringList{} << QStringList{"pullups", "pressups", "dips", "squats", "pullups"} << QStringList{}
            << QStringList{"pullups"} << QStringList{"pressups", "dips", "squats"};
        QTest::newRow("custom id without its exercise")
            << QStringList{"custom-aaaaaaaa", "squats"} << QStringList{"pullups", "pressups", "dips"} << QStringList{}
            << QStringList{"squats"} << QStringList{"pullups", "pressups", "dips"};
        // An unknown id is dropped from the order but left in the hidden list.
        QTest::newRow("custom exercise kept, built-ins appended")
            << QStringList{"custom-aaaaaaaa"} << QStringList{"dips", "nosuch"} << QStringList{"custom-aaaaaaaa"}
            << QStringList{"custom-aaaaaaaa", "pullups", "pressups", "squats"} << QStringList{"dips", "nosuch"};
        // One visible custom exercise is enough to fill the rotation, so here no built-in is
        // brought back.
        QTest::newRow("only a custom left")
            << QStringList{"custom-aaaaaaaa"} << QStringList{"pullups", "pressups", "dips", "squats"}
            << QStringList{"custom-aaaaaaaa"} << QStringList{"custom-aaaaaaaa"}
            << QStringList{"pullups", "pressups", "dips", "squats"};
    }
    // The order, the hidden list and the custom exercises are repaired against each other while
    // the store opens, and the repaired order must reach the file too.
    void rotationIsRepaired()
    {
        QFETCH(QStringList, order);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, customIds);
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        data.order = order;
        data.hidden = hidden;
        for (const QString& id : customIds)
            data.custom.append(Exercise{id, QStringLiteral("Burpees")});
        const Store& store = f.open(data);
        QTEST(store.data().order, "expectedOrder");
        QTEST(store.data().hidden, "expectedHidden");
        QCOMPARE(f.saved().order, store.data().order);
    }

    // The index is reduced by the number of exercises in the rotation, and the result is never
    // negative: -7 of 3 gives 2, as -7 + 9 = 2, where C++'s own `%` would give -1.
    void nextIsNormalised_data()
    {
        QTest::addColumn<qint64>("next");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("7 of 3") << 7ll << 1ll;
        QTest::newRow("-1 of 3") << -1ll << 2ll;
        QTest::newRow("0") << 0ll << 0ll;
        QTest::newRow("-7 of 3") << -7ll << 2ll;
        // Read from the file, the 64-bit minimum is out of range (every lower number reads as it)
        // and falls back to 0.
        QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << 0ll;
        QTest::newRow("one above the most negative") << std::numeric_limits<qint64>::min() + 1 << 2ll;
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << 1ll;
    }
    void nextIsNormalised()
    {
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        // Hiding one of the four built-in exercises leaves the three that the row names speak of.
        data.hidden = {QStringLiteral("squats")};
        QFETCH(qint64, next);
        data.next = next;
        QTEST(f.open(data).data().next, "expected");
    }

    // A day closes from its log. The four 09:12 entries share time and away time, so they make one
    // break of 15 + 20 = 35 reps; the 11:00 entry has no reps and counts as a skip.
    void aStoredEarlierDayIsClosed()
    {
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        data.day = QStringLiteral("Mon Mar 03 2025");
        data.goal = 40;
        // A full round of four with two ticked, then a skipped single break.
        data.log = {entry("09:12", 420000, 0, "pullups"), entry("09:12", 420000, 15, "pressups"),
                    entry("09:12", 420000, 0, "dips"), entry("09:12", 420000, 20, "squats"),
                    entry("11:00", 600000, 0, "pullups")};
        const Store& store = f.open(data);
        QCOMPARE(store.data().day, QStringLiteral("Tue Mar 04 2025"));
        QVERIFY(store.data().log.isEmpty());
        QCOMPARE(store.data().history, (QMap<QString, qint64>{{"Mon Mar 03 2025", 35}}));
        const DaySummary closed = store.data().days.value(QStringLiteral("Mon Mar 03 2025"));
        QCOMPARE(closed.reps, 35);
        QCOMPARE(closed.goal, 40);
        QCOMPARE(closed.breaks, 1);
        QCOMPARE(closed.skips, 1);
        // Exercises offered but not done are recorded with 0 instead of being left out.
        QCOMPARE(closed.byEx, (QMap<QString, qint64>{{"pullups", 0}, {"pressups", 15}, {"dips", 0}, {"squats", 20}}));
        QCOMPARE(writeDocument(f.saved()), writeDocument(store.data()));
    }

    void aDocumentHeldInMemorySettlesAsALoadedOne()
    {
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        data.day = QStringLiteral("Mon Mar 03 2025");
        data.log = {entry("09:00", 0, 12, "dips")};
        data.order = {QStringLiteral("dips"), QStringLiteral("dips"), QStringLiteral("nosuch")};
        // The order is repaired first, to four ids, and only then is the index reduced: 5 mod 4 =
        // 1, which is pullups. Reduced against the three ids given here it would be 2, another
        // exercise.
        data.next = 5;
        Store store(data, f.clock());
        QCOMPARE(store.data().day, QStringLiteral("Tue Mar 04 2025"));
        QCOMPARE(store.total(), 0);
        QCOMPARE(store.data().history, (QMap<QString, qint64>{{"Mon Mar 03 2025", 12}}));
        QCOMPARE(store.data().order, QStringList({"dips", "pullups", "pressups", "squats"}));
        QCOMPARE(store.nextExercise().id, QStringLiteral("pullups"));
        // Nowhere to write, now or after a change.
        QVERIFY(store.fileURL().isEmpty());
        store.setPaused(true);
        QVERIFY(!store.save());
    }

    // The stored day is a week old. The days between get no empty records, and the 5 reps from the
    // log are added to the 1 already in that day's summary.
    void onlyTheStoredDayIsRecorded()
    {
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        data.day = QStringLiteral("Tue Feb 25 2025");
        data.log = {entry("09:00", 0, 5, "dips")};
        data.days.insert(QStringLiteral("Tue Feb 25 2025"), DaySummary{1, 1, 1, 1, {}});  // added to
        const Store& store = f.open(data);
        QCOMPARE(store.data().days.keys(), QStringList({"Tue Feb 25 2025"}));
        QCOMPARE(store.data().days.first().reps, 6);
        QCOMPARE(store.data().history.keys(), QStringList({"Tue Feb 25 2025"}));
    }

    // The clock goes back across midnight, and a day closed already is today again: what it gets
    // now adds to its record instead of replacing it.
    void aDayThatComesRoundAgainAddsToItsRecord_data()
    {
        QTest::addColumn<QByteArray>("zoneAfter");
        QTest::addColumn<QDateTime>("back");  // the moment the clock reads after going back
        // Closed at 00:30 in Berlin on the 5th; it is 18:30 on the 4th in New York.
        QTest::newRow("a time zone to the west")
            << QByteArray("America/New_York") << QDateTime(QDate(2025, 3, 4), QTime(23, 30), QTimeZone::utc());
        QTest::newRow("the clock put right")
            << QByteArray("Europe/Berlin") << QDateTime(QDate(2025, 3, 4), QTime(8, 0), QTimeZone::utc());
    }
    void aDayThatComesRoundAgainAddsToItsRecord()
    {
        QFETCH(QByteArray, zoneAfter);
        QFETCH(QDateTime, back);
        Fixture f;
        // The steps: log on the 4th, close it after midnight, change the goal, go back to the 4th,
        // log once more, and close it a second time. The order matters, as the second closing must
        // find a record already there.
        f.clockNow = QDateTime(QDate(2025, 3, 4), QTime(22, 0), QTimeZone::utc());  // 23:00 in Berlin
        AppData data = defaultDocument(f.clockNow);
        data.goal = 40;
        data.log = {entry("22:40", 600000, 12, "dips"), entry("22:55", 0, 0, "squats")};
        Store& store = f.open(data);
        f.clockNow = QDateTime(QDate(2025, 3, 4), QTime(23, 30), QTimeZone::utc());  // 00:30 on the 5th
        store.rollDay();
        QCOMPARE(store.data().days.keys(), QStringList{"Tue Mar 04 2025"});
        store.adjust(&AppData::goal, 20, 10, 1000);  // the goal changed after the day closed

        // The zone changes before the clock is set and the day rolled, so `rollDay` works out the
        // day in the new zone.
        setTimeZone(zoneAfter.constData());
        f.clockNow = back;
        store.rollDay();
        QCOMPARE(store.data().day, QStringLiteral("Tue Mar 04 2025"));
        store.setPending(Pending{300000, 0, 5});
        store.resolve(8);
        f.clockNow = f.clockNow.addDays(1);
        store.rollDay();
        // Put back before the final comparisons: a failed one returns from the slot at once, and
        // the later tests count on Berlin.
        setTimeZone("Europe/Berlin");

        const DaySummary day = store.data().days.value(QStringLiteral("Tue Mar 04 2025"));
        // 12 reps from the first closing and 8 from the second. Breaks add up in the same way, 1 +
        // 1, while the goal stays at the 40 it had at the first closing.
        QCOMPARE(day.reps, 20);
        QCOMPARE(day.goal, 40);
        QCOMPARE(day.breaks, 2);
        QCOMPARE(day.skips, 1);
        QCOMPARE(day.byEx, (QMap<QString, qint64>{{"dips", 12}, {"pullups", 8}, {"squats", 0}}));
        QCOMPARE(store.data().history.value(QStringLiteral("Tue Mar 04 2025")), 20);
        QCOMPARE(writeDocument(f.saved()), writeDocument(store.data()));
    }

    // Here the day has a total in `history` but no summary. The summary made at closing starts
    // from that total, 40 + 8 = 48; breaks count only the new one, since a bare total says nothing
    // of earlier breaks.
    void aDayKeptInTheHistoryAloneComesRoundAgain()
    {
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        data.day = QStringLiteral("Wed Mar 05 2025");                // a day ahead: the clock has been put back since
        data.history.insert(QStringLiteral("Tue Mar 04 2025"), 40);  // from before summaries were kept
        Store& store = f.open(data);
        QCOMPARE(store.data().day, QStringLiteral("Tue Mar 04 2025"));
        store.setPending(Pending{300000, 0, 5});
        store.resolve(8);
        f.clockNow = f.clockNow.addDays(1);
        store.rollDay();
        const DaySummary day = store.data().days.value(QStringLiteral("Tue Mar 04 2025"));
        QCOMPARE(day.reps, 48);
        QCOMPARE(day.goal, 150);
        QCOMPARE(day.breaks, 1);
        QCOMPARE(store.data().history.value(QStringLiteral("Tue Mar 04 2025")), 48);
    }

    // A past day with an empty log is dropped without a trace, though the stored day still moves
    // on to today.
    void anEmptyDayLeavesNoRecord()
    {
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        data.day = QStringLiteral("Mon Mar 03 2025");
        const Store& store = f.open(data);
        QVERIFY(store.data().days.isEmpty());
        QVERIFY(store.data().history.isEmpty());
        QCOMPARE(store.data().day, QStringLiteral("Tue Mar 04 2025"));
    }

    // `rollDay` may be called at any time and as often as wanted: within the same day it neither
    // signals nor changes the file, so a day can't be counted twice.
    void midnightClosesTheDayOnce()
    {
        Fixture f;
        f.clockNow = local(2025, 3, 3, 23, 59, 58);
        AppData data = defaultDocument(f.clockNow);
        data.log = {entry("23:00", 0, 12, "dips")};
        Store& store = f.open(data);
        QSignalSpy spy(&store, &Store::changed);
        store.rollDay();
        QCOMPARE(spy.count(), 0);
        f.clockNow = local(2025, 3, 4, 0, 0, 0);
        store.rollDay();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(store.data().history.value(QStringLiteral("Mon Mar 03 2025")), 12);
        const QByteArray after = f.fileBytes();
        store.rollDay();
        store.rollDay();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(f.fileBytes(), after);
        // The goal changed later does not reach the closed day.
        store.adjust(&AppData::goal, 10, 10, 1000);
        QCOMPARE(store.data().days.value(QStringLiteral("Mon Mar 03 2025")).goal, 150);
    }

    void dayChangesAcrossDaylightSaving()
    {
        // Berlin springs forward at 02:00 on 30 March 2025: that day has only 23 hours.
        Fixture f;
        f.clockNow = local(2025, 3, 30, 1, 59);
        AppData data = defaultDocument(f.clockNow);
        data.log = {entry("01:00", 0, 3, "dips")};
        Store& store = f.open(data);
        f.clockNow = f.clockNow.addSecs(60);  // 03:00, same day
        store.rollDay();
        QCOMPARE(store.data().day, QStringLiteral("Sun Mar 30 2025"));
        QCOMPARE(store.data().log.size(), 1);
        // Counting 24 hours from the start of the 30th would put the change at 01:00 on the 31st,
        // an hour late. The day has to come from the local date, not from elapsed time.
        f.clockNow = QDateTime(QDate(2025, 3, 30), QTime(22, 0), QTimeZone::utc());  // 00:00 on the 31st
        store.rollDay();
        QCOMPARE(store.data().day, QStringLiteral("Mon Mar 31 2025"));
        QCOMPARE(store.data().history.value(QStringLiteral("Sun Mar 30 2025")), 3);
    }

    void resetDayEmptiesOnlyTheLog()
    {
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        data.log = {entry("09:00", 0, 5, "dips")};
        data.history.insert(QStringLiteral("Mon Mar 03 2025"), 40);
        Store& store = f.open(data);
        QSignalSpy spy(&store, &Store::changed);
        store.resetDay();
        QCOMPARE(spy.count(), 1);
        QVERIFY(store.data().log.isEmpty());
        QVERIFY(f.saved().log.isEmpty());
        QCOMPARE(f.saved().history.size(), 1);
        QCOMPARE(store.data().day, QStringLiteral("Tue Mar 04 2025"));
    }

    // Entries fold into one break when they are neighbours with the same time and away time: 5 + 3
    // = 8. The third differs by one millisecond, and the last matches the first but is cut off
    // from it by the third, so it stands alone.
    void logFolds()
    {
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        data.log = {entry("09:00", 5000, 5, "dips"), entry("09:00", 5000, 3, "squats"), entry("09:00", 5001, 0, "dips"),
                    entry("09:00", 5000, 2, "dips")};
        const Store& store = f.open(data);
        QCOMPARE(store.total(), 10);
        const QList<BreakEvent> events = store.breakList();
        QCOMPARE(events.size(), 3);  // only adjacent entries fold
        QCOMPARE(events[0].reps, 8);
        QVERIFY(!events[1].done());
        QCOMPARE(events[2].reps, 2);
    }

    // Seven calls, five signals: the repeated idle value and the repeated pending break equal what
    // is already held and stay silent. Clearing the pending break is a change again, the sixth.
    void liveStateNotifiesOnlyOnChange()
    {
        Fixture f;
        Store& store = f.open();
        QSignalSpy spy(&store, &Store::changed);
        store.setIdle(4.5);
        store.setIdle(4.5);
        store.setAway(true);
        store.setAwayStart(f.clockNow.addSecs(-300));
        store.setNow(f.clockNow.addSecs(2));
        store.setPending(Pending{1000, 1, 15});
        store.setPending(Pending{1000, 1, 15});
        QCOMPARE(spy.count(), 5);
        QCOMPARE(store.pending()->reps, 15);
        const QByteArray saved = f.fileBytes();
        QCOMPARE(saved, writeDocument(store.data()));  // live state is never saved
        store.setPending(std::nullopt);
        QCOMPARE(spy.count(), 6);
    }

    // The file is read right after the setters, with no call to `save` and no event loop running,
    // so a save put off to a timer would fail here.
    void settingsAreSavedAtOnce()
    {
        Fixture f;
        Store& store = f.open();
        QSignalSpy spy(&store, &Store::changed);
        store.setPaused(true);
        store.setAllInOne(true);
        store.setLaunchAtLogin(false);
        QCOMPARE(spy.count(), 3);
        const AppData saved = f.saved();
        QVERIFY(saved.paused && saved.allInOne && !saved.launchAtLogin);
    }
};

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(StoreTest)
#include "test_store.moc"
