#include "ui/FormCapture.h"

#include "dialogs/DialogTextEdit.h"
#include "release/FieldCapture.h"
#include "release/ReleaseFields.h"
#include "ui/TextBoxLines.h"
#include "ui/Windows1251QString.h"

#include <QLineEdit>

void CaptureLineEdit(const QLineEdit& edit, LineSlot& slot)
{
    CaptureField(slot, ToWindows1251(edit.text()));
}

void CaptureTextBox(const QPlainTextEdit& box, std::span<LineSlot> slots)
{
    CaptureLines(TextBoxLines(box), slots);
}

std::unique_ptr<ReleaseRecord> CaptureScratchRecord(const DialogControls& controls)
{
    auto record = std::make_unique<ReleaseRecord>();
    for (const SingleLineField& field : kSingleLineFields) {
        CaptureLineEdit(controls.Get<QLineEdit>(static_cast<int>(field.control)),
                        (*record).*field.slot);
    }
    for (const MultiLineField& field : kMultiLineFields) {
        CaptureTextBox(controls.Get<DialogTextEdit>(static_cast<int>(field.control)),
                       field.slots(*record));
    }
    return record;
}
