#pragma once

#include "settings/BiographyList.h"

#include <QListWidget>

// The biography list box as the list loader fills it.
class ListWidgetBiographyView final : public BiographyListView
{
public:
    explicit ListWidgetBiographyView(QListWidget& list);

    void Clear() override;
    void AddItem(std::string_view name) override;
    void AddItems(const CBiographyList& list) override;

private:
    QListWidget& list_;
};
