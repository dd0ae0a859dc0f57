#pragma once

#include "settings/BiographyList.h"
#include "settings/BiographyLoaders.h"

#include <QListWidget>
#include <QString>

// Whether `left` is listed before `right` in the biography list box: alphabetically in the
// user's language and without regard to case, the same names in different case side by side.
bool ListsBefore(const QString& left, const QString& right);

// The biography list box as the list loader fills it. A box whose template sorts it lists the
// names by ListsBefore; the view does the sorting, since the box's own order would put every
// capital letter before every small one.
class ListWidgetBiographyView final : public BiographyListView
{
public:
    explicit ListWidgetBiographyView(QListWidget& list);

    void Clear() override;
    void AddItem(std::string_view name) override;
    void AddItems(const CBiographyList& list) override;

private:
    QListWidget& list_;
    bool sorts_;
};
