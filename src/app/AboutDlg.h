#pragma once

#include <QDialog>

// The About box, made from dialog template 100: the icon, the version and the program's purpose.
// OK, Enter, Escape and the close box each close it.
class CAboutDlg final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 100;

    explicit CAboutDlg(QWidget* parent = nullptr);
};
