/*
 * Catches drags and drops of local files over a window and the widgets inside it, and hands their
 * paths to a callback. One event filter serves them all, and a drag that isn't wholly local files
 * goes on to the widget as usual. The widgets watched are those that exist at the call, so it must
 * come after the window's controls are made.
 */
#include "ui/MusicDropWatch.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace {

std::vector<std::filesystem::path> LocalPaths(const QMimeData* mime)
{
    std::vector<std::filesystem::path> paths;
    if (mime == nullptr || !mime->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : mime->urls()) {
        // All or nothing: two local files and one web link yield an empty list, so the whole drag
        // is left to the widget.
        if (!url.isLocalFile()) {
            return {};
        }
        paths.emplace_back(QFile::encodeName(url.toLocalFile()).toStdString());
    }
    return paths;
}

class MusicDropFilter final : public QObject
{
    Q_OBJECT

public:
    MusicDropFilter(QObject* parent, std::function<void(std::vector<std::filesystem::path>)> onDrop)
        : QObject(parent), onDrop_(std::move(onDrop))
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (LocalPaths(drag->mimeData()).empty()) {
                return QObject::eventFilter(watched, event);
            }
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            std::vector<std::filesystem::path> paths = LocalPaths(drop->mimeData());
            if (paths.empty()) {
                return QObject::eventFilter(watched, event);
            }
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            onDrop_(std::move(paths));
            // True ends the event here; passed on, a text box under the pointer could also insert
            // the files' URLs as text.
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    std::function<void(std::vector<std::filesystem::path>)> onDrop_;
};

} // namespace

void WatchMusicDrops(QWidget& window,
                     std::function<void(std::vector<std::filesystem::path>)> onDrop)
{
    auto* filter = new MusicDropFilter(&window, std::move(onDrop));
    window.setAcceptDrops(true);
    window.installEventFilter(filter);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        child->setAcceptDrops(true);
        child->installEventFilter(filter);
    }
}

#include "MusicDropWatch.moc"
