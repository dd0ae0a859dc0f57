// The start-up references for the release form: a bare application with one empty dialog, or
// with "--label" one holding a single label, shown, painted and closed as soon as its event loop
// has nothing left to do. The label is the least a dialog with text costs: the font system
// started and one font loaded.
#include "QuitWhenIdle.h"

#include <cstring>
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    const bool withLabel = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    const QApplication application(argc, argv);
    QDialog dialog;
    if (withLabel) {
        new QLabel(QStringLiteral("Album Title"), &dialog);
    }
    const QuitWhenIdle quit(dialog);
    return dialog.exec();
}
