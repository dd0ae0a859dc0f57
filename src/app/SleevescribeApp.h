#pragma once

#include <filesystem>
#include <QApplication>

// The application object: it runs the release form, and the program ends when the form closes.
class CSleevescribeApp final : public QApplication
{
    Q_OBJECT

public:
    // Qt reads its options from `argv`; main hands it only the program's name. The form reads its
    // settings file from `programDirectory`, or from the working folder when that is empty.
    CSleevescribeApp(int& argc, char** argv, std::filesystem::path programDirectory = {});

    // Runs the release form modally until the user closes it. Always false: the program ends.
    bool InitInstance();

private:
    std::filesystem::path programDirectory_;
};
