#pragma once

#include <chrono>
#include <filesystem>
#include <QProcessEnvironment>
#include <QString>
#include <string>
#include <vector>

// What a run of one of the built programs gave back.
struct ProgramRun
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

struct ProgramSetup
{
    std::filesystem::path workingDirectory; // empty: the test's own
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::string input;  // standard input, closed after it
    QString outputFile; // standard output goes there instead of into ProgramRun::out
    std::chrono::milliseconds timeout{60000};
};

// Runs `program` to its end; one that does not start or end in time is killed and fails the test.
ProgramRun RunProgram(const char* program, const std::vector<std::string>& arguments,
                      const ProgramSetup& setup = {});
