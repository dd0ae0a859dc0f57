#pragma once

#include "release/LineSlot.h"

#include <span>

class QLineEdit;
class QPlainTextEdit;

// Field capture as the release form runs it when an edit loses the focus.
void CaptureLineEdit(const QLineEdit& edit, LineSlot& slot);
void CaptureTextBox(const QPlainTextEdit& box, std::span<LineSlot> slots);
