/*
 * Hands an edit's text as UTF-8, or a box's displayed lines, to the common capture functions.
 */
#include "ui/FormCapture.h"

#include "release/CaptureReport.h"
#include "ui/TextBoxLines.h"

#include <QLineEdit>

void CaptureLineEdit(const QLineEdit& edit, LineSlot& slot)
{
    CaptureSingleLine(edit.text().toStdString(), slot);
}

void CaptureTextBox(const QPlainTextEdit& box, std::span<LineSlot> slots)
{
    CaptureBox(TextBoxLines(box), slots);
}
