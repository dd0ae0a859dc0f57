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
    return NameOf(rows_.at(static_cast<std::size_t>(row)));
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
                                    [&](std::uint32_t entry) { return NameOf(entry) == bytes; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void BiographyNamesModel::Clear()
{
    beginResetModel();
    list_ = nullptr;
    listed_ = 0;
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
                                 return order_.Before(added, NameOf(entry));
                             }) -
            rows_.begin());
    }
    const int at = static_cast<int>(row);
    beginInsertRows(QModelIndex(), at, at);
    added_.emplace_back(name);
    rows_.insert(rows_.begin() + at, static_cast<std::uint32_t>(Entries() - 1));
    endInsertRows();
}

class BiographyNamesModel::EntryNames final : public BiographyListingOrder::Names
{
public:
    explicit EntryNames(const BiographyNamesModel& model) : model_(model) {}

    std::size_t size() const override { return model_.Entries(); }
    std::string_view operator[](std::size_t position) const override
    {
        return model_.NameOf(position);
    }

private:
    const BiographyNamesModel& model_;
};

// One model change for the whole list instead of one per name, and no copy of the names.
void BiographyNamesModel::AddItems(const CBiographyList& list)
{
    beginResetModel();
    if (Entries() == 0) {
        list_ = &list;
        listed_ = list.count();
    } else {
        for (std::size_t i = 0; i < list.count(); ++i) {
            added_.emplace_back(list[i].name);
        }
    }
    if (sorts_) {
        rows_ = order_.Sorted(EntryNames(*this));
    } else {
        rows_.resize(Entries());
        std::iota(rows_.begin(), rows_.end(), std::uint32_t{0});
    }
    endResetModel();
}
