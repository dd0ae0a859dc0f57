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
