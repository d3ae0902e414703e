#include "views/stats_view.h"

#include "model/store.h"

namespace tarvolin {

StatsView::StatsView(Store& store, QWidget* parent) : QWidget(parent), store_(store) {}

void StatsView::setWide(bool wide)
{
    wide_ = wide;
}

}  // namespace tarvolin
