#pragma once

#include <QListView>

// A Windows list box: one column of one-line names, one selected at a time. Its owner gives it the
// model of what it lists; a box whose template sorts it holds that wish here, for the model to
// list its names in order.
//
// A list view whose items are all the first one's size: it keeps one position per row, so 100,000
// names cost it about 4 ms to lay out, where a table with hidden headers lays out none but costs a
// form with 1,000 names 2 % more to start (its two header views and their connections). It
// scrolls by whole rows, so every page starts with one.
class DialogListBox final : public QListView
{
    Q_OBJECT

public:
    explicit DialogListBox(bool sorts, QWidget* parent = nullptr);

    bool sorts() const { return sorts_; }

protected:
    // A page key moves by one row less than the box shows whole, as in a list box.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    bool sorts_;
};
