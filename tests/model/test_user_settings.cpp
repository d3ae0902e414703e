// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The user settings file through its typed keys: what a hand-edited file reads as, and that what
// is written is what the file held before there was a class for it (text "true" and "false").

#include "model/settings/user_settings.h"

#include <QFile>
#include <QSettings>
#include <QTest>

using namespace tarvolin;

class UserSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings(QString::fromLatin1(SETTINGS_NAME), QString::fromLatin1(SETTINGS_NAME)).clear(); }

    void aSwitchReadsAsWritten_data()
    {
        QTest::addColumn<QVariant>("stored");  // invalid: not in the file
        QTest::addColumn<bool>("on");
        QTest::newRow("missing") << QVariant() << true;
        QTest::newRow("true") << QVariant(QStringLiteral("true")) << true;
        QTest::newRow("false") << QVariant(QStringLiteral("false")) << false;
        QTest::newRow("something else") << QVariant(QStringLiteral("no")) << true;
        QTest::newRow("empty") << QVariant(QString()) << true;
    }
    void aSwitchReadsAsWritten()
    {
        QFETCH(QVariant, stored);
        QSettings file(QString::fromLatin1(SETTINGS_NAME), QString::fromLatin1(SETTINGS_NAME));
        if (stored.isValid())
            file.setValue(QString::fromLatin1(UserSettings::HOLD_BREAKS.key), stored);
        file.sync();
        QTEST(UserSettings::flag(UserSettings::HOLD_BREAKS), "on");
    }

    void writesTheFileAsBefore()
    {
        UserSettings::setFlag(UserSettings::WATCHING_IS_PRESENCE, false);
        UserSettings::setText(UserSettings::PAUSED_UNTIL, QStringLiteral("2025-03-04T11:00:00+01:00"));
        UserSettings::setBytes(UserSettings::WINDOW_FRAME, QByteArray("\x01\x02", 2));
        QCOMPARE(UserSettings::text(UserSettings::DASHBOARD_TAB), QStringLiteral("today"));  // its default
        QCOMPARE(UserSettings::bytes(UserSettings::WINDOW_FRAME), QByteArray("\x01\x02", 2));
        QFile written(QSettings(QString::fromLatin1(SETTINGS_NAME), QString::fromLatin1(SETTINGS_NAME)).fileName());
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        QVERIFY2(text.contains("watchingIsPresence=false"), text.constData());
        QVERIFY2(text.contains("pausedUntil=2025-03-04T11:00:00+01:00"), text.constData());
        QVERIFY(!UserSettings::flag(UserSettings::WATCHING_IS_PRESENCE));
    }
};

QTEST_GUILESS_MAIN(UserSettingsTest)
#include "test_user_settings.moc"
