#include "dialogs/DialogListBox.h"

#include <algorithm>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionViewItem>

DialogListBox::DialogListBox(bool sorts, QWidget* parent) : QTableView(parent), sorts_(sorts)
{
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Tab leaves the box, as it leaves every other control of a dialog.
    setTabKeyNavigation(false);
    FitRowHeight();
}

QModelIndex DialogListBox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && (cursorAction == MovePageUp || cursorAction == MovePageDown)) {
        const int rowHeight = verticalHeader()->defaultSectionSize();
        const int step = std::max(1, viewport()->height() / rowHeight - 1);
        const int row = cursorAction == MovePageUp
                            ? std::max(0, current.row() - step)
                            : std::min(model()->rowCount(rootIndex()) - 1, current.row() + step);
        return model()->index(row, current.column(), rootIndex());
    }
    if (cursorAction == MoveHome || cursorAction == MoveEnd) {
        modifiers |= Qt::ControlModifier;
    }
    return QTableView::moveCursor(cursorAction, modifiers);
}

void DialogListBox::doItemsLayout()
{
    QTableView::doItemsLayout();
    StartPageWithWholeRow();
}

void DialogListBox::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    StartPageWithWholeRow();
}

void DialogListBox::updateGeometries()
{
    QTableView::updateGeometries();
    StartPageWithWholeRow();
}

void DialogListBox::StartPageWithWholeRow()
{
    const int top = verticalScrollBar()->value();
    const int offset = verticalHeader()->sectionPosition(verticalHeader()->logicalIndex(top));
    if (offset >= 0 && offset != verticalHeader()->offset()) {
        verticalHeader()->setOffset(offset);
        viewport()->update();
    }
}

void DialogListBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        FitRowHeight();
    }
    QTableView::changeEvent(event);
}

// Set while the box is still empty, as it is when the form builds it: a new height for rows that
// are there already resizes them one by one.
void DialogListBox::FitRowHeight()
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("X");
    const int height =
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}
