#include "preview/PreviewSiteTab.h"

#include "bbcode/BbcodeRenderer.h"
#include "ui/Windows1251QString.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <vector>

namespace {

// Replacing a view's whole text scrolls it back to the top; a refresh while the user reads the
// middle of a long post must leave it where it was.
class KeptScrollPosition
{
public:
    explicit KeptScrollPosition(QAbstractScrollArea& view)
        : bar_(*view.verticalScrollBar()), value_(bar_.value())
    {}
    ~KeptScrollPosition() { bar_.setValue(value_); }
    KeptScrollPosition(const KeptScrollPosition&) = delete;
    KeptScrollPosition& operator=(const KeptScrollPosition&) = delete;

private:
    QScrollBar& bar_;
    int value_;
};

} // namespace

PreviewSiteTab::PreviewSiteTab(const QString& objectPrefix, QWidget* parent)
    : QWidget(parent), pages_(new QStackedWidget(this)), raw_(new QPlainTextEdit(this)),
      rendered_(new QTextBrowser(this)), message_(new QLabel(this)),
      copy_(new QPushButton(QStringLiteral("Copy"), this))
{
    raw_->setObjectName(objectPrefix + QStringLiteral("PostTextEdit"));
    raw_->setReadOnly(true);
    raw_->setLineWrapMode(QPlainTextEdit::NoWrap);
    raw_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    rendered_->setObjectName(objectPrefix + QStringLiteral("RenderedTextBrowser"));
    // A link in the preview is shown, not followed: the browser would load it as its document.
    rendered_->setOpenLinks(false);
    message_->setObjectName(objectPrefix + QStringLiteral("MessageLabel"));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    copy_->setObjectName(objectPrefix + QStringLiteral("CopyPushButton"));
    copy_->setAutoDefault(false);
    connect(copy_, &QPushButton::clicked, this, &PreviewSiteTab::Copy);

    auto* views = new QSplitter(Qt::Horizontal, pages_);
    views->addWidget(raw_);
    views->addWidget(rendered_);
    pages_->addWidget(views);
    pages_->addWidget(message_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
}

void PreviewSiteTab::Show(const ComposedPost& composed)
{
    if (composed.failure) {
        ShowFailure(Windows1251ToQString(composed.failure->message));
    } else {
        ShowPost(composed);
    }
}

void PreviewSiteTab::ShowPost(const ComposedPost& composed)
{
    pages_->setCurrentIndex(0);
    copy_->setEnabled(true);
    // The line breaks follow from the bytes, which the same layout wrote.
    if (composed.bytes == postBytes_) {
        return;
    }
    postBytes_ = composed.bytes;
    // Each Windows-1251 byte is one character of the Qt text, so byte offsets are its offsets.
    const QString post = Windows1251ToQString(postBytes_);
    // Kept apart from the view, which shows a no-break space as a space when asked for its text.
    postText_ = QString(post).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    {
        const KeptScrollPosition kept(*raw_);
        raw_->setPlainText(postText_);
    }
    const KeptScrollPosition kept(*rendered_);
    const std::vector<qsizetype> lineBreaks(composed.lineBreaks.begin(), composed.lineBreaks.end());
    rendered_->setHtml(RenderBbcode(post, lineBreaks));
}

void PreviewSiteTab::ShowFailure(const QString& message)
{
    postBytes_.clear();
    postText_.clear();
    raw_->clear();
    rendered_->clear();
    message_->setText(message);
    pages_->setCurrentIndex(1);
    copy_->setEnabled(false);
}

void PreviewSiteTab::Copy() const
{
    if (!postBytes_.empty()) {
        QApplication::clipboard()->setText(postText_);
    }
}
