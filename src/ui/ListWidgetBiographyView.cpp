#include "ui/ListWidgetBiographyView.h"

#include "ui/Windows1251QString.h"

#include <algorithm>
#include <QStringList>
#include <vector>

namespace {

// Names that differ only in case keep one order between them, whatever the locale.
bool ListsBefore(int collatedOrder, const QString& left, const QString& right)
{
    return collatedOrder != 0 ? collatedOrder < 0 : left < right;
}

} // namespace

ListWidgetBiographyView::ListWidgetBiographyView(QListWidget& list)
    : list_(list), sorts_(list.isSortingEnabled())
{
    list_.setSortingEnabled(false);
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

void ListWidgetBiographyView::Clear()
{
    list_.clear();
}

// The key of the name folded to one case: in the C and POSIX locales a key ignores the
// collator's case setting, so the folding is what sorts without regard to case in every locale,
// and the bulk load and a single insert compare the same keys.
QCollatorSortKey ListWidgetBiographyView::ListingKey(const QString& name) const
{
    return collator_.sortKey(name.toCaseFolded());
}

bool ListWidgetBiographyView::ListsBefore(const QString& left, const QString& right) const
{
    return ::ListsBefore(ListingKey(left).compare(ListingKey(right)), left, right);
}

void ListWidgetBiographyView::AddItem(std::string_view name)
{
    const QString text = Windows1251ToQString(name);
    int row = list_.count();
    if (sorts_) {
        // Rows are in listing order: the new name goes before the first that lists after it.
        int first = 0;
        while (first < row) {
            const int middle = first + (row - first) / 2;
            if (ListsBefore(text, list_.item(middle)->text())) {
                row = middle;
            } else {
                first = middle + 1;
            }
        }
    }
    list_.insertItem(row, text);
}

// One sort key per name, compared as bytes: a list of thousands sorts in a fraction of the
// time the collator takes to compare the names pair by pair.
void ListWidgetBiographyView::SortForListing(QStringList& names) const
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
        keyed.push_back({ListingKey(name), std::move(name)});
    }
    std::sort(keyed.begin(), keyed.end(), [](const KeyedName& left, const KeyedName& right) {
        return ::ListsBefore(left.key.compare(right.key), left.name, right.name);
    });
    names.clear();
    for (KeyedName& entry : keyed) {
        names.append(std::move(entry.name));
    }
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
