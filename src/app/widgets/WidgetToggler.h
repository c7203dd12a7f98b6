#pragma once

#include "app/widgets/SlidingWidget.h"

namespace aurelith {

/// The switch of the scanner widget, which the menu controller brings back whenever a panel closes.
class WidgetToggler : public Single<WidgetToggler, SlidingWidget> {};

}  // namespace aurelith
