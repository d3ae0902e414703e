// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every desktop's window manager must do with the prompt, checked the same way on each.

#include "e2e/harness/app_session.h"
#include "shell/platform/fixtures/not_now_fixtures.h"
#include "util/waits.h"

#include <QJsonArray>
#include <QTest>

namespace tarvolin::testing {

// Tarvolin's window open behind the editor, the prompt asked for by another launch: it stays in
// sight, above the editor, while the user is in the editor; answered in the prompt, it gives the
// editor the keyboard back and leaves Tarvolin's window behind.
// `picture`: a screenshot's name, taken while the prompt stands above the editor; none: no picture.
inline void promptStaysAndGivesTheKeyboardBack(AppSession& session, const QByteArray& display, qulonglong main,
                                               const QString& picture = {})
{
    constexpr int WAIT_MS = 20000;
    XWindow editor(display);
    QVERIFY(editor.isOpen());
    editor.activate();
    WAIT_FOR(editor.activeWindow() == editor.id());

    QCOMPARE(session.runSecondCopy({QStringLiteral("--log-now")}), 0);
    WAIT_FOR(session.prompt().id != 0);
    const qulonglong prompt = session.prompt().id;
    WAIT_FOR(editor.activeWindow() == prompt);
    editor.activate();
    WAIT_FOR(editor.activeWindow() == editor.id());
    // Still in sight a second later: KWin hides the utility windows of an application that is
    // no longer active a moment after the change (200 ms), not at once.
    QVERIFY2(!QTest::qWaitFor([&] { return session.prompt().id != prompt; }, 1000), "the prompt went out of sight");
    QVERIFY(editor.stacking().indexOf(quint32(prompt)) > editor.stacking().indexOf(editor.id()));
    if (!picture.isEmpty())
        QVERIFY(session.screenshot(picture));

    QCOMPARE(session.xdotool({QStringLiteral("windowactivate"), QString::number(prompt)}), 0);
    WAIT_FOR(editor.activeWindow() == prompt);
    QVERIFY(session.press(QStringLiteral("Done — log 5")));
    WAIT_FOR(session.data().value(QStringLiteral("log")).toArray().size() == 1);
    WAIT_FOR(session.prompt().id == 0);
    WAIT_FOR(editor.activeWindow() == editor.id());
    const QList<quint32> stacking = editor.stacking();
    QVERIFY(stacking.indexOf(quint32(main)) < stacking.indexOf(editor.id()));
}

}  // namespace tarvolin::testing
