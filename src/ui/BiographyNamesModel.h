#pragma once

#include "settings/BiographyList.h"
#include "settings/BiographyLoaders.h"
#include "ui/BiographyListingOrder.h"

#include <cstdint>
#include <deque>
#include <QAbstractListModel>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

// The names of the biography list box as the list loader fills it, shown from the Windows-1251
// bytes of the list itself: a name becomes text only when its row is shown. A box that sorts lists
// them in listing order, worked out once for a whole load; the box's own sorting would put every
// capital letter before every small one.
class BiographyNamesModel final : public QAbstractListModel, public BiographyListView
{
    Q_OBJECT

public:
    explicit BiographyNamesModel(bool sorts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void Clear() override;
    void AddItem(std::string_view name) override;
    void AddItems(const CBiographyList& list) override;

    // `row` below rowCount().
    std::string_view NameAt(int row) const;
    // The first row that shows exactly `name`, or -1.
    int RowOf(const QString& name) const;

private:
    // The entries' names, as the listing order reads them.
    class EntryNames;

    std::size_t Entries() const { return listed_ + added_.size(); }
    std::string_view NameOf(std::size_t entry) const
    {
        return entry < listed_ ? (*list_)[entry].name : std::string_view(added_[entry - listed_]);
    }

    bool sorts_;
    BiographyListingOrder order_;
    // The entries: the records of the list given to AddItems in an empty box, which stays as it
    // is until the next Clear, then copies of the names added after it, in the order given.
    const CBiographyList* list_ = nullptr;
    std::size_t listed_ = 0;
    std::deque<std::string> added_; // never moves a name it holds
    // The entry each row shows.
    std::vector<std::uint32_t> rows_;
};
