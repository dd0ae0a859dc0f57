#include "dialogs/DialogListBox.h"

DialogListBox::DialogListBox(bool sorts, QWidget* parent) : QListView(parent), sorts_(sorts)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every item is one line of text in one font; measuring each of a long list costs the form's
    // start more than building all its other controls.
    setUniformItemSizes(true);
}
