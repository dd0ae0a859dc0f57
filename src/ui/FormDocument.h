#pragma once

#include "dialogs/DialogBuilder.h"
#include "format/ReleaseDocument.h"

// The release form's controls as a release document, every value set: each field's text as it
// stands, each box as its lines split only where a line break was typed, the options and the
// link text.
ReleaseDocument ReadFormDocument(const DialogControls& controls);

// Puts each value the document sets into its control as the user would have: texts replaced
// (an edit's limit still holds), options clicked until they show the value. Values not set stay
// as they are. The form captures nothing here; its caller does.
void EnterFormDocument(const DialogControls& controls, const ReleaseDocument& document);
