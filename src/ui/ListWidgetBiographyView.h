#pragma once

#include "settings/BiographyList.h"
#include "settings/BiographyLoaders.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QListWidget>
#include <QString>

// The biography list box as the list loader fills it. A box whose template sorts it lists the
// names alphabetically in the user's language (the default locale when the view is made) and
// without regard to case, the same names in different case side by side; the view does the
// sorting, since the box's own order would put every capital letter before every small one.
class ListWidgetBiographyView final : public BiographyListView
{
public:
    explicit ListWidgetBiographyView(QListWidget& list);

    void Clear() override;
    void AddItem(std::string_view name) override;
    void AddItems(const CBiographyList& list) override;

private:
    QCollatorSortKey ListingKey(const QString& name) const;
    bool ListsBefore(const QString& left, const QString& right) const;
    void SortForListing(QStringList& names) const;

    QListWidget& list_;
    bool sorts_;
    QCollator collator_;
};
