#pragma once

#include "dialogs/DialogTemplate.h"

#include <span>
#include <string_view>

// The templates of res/dialogs as the build compiles them (sleevescribe-dialog-templates), in
// literal types only: a template that does not read fails the build, and a dialog reads no JSON
// when it opens.
struct CompiledControl
{
    ControlKind kind;
    int id;
    std::u16string_view name;
    std::u16string_view text;
    int x;
    int y;
    int width;
    int height;
    StyleSet<ControlStyle> styles;
};

struct CompiledDialog
{
    int id;
    std::u16string_view caption;
    std::u16string_view fontFamily;
    int fontPointSize;
    int width;
    int height;
    StyleSet<WindowStyle> styles;
    std::span<const CompiledControl> controls;
};

// Every compiled template, in the order the build names their files.
extern const std::span<const CompiledDialog> kCompiledDialogs;

// The built-in template with this number. Throws std::runtime_error when there is none.
DialogTemplate LoadDialogTemplate(int id);
