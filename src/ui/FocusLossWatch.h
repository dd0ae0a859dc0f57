#pragma once

#include <functional>
#include <QWidget>

// Calls `onFocusLost` each time `widget` loses the keyboard focus, whatever the reason: a click
// elsewhere, Tab, another window coming to the front.
void WatchFocusLoss(QWidget& widget, std::function<void()> onFocusLost);
