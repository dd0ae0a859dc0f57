#include "ui/ListWidgetBiographyView.h"

#include "ui/CoreText.h"

#include <QCollator>

namespace {

class BiographyListItem final : public QListWidgetItem
{
public:
    BiographyListItem(const QString& name, QListWidget& list) : QListWidgetItem(name, &list) {}

    bool operator<(const QListWidgetItem& other) const override
    {
        return ListsBefore(text(), other.text());
    }
};

} // namespace

bool ListsBefore(const QString& left, const QString& right)
{
    static const QCollator collator = [] {
        QCollator caseless;
        caseless.setCaseSensitivity(Qt::CaseInsensitive);
        return caseless;
    }();
    const int order = collator.compare(left, right);
    // Names that differ only in case keep one order between them, whatever the locale.
    return order != 0 ? order < 0 : left < right;
}

ListWidgetBiographyView::ListWidgetBiographyView(QListWidget& list) : list_(list) {}

void ListWidgetBiographyView::Clear()
{
    list_.clear();
}

void ListWidgetBiographyView::AddItem(std::string_view name)
{
    // The box owns the item from here; a sorting box puts it at its place.
    new BiographyListItem(FromCoreText(name), list_);
}
