#include "ui/ListWidgetBiographyView.h"

#include "ui/Windows1251QString.h"

#include <algorithm>
#include <QCollator>
#include <QCollatorSortKey>
#include <QStringList>
#include <ranges>
#include <vector>

namespace {

const QCollator& ListingCollator()
{
    static const QCollator collator = [] {
        QCollator caseless;
        caseless.setCaseSensitivity(Qt::CaseInsensitive);
        return caseless;
    }();
    return collator;
}

// Names that differ only in case keep one order between them, whatever the locale.
bool ListsBefore(int collatedOrder, const QString& left, const QString& right)
{
    return collatedOrder != 0 ? collatedOrder < 0 : left < right;
}

// One sort key per name, compared as bytes: a list of thousands sorts in a fraction of the
// time the collator takes to compare the names pair by pair.
void SortForListing(QStringList& names)
{
    struct KeyedName
    {
        QCollatorSortKey key;
        QString name;
    };
    std::vector<KeyedName> keyed;
    keyed.reserve(static_cast<std::size_t>(names.size()));
    for (QString& name : names) {
        // A braced list runs left to right: the key is made before the name moves.
        keyed.push_back({ListingCollator().sortKey(name), std::move(name)});
    }
    std::sort(keyed.begin(), keyed.end(), [](const KeyedName& left, const KeyedName& right) {
        return ListsBefore(left.key.compare(right.key), left.name, right.name);
    });
    names.clear();
    for (KeyedName& entry : keyed) {
        names.append(std::move(entry.name));
    }
}

} // namespace

bool ListsBefore(const QString& left, const QString& right)
{
    return ListsBefore(ListingCollator().compare(left, right), left, right);
}

ListWidgetBiographyView::ListWidgetBiographyView(QListWidget& list)
    : list_(list), sorts_(list.isSortingEnabled())
{
    list_.setSortingEnabled(false);
}

void ListWidgetBiographyView::Clear()
{
    list_.clear();
}

void ListWidgetBiographyView::AddItem(std::string_view name)
{
    const QString text = Windows1251ToQString(name);
    int row = list_.count();
    if (sorts_) {
        // Rows are in listing order: the new name goes before the first that lists after it.
        const auto rows = std::views::iota(0, row);
        const auto textAt = [this](int at) { return list_.item(at)->text(); };
        const auto before = [](const QString& left, const QString& right) {
            return ListsBefore(left, right);
        };
        row = static_cast<int>(std::ranges::upper_bound(rows, text, before, textAt) - rows.begin());
    }
    list_.insertItem(row, text);
}

// One model change for the whole list instead of one per name.
void ListWidgetBiographyView::AddItems(const CBiographyList& list)
{
    QStringList names;
    names.reserve(static_cast<qsizetype>(list.count()));
    for (std::size_t i = 0; i < list.count(); ++i) {
        names.append(Windows1251ToQString(list[i].name));
    }
    if (sorts_) {
        SortForListing(names);
    }
    list_.addItems(names);
}
