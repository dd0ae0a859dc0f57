#include "ui/WindowPlacement.h"

#include "ui/FormScrollArea.h"
#include "ui/ScreenArea.h"

#include <algorithm>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace {

// `low` when the range is empty: a window larger than the screen keeps its title bar in sight.
int Clamped(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

// Places its window at the first showing, before the window manager has framed it, and once more
// at its first painting when it landed elsewhere: the frame's size is a guess until then, and
// before it is framed, some platforms (X11) take the position for that of the window's inside.
class CentringOnShow final : public QObject
{
public:
    CentringOnShow(QWidget& window, bool fitTheScreen)
        : QObject(&window), window_(window), fitTheScreen_(fitTheScreen)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_) {
            return false;
        }
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            // A position the code asked for before the showing stands.
            move_ = !window_.testAttribute(Qt::WA_Moved);
            Place();
        } else if (event->type() == QEvent::Paint && shown_ && !settled_) {
            // Framed now: where it landed tells whether the first guess held.
            settled_ = true;
            Place();
        }
        return false;
    }

private:
    void Place()
    {
        const QMargins margins = FrameMargins(window_);
        const QRect area = AvailableScreenArea(window_);
        if (fitTheScreen_) {
            FitIntoScrollArea(static_cast<QDialog&>(window_), area.size().shrunkBy(margins));
        }
        if (!move_) {
            return;
        }
        const QWidget* owner =
            window_.parentWidget() != nullptr ? window_.parentWidget()->window() : nullptr;
        const QRect over = owner != nullptr && owner->isVisible() ? owner->frameGeometry() : area;
        const QPoint topLeft = CentredOver(over, window_.size().grownBy(margins), area);
        if (window_.frameGeometry().topLeft() != topLeft) {
            window_.move(topLeft);
        }
    }

    QWidget& window_;
    bool fitTheScreen_;
    bool shown_ = false;
    bool settled_ = false;
    bool move_ = true;
};

} // namespace

QPoint CentredOver(const QRect& over, const QSize& frame, const QRect& area)
{
    return {Clamped(over.left() + (over.width() - frame.width()) / 2, area.left(),
                    area.right() + 1 - frame.width()),
            Clamped(over.top() + (over.height() - frame.height()) / 2, area.top(),
                    area.bottom() + 1 - frame.height())};
}

QRect PlacedBeside(const QRect& owner, const QRect& keepClear, const QSize& frame,
                   const QRect& area)
{
    const int height = std::min({frame.height(), owner.height(), area.height()});
    const int top = Clamped(owner.top(), area.top(), area.bottom() + 1 - height);
    const int width = std::min(frame.width(), area.width());
    if (area.right() - owner.right() >= width) {
        return {owner.right() + 1, top, width, height};
    }
    if (owner.left() - area.left() >= width) {
        return {owner.left() - width, top, width, height};
    }
    if (keepClear.center().x() >= owner.center().x()) {
        // Over the left side, up to the part kept clear.
        const int right = std::min(keepClear.left() - 1, area.right());
        const int narrowed = std::max(1, std::min(width, right - area.left() + 1));
        return {std::max(area.left(), right + 1 - narrowed), top, narrowed, height};
    }
    const int left = std::max(keepClear.right() + 1, area.left());
    return {left, top, std::max(1, std::min(width, area.right() - left + 1)), height};
}

QMargins FrameMargins(const QWidget& window)
{
    const auto margins = [](const QWidget& framed) {
        const QRect frame = framed.frameGeometry();
        const QRect inside = framed.geometry();
        return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                        frame.right() - inside.right(), frame.bottom() - inside.bottom());
    };
    const QMargins own = margins(window);
    if (!own.isNull() || window.parentWidget() == nullptr) {
        return own;
    }
    return margins(*window.parentWidget()->window());
}

void OpenCentred(QWidget& window)
{
    new CentringOnShow(window, false);
}

void OpenCentredFittingTheScreen(QDialog& form)
{
    new CentringOnShow(form, true);
}
