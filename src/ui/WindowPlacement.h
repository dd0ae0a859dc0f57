#pragma once

#include <QMargins>
#include <QRect>

class QDialog;
class QWidget;

// Where windows open, in screen pixels. A frame is a window with its title bar and borders.

// The top left corner that centres `frame` over `over`, moved as little as it takes to lie inside
// `area`; a frame larger than the area keeps its top left corner in it, so that its title bar can
// be reached.
QPoint CentredOver(const QRect& over, const QSize& frame, const QRect& area);

// The frame of a window opened beside `owner` (a frame): as tall as the owner at most, to its
// right where `area` has room, else to its left, else over the side of the owner away from
// `keepClear` (the part of the owner that must stay in sight), and never outside `area`.
QRect PlacedBeside(const QRect& owner, const QRect& keepClear, const QSize& frame,
                   const QRect& area);

// The title bar and borders the window has, or, before the window manager has framed it, those
// of the window it belongs to, whose frame is alike.
QMargins FrameMargins(const QWidget& window);

// From its first showing on, `window` opens centred: over the window that owns it, or on its
// screen when it has none, and never beyond the screen's edges; unless it was moved before.
void OpenCentred(QWidget& window);

// As OpenCentred, for the release form: on a screen smaller than the form its controls go into a
// scroll area inside a window that fits the screen (see FormScrollArea.h).
void OpenCentredFittingTheScreen(QDialog& form);
