#pragma once
// The Stats tab: how today is going against the goal, the week and the exercises. Until its
// content lands it is an empty panel with the public face the dashboard builds on.

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

namespace tarvolin {

class Store;

// One day of the week strip: its day key, its English weekday label, whether it is today.
struct DayCell {
    QString key;
    QString label;
    bool isToday = false;
};

class StatsView : public QWidget {
    Q_OBJECT
public:
    explicit StatsView(Store& store, QWidget* parent = nullptr);

    // Chosen by the dashboard: two columns and the extra details when true.
    void setWide(bool wide);
    bool isWide() const { return wide_; }

private:
    Store& store_;
    bool wide_ = false;
};

}  // namespace tarvolin
