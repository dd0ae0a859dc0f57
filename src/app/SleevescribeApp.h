#pragma once

#include <QApplication>

// The application object: it runs the release form, and the program ends when the form closes.
class CSleevescribeApp final : public QApplication
{
    Q_OBJECT

public:
    // The command line is not read, beyond the options Qt itself takes (such as -platform).
    CSleevescribeApp(int& argc, char** argv);

    // Runs the release form modally until the user closes it. Always false: the program ends.
    bool InitInstance();
};
