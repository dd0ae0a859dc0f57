#pragma once

#include <QListView>

// A Windows list box: one column of one-line names, one selected at a time. Its owner gives it the
// model of what it lists; a box whose template sorts it holds that wish here, for the model to
// list its names in order.
class DialogListBox final : public QListView
{
    Q_OBJECT

public:
    explicit DialogListBox(bool sorts, QWidget* parent = nullptr);

    bool sorts() const { return sorts_; }

private:
    bool sorts_;
};
