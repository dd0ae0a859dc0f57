#include "ui/PasteCutWatch.h"

#include <algorithm>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

PasteCutWatch::PasteCutWatch(QLineEdit& edit, std::function<void()> onCut)
    : QObject(&edit), edit_(edit), onCut_(std::move(onCut))
{
    edit.installEventFilter(this);
    connect(&edit, &QLineEdit::inputRejected, this, &PasteCutWatch::OnInputRejected);
}

std::size_t PasteCutWatch::CharactersCut() const
{
    return edit_.text() == textAfterCut_ ? cut_ : 0;
}

// The edit rejects input only while it handles the event that brings it, so the event tells
// whether the text is a paste; any other input ends the paste.
bool PasteCutWatch::eventFilter(QObject* watched, QEvent* event)
{
    QClipboard& clipboard = *QGuiApplication::clipboard();
    switch (event->type()) {
    case QEvent::KeyPress:
        pasting_ = false;
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            StartPaste(clipboard.text(QClipboard::Clipboard));
        }
        break;
    case QEvent::ContextMenu:
        // Of the menu's commands only "Paste" inserts text.
        StartPaste(clipboard.text(QClipboard::Clipboard));
        break;
    case QEvent::MouseButtonRelease:
        pasting_ = false;
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            clipboard.supportsSelection()) {
            StartPaste(clipboard.text(QClipboard::Selection));
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
        pasting_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PasteCutWatch::StartPaste(const QString& text)
{
    pasting_ = true;
    pasted_ = text;
    lengthBefore_ = edit_.text().size() - edit_.selectedText().size();
}

// The edit keeps as much of the pasted text as its limit leaves room for and drops the rest.
void PasteCutWatch::OnInputRejected()
{
    if (!pasting_) {
        return;
    }
    pasting_ = false;
    const qsizetype room = std::max<qsizetype>(edit_.maxLength() - lengthBefore_, 0);
    const QString dropped = pasted_.mid(room);
    if (dropped.isEmpty()) {
        return;
    }
    cut_ = static_cast<std::size_t>(dropped.toUcs4().size());
    textAfterCut_ = edit_.text();
    onCut_();
}
