/*
 * Clears a record by walking the field tables, so a slot absent from them would keep its text, and
 * counts the used slots of a box.
 */
#include "release/ReleaseRecord.h"

#include "release/ReleaseFields.h"

void ReleaseRecord::Clear()
{
    for (const SingleLineField& field : kSingleLineFields) {
        (this->*field.slot).Clear();
    }
    for (const MultiLineField& field : kMultiLineFields) {
        for (LineSlot& slot : field.slots(*this)) {
            slot.Clear();
        }
    }
}

int UsedSlotCount(std::span<const LineSlot> slots)
{
    const auto isBlank = [](const LineSlot& slot) {
        return slot.Text().find_first_not_of(' ') == std::string_view::npos;
    };
    // Scanning from the end keeps inner blanks: "a", "", "b", "" gives 3.
    std::size_t used = slots.size();
    while (used > 0 && isBlank(slots[used - 1])) {
        --used;
    }
    return static_cast<int>(used);
}
