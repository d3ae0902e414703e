#pragma once
// The floating break prompt: turns a return to the desk (or a request to log a set by hand) into
// a pending break, chimes, and puts a small panel with the prompt view in front of everything.

#include "model/records.h"
#include "views/toolkit/view_host.h"

#include <QObject>
#include <QPointer>

namespace tarvolin {

class Chime;
class PromptView;
class Store;

// The break showPrompt asks for: the next exercise with its stored reps, or in full-round mode
// every exercise of the rotation, all ticked.
Pending pendingFor(const Store& store, double awayMs);

class PromptPanel : public QObject {
    Q_OBJECT
public:
    PromptPanel(Store& store, Chime& chime, QObject* parent = nullptr);
    ~PromptPanel() override;

    // awayMs: the absence that earned the break, 0 for a set logged by hand. Replaces any
    // break already pending.
    void showPrompt(double awayMs);
    // The prompt's answer: a full round when the pending break is one, otherwise a single set.
    void finishPrompt(qint64 reps, bool skip);

    // Created by the first prompt, then reused; null before it.
    ViewHost* panel() const { return panel_; }
    PromptView* view() const { return view_; }

private:
    void createPanel();
    void placeAndRaise();

    Store& store_;
    Chime& chime_;
    QPointer<ViewHost> panel_;
    PromptView* view_ = nullptr;
};

} // namespace tarvolin
