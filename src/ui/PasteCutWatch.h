#pragma once

#include <cstddef>
#include <functional>
#include <QObject>
#include <QString>

class QEvent;
class QLineEdit;

// Counts what the input limit of a line edit cuts from a text pasted into it, which the edit
// itself drops without a word. A paste is Ctrl+V (or the platform's paste key), "Paste" on the
// edit's context menu, or a middle click where the system has a selection to paste.
class PasteCutWatch final : public QObject
{
    Q_OBJECT

public:
    // Owned by `edit`. `onCut` runs after each paste that the limit cut.
    PasteCutWatch(QLineEdit& edit, std::function<void()> onCut);

    // Characters cut from the last paste while the edit holds what that paste left; 0 otherwise.
    std::size_t CharactersCut() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartPaste(const QString& text);
    void OnInputRejected();

    QLineEdit& edit_;
    std::function<void()> onCut_;
    bool pasting_ = false;
    QString pasted_;
    qsizetype lengthBefore_ = 0; // the edit's length once the paste has replaced the selection
    std::size_t cut_ = 0;
    QString textAfterCut_;
};
