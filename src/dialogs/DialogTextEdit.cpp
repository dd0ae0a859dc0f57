/*
 * Handles Enter and Tab ahead of QPlainTextEdit, according to whether Ctrl is held, and passes
 * other keys on to it.
 */
#include "dialogs/DialogTextEdit.h"

#include <QKeyEvent>

DialogTextEdit::DialogTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

void DialogTextEdit::keyPressEvent(QKeyEvent* event)
{
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (control) {
            insertPlainText(QStringLiteral("\n"));
        } else {
            // An ignored key event goes on to the parent widget; the base class would insert a
            // line break instead.
            event->ignore();
        }
        return;
    case Qt::Key_Tab:
        if (control) {
            insertPlainText(QStringLiteral("\t"));
            return;
        }
        break;
    default:
        break;
    }
    QPlainTextEdit::keyPressEvent(event);
}
