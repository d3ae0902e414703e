// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history and today's log as CSV and JSON: closed days, a day kept only as its total, today
// from the log; custom and removed exercises; names a CSV must quote.

#include "fixture.h"
#include "model/export.h"
#include "model/store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

const QDateTime NOW = local(2025, 3, 4, 12, 0);  // a Tuesday

// Four days: Saturday kept only as a total, Sunday and Monday closed (Monday with a removed
// exercise, and a total that its summary overrides), today in the log; and a key that names no
// date.
AppData lived()
{
    AppData data = defaultDocument(NOW);
    data.goal = 100;
    data.custom = {Exercise{QStringLiteral("custom-1"), QStringLiteral("Lunges, \"deep\"\nslow")}};
    data.order.append(QStringLiteral("custom-1"));
    data.history = {{QStringLiteral("Sat Mar 01 2025"), 50},
                    {QStringLiteral("Mon Mar 03 2025"), 999},
                    {QStringLiteral("someday"), 10}};
    data.days = {
        {QStringLiteral("Sun Mar 02 2025"), DaySummary{90, 100, 5, 1, {{"pullups", 20}, {"custom-1", 70}}}},
        {QStringLiteral("Mon Mar 03 2025"), DaySummary{120, 80, 6, 0, {{"old-id", 120}}}},
    };
    data.log = {{QStringLiteral("09:00"), 60000, 15, QStringLiteral("pressups")},
                {QStringLiteral("10:00"), 60000, 20, QStringLiteral("squats")},
                {QStringLiteral("11:00"), 1234.5, 0, QStringLiteral("dips")}};
    return data;
}

QByteArray lines(const QList<QByteArray>& rows)
{
    return rows.join("\r\n") + "\r\n";
}

}  // namespace

class ExportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setTimeZone("Europe/Berlin"); }

    void historyAsCsv()
    {
        const Store store(lived(), [] { return NOW; });
        QCOMPARE(
            exportHistory(store, ExportFormat::Csv),
            lines(
                {"date,reps,goal,percent,breaks,skips,Pull-ups,Press-ups,Dips,Squats,\"Lunges, \"\"deep\"\"\nslow\",old-id",
                 "2025-03-01,50,100,50,,,,,,,,", "2025-03-02,90,100,90,5,1,20,0,0,0,70,0",
                 "2025-03-03,120,80,150,6,0,0,0,0,0,0,120", "2025-03-04,35,100,35,2,1,0,15,0,20,0,0"}));
    }

    void historyAsJson()
    {
        const Store store(lived(), [] { return NOW; });
        const QJsonArray days = QJsonDocument::fromJson(exportHistory(store, ExportFormat::Json)).array();
        QCOMPARE(days.size(), 4);
        const QJsonObject total = days.at(0).toObject();
        QCOMPARE(total.value("date").toString(), QStringLiteral("2025-03-01"));
        QCOMPARE(total.value("percent").toInt(), 50);
        // What a total alone does not say is unknown, not zero.
        QVERIFY(total.value("breaks").isNull() && total.value("skips").isNull() && total.value("byEx").isNull());
        const QJsonObject today = days.at(3).toObject();
        QCOMPARE(today.value("date").toString(), QStringLiteral("2025-03-04"));
        QCOMPARE(today.value("reps").toInt(), 35);
        QCOMPARE(today.value("breaks").toInt(), 2);
        QCOMPARE(today.value("byEx").toObject(), (QJsonObject{{"pressups", 15}, {"squats", 20}, {"dips", 0}}));
        QCOMPARE(days.at(1).toObject().value("byEx").toObject(), (QJsonObject{{"pullups", 20}, {"custom-1", 70}}));
    }

    // Nothing but today: one row, with no exercise columns while nothing is logged.
    void anEmptyHistory()
    {
        const Store store(defaultDocument(NOW), [] { return NOW; });
        QCOMPARE(exportHistory(store, ExportFormat::Csv),
                 lines({"date,reps,goal,percent,breaks,skips", "2025-03-04,0,150,0,0,0"}));
        QCOMPARE(exportLog(store, ExportFormat::Csv), lines({"time,ex,name,reps,awayMs,skipped"}));
        QCOMPARE(QJsonDocument::fromJson(exportLog(store, ExportFormat::Json)).array(), QJsonArray());
    }

    void todaysLog()
    {
        const Store store(lived(), [] { return NOW; });
        QCOMPARE(exportLog(store, ExportFormat::Csv),
                 lines({"time,ex,name,reps,awayMs,skipped", "09:00,pressups,Press-ups,15,60000,false",
                        "10:00,squats,Squats,20,60000,false", "11:00,dips,Dips,0,1234.5,true"}));
        const QJsonArray entries = QJsonDocument::fromJson(exportLog(store, ExportFormat::Json)).array();
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.at(2).toObject(), (QJsonObject{{"time", "11:00"},
                                                        {"ex", "dips"},
                                                        {"name", "Dips"},
                                                        {"reps", 0},
                                                        {"awayMs", 1234.5},
                                                        {"skipped", true}}));
    }
};

QTEST_GUILESS_MAIN(ExportTest)
#include "test_export.moc"
