#pragma once

#include <QPointer>

// A dialog made for one modal run and dropped after it. Its owner window deletes it with itself,
// which can happen while it runs; the guarded pointer then turns null, so the dialog is deleted
// here only if it still exists, and never twice.
template <typename Dialog> class ModalDialog final
{
public:
    explicit ModalDialog(Dialog* dialog) : dialog_(dialog) {}
    ~ModalDialog() { delete dialog_.data(); }
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;
    ModalDialog(ModalDialog&&) = delete;
    ModalDialog& operator=(ModalDialog&&) = delete;

    // Null once the owner has deleted the dialog.
    Dialog* get() const { return dialog_.data(); }
    Dialog* operator->() const { return dialog_.data(); }

private:
    QPointer<Dialog> dialog_;
};
