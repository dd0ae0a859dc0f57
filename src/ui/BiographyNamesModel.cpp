#include "ui/BiographyNamesModel.h"

#include "ui/Windows1251QString.h"

#include <algorithm>
#include <numeric>

BiographyNamesModel::BiographyNamesModel(bool sorts, QObject* parent)
    : QAbstractListModel(parent), sorts_(sorts)
{}

int BiographyNamesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant BiographyNamesModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    return Windows1251ToQString(NameAt(index.row()));
}

std::string_view BiographyNamesModel::NameAt(int row) const
{
    return entries_[rows_.at(static_cast<std::size_t>(row))];
}

int BiographyNamesModel::RowOf(const QString& name) const
{
    // Every byte decodes to its own character, so a name that survives the round trip is shown
    // exactly by the row holding its bytes.
    const std::string bytes = ToWindows1251(name);
    if (Windows1251ToQString(bytes) != name) {
        return -1;
    }
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [&](std::uint32_t entry) { return entries_[entry] == bytes; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void BiographyNamesModel::Clear()
{
    beginResetModel();
    entries_.clear();
    added_.clear();
    rows_.clear();
    endResetModel();
}

void BiographyNamesModel::AddItem(std::string_view name)
{
    std::size_t row = rows_.size();
    if (sorts_) {
        // Rows are in listing order: the new name goes before the first that lists after it.
        row = static_cast<std::size_t>(
            std::upper_bound(rows_.begin(), rows_.end(), name,
                             [this](std::string_view added, std::uint32_t entry) {
                                 return order_.Before(added, entries_[entry]);
                             }) -
            rows_.begin());
    }
    const int at = static_cast<int>(row);
    beginInsertRows(QModelIndex(), at, at);
    entries_.emplace_back(added_.emplace_back(name));
    rows_.insert(rows_.begin() + at, static_cast<std::uint32_t>(entries_.size() - 1));
    endInsertRows();
}

// One model change for the whole list instead of one per name, and no copy of the names.
void BiographyNamesModel::AddItems(const CBiographyList& list)
{
    beginResetModel();
    entries_.reserve(entries_.size() + list.count());
    for (std::size_t i = 0; i < list.count(); ++i) {
        entries_.push_back(list[i].name);
    }
    if (sorts_) {
        rows_ = order_.Sorted(entries_);
    } else {
        rows_.resize(entries_.size());
        std::iota(rows_.begin(), rows_.end(), std::uint32_t{0});
    }
    endResetModel();
}
