#include "ui/FormScrollArea.h"

#include <algorithm>
#include <QApplication>
#include <QDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <vector>

namespace {

std::vector<QWidget*> FocusChain(QWidget& window)
{
    std::vector<QWidget*> chain;
    for (QWidget* widget = window.nextInFocusChain(); widget != &window && widget != nullptr;
         widget = widget->nextInFocusChain()) {
        chain.push_back(widget);
    }
    return chain;
}

// The page keeps its controls' places; only the window around it shrinks.
QWidget& MoveControlsOnto(QDialog& form)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("formPageWidget"));
    page->setFixedSize(form.size());
    // With the form's font from the start, no control sees its font change on the way and lays
    // itself out again (a long list does so row by row).
    page->setFont(form.font());
    // children() lists the widgets in their stacking order, which moving them one by one keeps.
    for (QObject* child : form.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow()) {
            continue;
        }
        const bool hidden = widget->isHidden();
        const QRect geometry = widget->geometry();
        widget->setParent(page);
        widget->setGeometry(geometry);
        widget->setVisible(!hidden);
    }
    return *page;
}

QScrollArea& MakeScrollArea(QDialog& form)
{
    const std::vector<QWidget*> tabOrder = FocusChain(form);
    // A widget loses the focus when it moves.
    QWidget* focus = form.focusWidget();
    QWidget& page = MoveControlsOnto(form);
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }

    auto* scrollArea = new QScrollArea(&form);
    scrollArea->setObjectName(QStringLiteral("formScrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidget(&page);
    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);

    // Tab already brings the focused control into sight; a focus moved by the program (to the
    // field a Save found empty) or by a click must too.
    QObject::connect(qApp, &QApplication::focusChanged, scrollArea,
                     [scrollArea, &page](QWidget* /*old*/, QWidget* now) {
                         if (now != nullptr && page.isAncestorOf(now)) {
                             scrollArea->ensureWidgetVisible(now);
                         }
                     });
    if (focus != nullptr) {
        focus->setFocus(Qt::OtherFocusReason);
    }
    return *scrollArea;
}

} // namespace

bool FitIntoScrollArea(QDialog& form, const QSize& room)
{
    auto* scrollArea =
        form.findChild<QScrollArea*>(QStringLiteral("formScrollArea"), Qt::FindDirectChildrenOnly);
    const QSize content = scrollArea != nullptr ? scrollArea->widget()->size() : form.size();
    if (content.width() <= room.width() && content.height() <= room.height()) {
        return false;
    }
    if (scrollArea == nullptr) {
        scrollArea = &MakeScrollArea(form);
    }
    // A scroll bar along one side takes room from the other.
    const int bar = form.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollArea);
    const bool scrollsDown = content.height() > room.height();
    const bool scrollsAcross = content.width() + (scrollsDown ? bar : 0) > room.width();
    form.setFixedSize(std::min(content.width() + (scrollsDown ? bar : 0), room.width()),
                      std::min(content.height() + (scrollsAcross ? bar : 0), room.height()));
    return true;
}
