#include "ui/ListWidgetBiographyView.h"

#include "ui/CoreText.h"

ListWidgetBiographyView::ListWidgetBiographyView(QListWidget& list) : list_(list) {}

void ListWidgetBiographyView::Clear()
{
    list_.clear();
}

void ListWidgetBiographyView::AddItem(std::string_view name)
{
    list_.addItem(FromCoreText(name));
}

void ListWidgetBiographyView::AddItems(const CBiographyList& list)
{
    // A sorting list box places each item as it comes, a model change each; one sort of them all
    // costs far less, and orders them by the same comparison.
    const bool sorting = list_.isSortingEnabled();
    list_.setSortingEnabled(false);
    BiographyListView::AddItems(list);
    list_.setSortingEnabled(sorting);
    if (sorting) {
        list_.sortItems(Qt::AscendingOrder);
    }
}
