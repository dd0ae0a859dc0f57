#pragma once

#include <QSize>

class QDialog;

// Where `room` (the size the window may have inside its frame) is smaller than the fixed-size
// `form`, moves the form's controls, as they are laid out, into a scroll area that fills a window
// as large as the room allows, keeping their stacking, tab order and visibility; called again, it
// fits the window to the new room. Returns whether the form scrolls; a form that fits is left as
// it is.
bool FitIntoScrollArea(QDialog& form, const QSize& room);
