/*
 * Runs a callback on a widget's focus-out events through an event filter that passes every event
 * on.
 */
#include "ui/FocusLossWatch.h"

#include <QEvent>

namespace {

class FocusLossFilter final : public QObject
{
    Q_OBJECT

public:
    FocusLossFilter(QWidget& widget, std::function<void()> onFocusLost)
        : QObject(&widget), onFocusLost_(std::move(onFocusLost))
    {
        // Filters run ahead of the widget's own handler, so the callback comes first.
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            onFocusLost_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onFocusLost_;
};

} // namespace

void WatchFocusLoss(QWidget& widget, std::function<void()> onFocusLost)
{
    // The widget owns the filter as its child.
    new FocusLossFilter(widget, std::move(onFocusLost));
}

#include "FocusLossWatch.moc"
