/*
 * Sets a list view up as a single-selection box that cannot be edited in place, and works out the
 * page keys' target row itself, leaving all other cursor moves to QListView.
 */
#include "dialogs/DialogListBox.h"

#include <algorithm>

DialogListBox::DialogListBox(bool sorts, QWidget* parent) : QListView(parent), sorts_(sorts)
{
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Tab leaves the box, as it leaves every other control of a dialog.
    setTabKeyNavigation(false);
}

QModelIndex DialogListBox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && (cursorAction == MovePageUp || cursorAction == MovePageDown)) {
        // At least 1, since the next line divides by it.
        const int rowHeight = std::max(1, visualRect(current).height());
        // A 200-pixel viewport with 20-pixel rows gives a step of 9; a box under three rows high
        // still moves by one.
        const int step = std::max(1, viewport()->height() / rowHeight - 1);
        const int row = cursorAction == MovePageUp
                            ? std::max(0, current.row() - step)
                            : std::min(model()->rowCount(rootIndex()) - 1, current.row() + step);
        return model()->index(row, current.column(), rootIndex());
    }
    return QListView::moveCursor(cursorAction, modifiers);
}
