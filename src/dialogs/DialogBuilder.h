#pragma once

#include "dialogs/DialogTemplate.h"

#include <map>
#include <QDialog>
#include <QWidget>
#include <stdexcept>
#include <string>

// The widgets a template made, by control identifier. The dialog owns them.
class DialogControls
{
public:
    void Add(int id, QWidget& widget);

    // Null when the template has no control of that identifier.
    QWidget* Find(int id) const;

    // Throws std::logic_error when the template has no such control of that class: the code and
    // its compiled-in template disagree.
    template <typename Widget> Widget& Get(int id) const
    {
        auto* widget = qobject_cast<Widget*>(Find(id));
        if (widget == nullptr) {
            throw std::logic_error("dialog has no control " + std::to_string(id) + " of class " +
                                   Widget::staticMetaObject.className());
        }
        return *widget;
    }

    // The control that a Windows dialog focuses first: the first tab stop in template order.
    QWidget* firstTabStop = nullptr;

private:
    std::map<int, QWidget*> widgets_;
};

// Makes `dialog` what the template describes: caption, font, fixed size, frame and one widget per
// control in template order, which Qt's focus chain then follows as the Tab order. Radio buttons
// are left to the dialog's code, and no button becomes the default command: the template's
// default-button style only changes how Windows draws a button, while Qt's default button is the
// one that Enter presses.
DialogControls BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate);

// Makes button `id` the command that Enter starts outside push buttons. A hidden button starts
// nothing, so that Enter in a field does nothing.
void SetDefaultCommand(const DialogControls& controls, int id);
