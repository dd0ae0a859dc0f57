#pragma once

#include <QPlainTextEdit>

// A multi-line edit that takes keys as a Windows dialog's edit box without the want-return style:
// Enter goes to the dialog's default command, Ctrl+Enter breaks the line, Tab moves the focus on
// and Ctrl+Tab types a tab. Pasted line breaks stay.
class DialogTextEdit final : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit DialogTextEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
