#include "ui/TextBoxLines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

TextBoxLines::TextBoxLines(const QPlainTextEdit& box)
{
    const QTextDocument& document = *box.document();
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The box lays out only the paragraphs it has shown; this lays out the rest.
        layout.blockBoundingRect(block);
        const QTextLayout& lines = *block.layout();
        const QString text = block.text();
        if (lines.lineCount() == 0) {
            lines_.push_back(text);
        }
        for (int i = 0; i < lines.lineCount(); ++i) {
            const QTextLine line = lines.lineAt(i);
            QString shown = text.mid(line.textStart(), line.textLength());
            // A pasted line separator ends its line; it is not a character of it.
            shown.remove(QChar::LineSeparator);
            lines_.push_back(shown);
        }
    }
    if (lines_.empty()) {
        lines_.emplace_back();
    }
}

int TextBoxLines::LineCount() const
{
    return static_cast<int>(lines_.size());
}

std::string TextBoxLines::Line(int index, std::size_t maxCount) const
{
    const QString& line = lines_.at(static_cast<std::size_t>(index));
    // A surrogate pair is one character, as it is one byte once encoded.
    qsizetype end = 0;
    for (std::size_t count = 0; count < maxCount && end < line.size(); ++count) {
        const bool pair = line.at(end).isHighSurrogate() && end + 1 < line.size() &&
                          line.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return line.first(end).toStdString();
}
