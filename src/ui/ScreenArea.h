#pragma once

#include <optional>
#include <QRect>

class QWidget;

// The part of the window's screen that windows may take (the screen less its panels and docks),
// in screen pixels.
QRect AvailableScreenArea(const QWidget& window);

// Stands in for every screen while it lives, so that tests can try any screen size.
class ScopedScreenArea
{
public:
    explicit ScopedScreenArea(const QRect& area);
    ~ScopedScreenArea();
    ScopedScreenArea(const ScopedScreenArea&) = delete;
    ScopedScreenArea& operator=(const ScopedScreenArea&) = delete;

private:
    std::optional<QRect> previous_;
};
