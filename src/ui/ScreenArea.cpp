/*
 * Finds the screen space open to a window, unless a living ScopedScreenArea supplies a rectangle
 * instead.
 */
#include "ui/ScreenArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

std::optional<QRect> g_standIn;

} // namespace

QRect AvailableScreenArea(const QWidget& window)
{
    if (g_standIn) {
        return *g_standIn;
    }
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

ScopedScreenArea::ScopedScreenArea(const QRect& area) : previous_(g_standIn)
{
    g_standIn = area;
}

ScopedScreenArea::~ScopedScreenArea()
{
    g_standIn = previous_;
}
