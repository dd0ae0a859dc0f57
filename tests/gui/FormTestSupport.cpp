#include "FormTestSupport.h"

#include <fstream>
#include <iterator>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <stdexcept>

std::optional<std::filesystem::path> RecordingPrompts::AskSavePath()
{
    ++saveQuestions;
    return savePath;
}

void RecordingPrompts::ShowMessage(std::string_view text)
{
    messages.emplace_back(text);
    bool visible = false;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        visible = visible || window->isVisible();
    }
    windowVisibleAtMessage.push_back(visible);
}

WorkingFolder::WorkingFolder() : previous_(QDir::currentPath())
{
    if (!folder_.isValid() || !QDir::setCurrent(folder_.path())) {
        throw std::runtime_error("cannot make a temporary working folder");
    }
}

WorkingFolder::~WorkingFolder()
{
    QDir::setCurrent(previous_);
}

void WorkingFolder::AddSettingsFile(const QString& dataFileName) const
{
    const QString source = QStringLiteral(SLEEVESCRIBE_GUI_TEST_DATA "/") + dataFileName;
    if (!QFile::copy(source, folder_.filePath(QStringLiteral("Sleevescribe.ini")))) {
        throw std::runtime_error("cannot copy " + source.toStdString());
    }
}

std::filesystem::path WorkingFolder::Path(const QString& fileName) const
{
    return std::filesystem::path(QFile::encodeName(folder_.filePath(fileName)).toStdString());
}

void TypeText(QWidget& widget, const QString& text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text.at(at);
        if (character == QLatin1Char('\n')) {
            QTest::keyClick(&widget, Qt::Key_Return, Qt::ControlModifier);
        } else if (character.unicode() < 0x100) {
            QTest::keyClick(&widget, character.toLatin1());
        } else {
            const qsizetype length = character.isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, text.mid(at, length),
                                Qt::NoModifier);
            at += length - 1;
        }
    }
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
