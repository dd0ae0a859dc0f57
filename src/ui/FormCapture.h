#pragma once

#include "dialogs/DialogBuilder.h"
#include "release/LineSlot.h"
#include "release/ReleaseRecord.h"

#include <memory>
#include <span>

class QLineEdit;
class QPlainTextEdit;

// Field capture as the release form runs it when an edit loses the focus.
void CaptureLineEdit(const QLineEdit& edit, LineSlot& slot);
void CaptureTextBox(const QPlainTextEdit& box, std::span<LineSlot> slots);

// A record of its own, filled from every field's current text as if each had just lost the focus.
std::unique_ptr<ReleaseRecord> CaptureScratchRecord(const DialogControls& controls);
