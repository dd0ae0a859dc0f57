/*
 * Builds a dialog template from the compiled tables. LoadDialogTemplate finds the entry by its id,
 * copies the dialog's own fields and converts its controls through ToControl, in table order. The
 * texts are copied on the way, so the template owns its strings and can be changed without
 * touching the tables.
 */
#include "dialogs/BuiltInTemplates.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

QString ToQString(std::u16string_view text)
{
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

ControlTemplate ToControl(const CompiledControl& compiled)
{
    ControlTemplate control;
    control.kind = compiled.kind;
    control.id = compiled.id;
    control.name = ToQString(compiled.name);
    control.text = ToQString(compiled.text);
    control.x = compiled.x;
    control.y = compiled.y;
    control.width = compiled.width;
    control.height = compiled.height;
    control.styles = compiled.styles;
    return control;
}

} // namespace

DialogTemplate LoadDialogTemplate(int id)
{
    const auto found =
        std::find_if(kCompiledDialogs.begin(), kCompiledDialogs.end(),
                     [id](const CompiledDialog& compiled) { return compiled.id == id; });
    // Tested before `found` is read; an unknown id ends in an exception that names it, not in an
    // empty template.
    if (found == kCompiledDialogs.end()) {
        throw std::runtime_error("no dialog template " + std::to_string(id));
    }
    DialogTemplate dialog;
    dialog.id = found->id;
    dialog.caption = ToQString(found->caption);
    dialog.fontFamily = ToQString(found->fontFamily);
    dialog.fontPointSize = found->fontPointSize;
    dialog.width = found->width;
    dialog.height = found->height;
    dialog.styles = found->styles;
    dialog.controls.reserve(found->controls.size());
    std::transform(found->controls.begin(), found->controls.end(),
                   std::back_inserter(dialog.controls), ToControl);
    return dialog;
}
