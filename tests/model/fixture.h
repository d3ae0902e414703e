#pragma once
// Shared test fixture: a store in a temporary folder, driven by a clock the test sets.

#include "model/store.h"

#include <QFile>
#include <QTest>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace tarvolin::testing {

// Local wall-clock time in whatever zone TZ names.
inline QDateTime local(int y, int mo, int d, int h = 12, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

inline void setTimeZone(const char* tz)
{
    qputenv("TZ", tz);
    tzset();
}

// The second day of use: every kind of record present.
inline AppData exampleDocument(const QDateTime& now)
{
    AppData data = defaultDocument(now);
    data.custom = {{QStringLiteral("custom-3f9a0c1e"), QStringLiteral("Burpees")}};
    data.days.insert(QStringLiteral("Mon Mar 03 2025"),
                     DaySummary{25, 150, 4, 1, {{QStringLiteral("dips"), 10}, {QStringLiteral("pullups"), 15}}});
    data.hidden = {QStringLiteral("squats")};
    data.history.insert(QStringLiteral("Mon Mar 03 2025"), 25);
    data.log = {{QStringLiteral("09:12"), 420000, 5, QStringLiteral("pullups")},
                {QStringLiteral("10:40"), 600000, 0, QStringLiteral("pressups")}};
    data.next = 1;
    data.order = {QStringLiteral("pullups"), QStringLiteral("pressups"), QStringLiteral("dips"),
                  QStringLiteral("custom-3f9a0c1e")};
    data.repsBy.insert(QStringLiteral("custom-3f9a0c1e"), 10);
    return data;
}

struct Fixture {
    QTemporaryDir dir;
    QDateTime clockNow = local(2025, 3, 4, 9, 30);
    std::unique_ptr<Store> store;

    Clock clock()
    {
        return [this] { return clockNow; };
    }
    QString path() const { return dir.filePath(QStringLiteral("data.json")); }

    void writeFile(const QByteArray& bytes) const
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void writeData(const AppData& data) const { writeFile(writeDocument(data)); }
    QByteArray fileBytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What a restarted program would read back.
    AppData saved() const { return readDocument(fileBytes(), clockNow).value_or(AppData{}); }

    int saves = 0; // writes of data.json by the current store

    Store& open()
    {
        saves = 0;
        store = std::make_unique<Store>(dir.path(), clock(), [this](const QString& path, const QByteArray& bytes, QString* error) {
            ++saves;
            return writeFileAtomically(path, bytes, error);
        });
        return *store;
    }
    // A store whose document is `data`, as if it had been saved on an earlier run today.
    Store& open(AppData data)
    {
        if (data.day.isEmpty())
            data.day = dayString(clockNow);
        writeData(data);
        return open();
    }
};


} // namespace tarvolin::testing
