#pragma once

#include <QDialog>
#include <QEvent>
#include <QTimer>

// Closes the dialog through its cancel command once it has been painted and its event loop has
// nothing left to do: the end of start-up as a user sees it.
class QuitWhenIdle final : public QObject
{
    Q_OBJECT

public:
    explicit QuitWhenIdle(QDialog& dialog) : dialog_(dialog) { dialog_.installEventFilter(this); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, &dialog_, &QDialog::reject);
        }
        return false;
    }

private:
    QDialog& dialog_;
    bool painted_ = false;
};
