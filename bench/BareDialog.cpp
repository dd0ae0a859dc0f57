// The start-up reference for the release form: a bare application with one empty dialog, shown,
// painted and closed as soon as its event loop has nothing left to do.
#include "QuitWhenIdle.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    QDialog dialog;
    const QuitWhenIdle quit(dialog);
    return dialog.exec();
}
