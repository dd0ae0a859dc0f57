#pragma once

#include "post/ExportCommand.h"

#include <QWidget>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTextBrowser;

// One site's page of the Preview window: the post as raw text beside its rendered view, with
// "Copy"; or, when no post can be made, the message a Save would show.
class PreviewSiteTab final : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewSiteTab(const QString& objectPrefix, QWidget* parent = nullptr);

    void Show(const ComposedPost& composed);

    // The post file's bytes as a Save would write them; empty while a message is shown.
    const std::string& postBytes() const { return postBytes_; }
    // The post as the raw view shows it and "Copy" copies it: Qt text, one '\n' per line end.
    const QString& postText() const { return postText_; }

private:
    void ShowPost(const ComposedPost& composed);
    void ShowFailure(const QString& message);
    void Copy() const;

    std::string postBytes_;
    QString postText_;
    QStackedWidget* pages_;
    QPlainTextEdit* raw_;
    QTextBrowser* rendered_;
    QLabel* message_;
    QPushButton* copy_;
};
