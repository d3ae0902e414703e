// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The floating break prompt: turns a return to the desk (or a request to log a set by hand) into
// a pending break, chimes, and puts a small panel with the prompt view in front of everything.

#include "model/records.h"
#include "views/toolkit/view_host.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace tarvolin {

class Chime;
class WindowFocus;
class PromptView;
class Store;

// The break showPrompt asks for: the next exercise with its stored reps, or in full-round mode
// every exercise of the rotation, all ticked.
Pending pendingFor(const Store& store, double awayMs);

class PromptPanel : public QObject {
    Q_OBJECT
public:
    // How long after the panel comes up the keyboard answers nothing: keys typed for the window
    // the user was in must not log a set.
    static constexpr int KEY_GUARD_MS = 600;

    // `focus`: where the keyboard was before the panel came up, to give it back; none: the
    // window manager decides.
    PromptPanel(Store& store, Chime& chime, WindowFocus* focus = nullptr, QObject* parent = nullptr);
    ~PromptPanel() override;

    // awayMs: the absence that earned the break, 0 for a set logged by hand. Replaces any
    // break already pending.
    void showPrompt(double awayMs);
    // The prompt's answer: a full round when the pending break is one, otherwise a single set.
    void finishPrompt(qint64 reps, bool skip);

    // Created by the first prompt, then reused; null before it.
    ViewHost* panel() const { return panel_; }
    PromptView* view() const { return view_; }
    // Whether keys are kept from the prompt now: just after it came up, or while a key pressed
    // then is still held.
    bool isGuardingKeys() const { return keyGuard_.isActive() || !keysHeld_.isEmpty(); }
    // Whether the moment after it came up has not passed yet.
    bool isInKeyGuardTime() const { return keyGuard_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createPanel();
    void placeAndRaise();
    void giveFocusBack();
    void startKeyGuard();
    void endKeyGuard();

    Store& store_;
    Chime& chime_;
    WindowFocus* focus_;
    QPointer<ViewHost> panel_;
    PromptView* view_ = nullptr;
    // The window that had the keyboard when the prompt was asked for.
    quintptr returnTo_ = 0;
    QTimer keyGuard_;
    QSet<int> keysHeld_;
};

}  // namespace tarvolin
