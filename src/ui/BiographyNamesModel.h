#pragma once

#include "settings/BiographyList.h"
#include "settings/BiographyLoaders.h"
#include "ui/BiographyListingOrder.h"

#include <cstddef>
#include <QAbstractListModel>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

// The names of the biography list box as the list loader fills it, kept as the Windows-1251 bytes
// of one block: a name becomes text only when its row is shown. A box that sorts lists them in
// listing order, worked out once for a whole load; the box's own sorting would put every capital
// letter before every small one.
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
    struct Span
    {
        std::size_t offset;
        std::size_t size;
    };

    std::string_view NameOf(std::size_t entry) const;
    void Store(std::string_view name);

    bool sorts_;
    BiographyListingOrder order_;
    std::string bytes_;
    std::vector<Span> entries_;
    // The entry each row shows.
    std::vector<std::size_t> rows_;
};
