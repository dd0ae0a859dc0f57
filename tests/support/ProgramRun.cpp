/*
 * Runs a program through QProcess, feeds it its standard input and collects exit code and output.
 * Failures are recorded in the running test without throwing, and the caller then gets a
 * ProgramRun with exit code -1 and empty output.
 */
#include "support/ProgramRun.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QStringList>

ProgramRun RunProgram(const char* program, const std::vector<std::string>& arguments,
                      const ProgramSetup& setup)
{
    QStringList list;
    for (const std::string& argument : arguments) {
        list << QString::fromStdString(argument);
    }
    QProcess process;
    process.setProcessEnvironment(setup.environment);
    if (!setup.workingDirectory.empty()) {
        process.setWorkingDirectory(QString::fromStdString(setup.workingDirectory.string()));
    }
    if (!setup.outputFile.isEmpty()) {
        process.setStandardOutputFile(setup.outputFile);
    }
    process.start(QString::fromUtf8(program), list);
    ProgramRun run;
    if (!process.waitForStarted()) {
        ADD_FAILURE() << program << " did not start";
        return run;
    }
    process.write(setup.input.data(), static_cast<qint64>(setup.input.size()));
    // Closing the channel gives the program its end of input; one that reads to the end would
    // otherwise wait until the timeout.
    process.closeWriteChannel();
    // A crash counts as a failure just like a timeout, since its exit code would mean nothing.
    if (!process.waitForFinished(static_cast<int>(setup.timeout.count())) ||
        process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        // Waits for the killed process to be gone before the QProcess object is destroyed.
        process.waitForFinished();
        ADD_FAILURE() << program << " did not run to its end";
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}
