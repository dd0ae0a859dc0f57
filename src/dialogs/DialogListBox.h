#pragma once

#include <QTableView>

// A Windows list box: one column of one-line names, one selected at a time. Its owner gives it the
// model of what it lists; a box whose template sorts it holds that wish here, for the model to
// list its names in order.
//
// A table of one stretched column without headers or grid: its rows are all one height, kept by
// the hidden row header, so a long list costs no layout of its rows. A list view would place
// every row even when told that they are all one size.
class DialogListBox final : public QTableView
{
    Q_OBJECT

public:
    explicit DialogListBox(bool sorts, QWidget* parent = nullptr);

    bool sorts() const { return sorts_; }

    void doItemsLayout() override;

protected:
    // Home and End go to the first and the last name, and a page key by one row less than the
    // box shows whole, as in a list box.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    // The last page starts with a whole row, as every other page does; the table would end it
    // with one instead.
    void StartPageWithWholeRow();
    // The height a row of one line of text takes in the box's font and style, as a list view
    // gives it.
    void FitRowHeight();

    bool sorts_;
};
