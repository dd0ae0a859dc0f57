#include "bbcode/BbcodeRenderer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <QLatin1StringView>
#include <vector>

namespace {

enum class TagKind
{
    Inline,
    Link,
    Image,
    Code,
    Align,
    Size,
    Color,
    Font,
    Frame,
    List,
    ListItem
};
enum class Argument
{
    None,
    Optional,
    Required
};

struct TagRule
{
    QLatin1StringView name;
    TagKind kind;
    Argument argument;
    QLatin1StringView open = {}; // the markup of an inline tag
    QLatin1StringView close = {};
    QLatin1StringView heading = {};      // the first line of a frame
    QLatin1StringView namedHeading = {}; // the same with the tag's argument for %1
};

using namespace Qt::StringLiterals;

const std::array<TagRule, 18> kTagRules = {{
    {.name = "b"_L1,
     .kind = TagKind::Inline,
     .argument = Argument::None,
     .open = "<b>"_L1,
     .close = "</b>"_L1},
    {.name = "i"_L1,
     .kind = TagKind::Inline,
     .argument = Argument::None,
     .open = "<i>"_L1,
     .close = "</i>"_L1},
    {.name = "u"_L1,
     .kind = TagKind::Inline,
     .argument = Argument::None,
     .open = "<u>"_L1,
     .close = "</u>"_L1},
    {.name = "s"_L1,
     .kind = TagKind::Inline,
     .argument = Argument::None,
     .open = "<s>"_L1,
     .close = "</s>"_L1},
    {.name = "url"_L1, .kind = TagKind::Link, .argument = Argument::Optional},
    {.name = "img"_L1, .kind = TagKind::Image, .argument = Argument::None},
    {.name = "code"_L1, .kind = TagKind::Code, .argument = Argument::None},
    {.name = "center"_L1, .kind = TagKind::Align, .argument = Argument::None},
    {.name = "c"_L1, .kind = TagKind::Align, .argument = Argument::None},
    {.name = "align"_L1, .kind = TagKind::Align, .argument = Argument::Required},
    {.name = "size"_L1, .kind = TagKind::Size, .argument = Argument::Required},
    {.name = "color"_L1, .kind = TagKind::Color, .argument = Argument::Required},
    {.name = "font"_L1, .kind = TagKind::Font, .argument = Argument::Required},
    {.name = "quote"_L1,
     .kind = TagKind::Frame,
     .argument = Argument::Optional,
     .heading = "Quote"_L1,
     .namedHeading = "%1 wrote:"_L1},
    {.name = "hide"_L1,
     .kind = TagKind::Frame,
     .argument = Argument::Optional,
     .heading = "Hidden"_L1,
     .namedHeading = "Hidden (%1)"_L1},
    {.name = "spoiler"_L1,
     .kind = TagKind::Frame,
     .argument = Argument::Optional,
     .heading = "Spoiler"_L1,
     .namedHeading = "%1"_L1},
    {.name = "list"_L1, .kind = TagKind::List, .argument = Argument::Optional},
    // An item has no closing tag: it ends where the next item or the list does.
    {.name = "*"_L1, .kind = TagKind::ListItem, .argument = Argument::None},
}};

// [align=...] as the sites take it; [center] and [c] are [align=center].
constexpr QLatin1StringView kCentered = "center"_L1;
constexpr QLatin1StringView kRight = "right"_L1;
constexpr std::array<QLatin1StringView, 4> kAlignments = {"left"_L1, kCentered, kRight,
                                                          "justify"_L1};

// [list] is bulleted; [list=1], [list=a], [list=A], [list=i] and [list=I] are numbered so, as
// HTML's <ol type> numbers.
constexpr std::array<QLatin1StringView, 5> kListNumberings = {"1"_L1, "a"_L1, "A"_L1, "i"_L1,
                                                              "I"_L1};

// Deeper tags are shown as typed: a post of nothing but nested frames must not make the view
// lay out thousands of tables inside each other.
constexpr int kMaxNesting = 24;

// [size=1] to [size=7] are HTML font sizes, as the sites' editors offer them; 8 to 72 are points.
constexpr int kLargestFontNumber = 7;
constexpr int kLargestPoints = 72;
constexpr qsizetype kLongestColorName = 20;
constexpr qsizetype kLongestFontName = 40;

struct Tag
{
    qsizetype begin = 0;
    qsizetype end = 0; // just after the ']'
    const TagRule* rule = nullptr;
    bool closing = false;
    QString argument;
    qsizetype partner = -1; // index of the matching tag; -1 while it is plain text
};

// ASCII only: QChar::isDigit() also takes the digits of other scripts, which no site reads.
bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

std::optional<int> SizeOf(const QString& argument)
{
    bool ok = false;
    const int size = argument.toInt(&ok);
    const bool fits = size >= 1 && size <= kLargestPoints;
    return ok && fits && IsAsciiDigit(argument.front()) ? std::optional<int>(size) : std::nullopt;
}

bool IsColor(const QString& argument)
{
    static const auto isHex = [](QChar c) {
        return IsAsciiDigit(c) || (c.toLower() >= u'a' && c.toLower() <= u'f');
    };
    if (argument.startsWith(u'#')) {
        const QStringView digits = QStringView(argument).mid(1);
        return (digits.size() == 3 || digits.size() == 6) &&
               std::all_of(digits.begin(), digits.end(), isHex);
    }
    return argument.size() <= kLongestColorName &&
           std::all_of(argument.begin(), argument.end(),
                       [](QChar c) { return c.isLetter() && c.unicode() < 0x80; });
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A family name as the sites' font menus offer them ("Courier New", "Arial-Black"): nothing that
// could end the attribute it is written into.
bool IsFontName(const QString& argument)
{
    const auto fits = [](QChar c) {
        return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u' ' || c == u'-';
    };
    return argument.size() <= kLongestFontName &&
           (IsAsciiLetter(argument.front()) || IsAsciiDigit(argument.front())) &&
           std::all_of(argument.begin(), argument.end(), fits);
}

std::optional<QLatin1StringView> AlignmentNamed(QStringView argument)
{
    const auto found =
        std::find_if(kAlignments.begin(), kAlignments.end(), [argument](QLatin1StringView name) {
            return argument.compare(name, Qt::CaseInsensitive) == 0;
        });
    return found == kAlignments.end() ? std::nullopt : std::optional(*found);
}

bool IsListStyle(QStringView argument)
{
    return std::find(kListNumberings.begin(), kListNumberings.end(), argument) !=
           kListNumberings.end();
}

bool Accepts(const TagRule& rule, const QString& argument)
{
    switch (rule.kind) {
    case TagKind::Size:
        return SizeOf(argument).has_value();
    case TagKind::Color:
        return IsColor(argument);
    case TagKind::Font:
        return IsFontName(argument);
    case TagKind::Align:
        return AlignmentNamed(argument).has_value();
    case TagKind::List:
        return IsListStyle(argument);
    default:
        return true;
    }
}

const TagRule* RuleNamed(QStringView name)
{
    const auto found = std::find_if(kTagRules.begin(), kTagRules.end(), [name](const TagRule& r) {
        return name.compare(r.name, Qt::CaseInsensitive) == 0;
    });
    return found == kTagRules.end() ? nullptr : &*found;
}

// The tag that starts at the '[' at `at`, if it is one of the rules' with an argument they take.
std::optional<Tag> ParseTag(QStringView post, qsizetype at)
{
    Tag tag;
    tag.begin = at;
    qsizetype i = at + 1;
    tag.closing = i < post.size() && post[i] == u'/';
    i += tag.closing ? 1 : 0;
    const qsizetype nameBegin = i;
    if (i < post.size() && post[i] == u'*') {
        ++i;
    } else {
        while (i < post.size() && IsAsciiLetter(post[i])) {
            ++i;
        }
    }
    tag.rule = RuleNamed(post.mid(nameBegin, i - nameBegin));
    if (tag.rule == nullptr || i >= post.size() ||
        (tag.closing && tag.rule->kind == TagKind::ListItem)) {
        return std::nullopt;
    }
    if (post[i] == u'=' && !tag.closing && tag.rule->argument != Argument::None) {
        const qsizetype argumentBegin = i + 1;
        while (i < post.size() && post[i] != u']' && post[i] != u'[' && post[i] != u'\r' &&
               post[i] != u'\n') {
            ++i;
        }
        tag.argument = post.mid(argumentBegin, i - argumentBegin).toString();
        if (tag.argument.isEmpty() || !Accepts(*tag.rule, tag.argument)) {
            return std::nullopt;
        }
    } else if (!tag.closing && tag.rule->argument == Argument::Required) {
        return std::nullopt;
    }
    if (i >= post.size() || post[i] != u']') {
        return std::nullopt;
    }
    tag.end = i + 1;
    return tag;
}

std::vector<Tag> FindTags(QStringView post)
{
    std::vector<Tag> tags;
    qsizetype at = post.indexOf(u'[');
    while (at >= 0) {
        std::optional<Tag> tag = ParseTag(post, at);
        const qsizetype next = tag ? tag->end : at + 1;
        if (tag) {
            tags.push_back(std::move(*tag));
        }
        at = post.indexOf(u'[', next);
    }
    return tags;
}

bool IsInline(const TagRule& rule)
{
    switch (rule.kind) {
    case TagKind::Inline:
    case TagKind::Link:
    case TagKind::Size:
    case TagKind::Color:
    case TagKind::Font:
        return true;
    default:
        return false;
    }
}

// The list that an item at this point belongs to: the innermost open tag other than an inline
// one, if it is a list; -1 when there is none, and the item is shown as typed.
qsizetype OwningList(const std::vector<Tag>& tags, const std::vector<qsizetype>& open)
{
    const auto block = std::find_if(open.rbegin(), open.rend(), [&tags](qsizetype index) {
        return !IsInline(*tags[static_cast<std::size_t>(index)].rule);
    });
    const bool inList =
        block != open.rend() && tags[static_cast<std::size_t>(*block)].rule->kind == TagKind::List;
    return inList ? *block : -1;
}

// Each closing tag closes the innermost open tag of its name; the tags it skips over stay open
// nowhere and are shown as typed, as is every tag left without a partner. An item's partner is
// its list.
void PairTags(std::vector<Tag>& tags)
{
    std::vector<qsizetype> open;
    std::array<int, kTagRules.size()> openCount{};
    const auto slot = [](const Tag& tag) {
        return static_cast<std::size_t>(tag.rule - kTagRules.data());
    };
    for (qsizetype index = 0; index < static_cast<qsizetype>(tags.size()); ++index) {
        Tag& tag = tags[static_cast<std::size_t>(index)];
        if (tag.rule->kind == TagKind::ListItem) {
            tag.partner = OwningList(tags, open);
            continue;
        }
        if (!tag.closing) {
            open.push_back(index);
            ++openCount[slot(tag)];
            continue;
        }
        if (openCount[slot(tag)] == 0) {
            continue;
        }
        for (;;) {
            Tag& top = tags[static_cast<std::size_t>(open.back())];
            open.pop_back();
            --openCount[slot(top)];
            if (top.rule == tag.rule) {
                top.partner = index;
                tag.partner = static_cast<qsizetype>(&top - tags.data());
                break;
            }
        }
    }
}

QString Escaped(QStringView text)
{
    return text.toString().toHtmlEscaped();
}

bool IsBlock(const TagRule& rule)
{
    return !IsInline(rule);
}

// What stands between [img] and [/img], or [url] and [/url], is an address, not markup; what
// stands in [code] is shown as typed.
bool HoldsPlainText(const Tag& tag)
{
    return tag.rule->kind == TagKind::Image || tag.rule->kind == TagKind::Code ||
           (tag.rule->kind == TagKind::Link && tag.argument.isEmpty());
}

// The text of [code]...[/code] in lines of its own: one line end after the opening tag and one
// before the closing tag go, as beside any block.
QStringView WithoutOuterLineEnds(QStringView text)
{
    const auto lineEndAt = [&text](qsizetype at) { return text[at] == u'\r' || text[at] == u'\n'; };
    if (!text.isEmpty() && lineEndAt(0)) {
        text = text.mid(text.startsWith(u"\r\n") ? 2 : 1);
    }
    if (!text.isEmpty() && lineEndAt(text.size() - 1)) {
        text.chop(text.endsWith(u"\r\n") ? 2 : 1);
    }
    return text;
}

QString EscapedLines(QStringView text)
{
    QString lines = text.toString();
    lines.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    return lines.toHtmlEscaped().replace(u'\n', u"<br/>"_s);
}

struct Markup
{
    QString open;
    QString close;
};

Markup InlineMarkup(const Tag& tag)
{
    switch (tag.rule->kind) {
    case TagKind::Link:
        return {u"<a href=\""_s + Escaped(tag.argument) + u"\">"_s, u"</a>"_s};
    case TagKind::Size: {
        const int size = *SizeOf(tag.argument);
        if (size <= kLargestFontNumber) {
            return {u"<font size=\""_s + QString::number(size) + u"\">"_s, u"</font>"_s};
        }
        return {u"<span style=\"font-size:"_s + QString::number(size) + u"pt\">"_s, u"</span>"_s};
    }
    case TagKind::Color:
        return {u"<font color=\""_s + Escaped(tag.argument) + u"\">"_s, u"</font>"_s};
    case TagKind::Font:
        return {u"<font face=\""_s + Escaped(tag.argument) + u"\">"_s, u"</font>"_s};
    default:
        return {tag.rule->open, tag.rule->close};
    }
}

// Writes paragraphs, broken only where a block tag stands, because the view keeps an alignment
// only for the paragraph that states it. Inline tags open at a break are closed before it and
// opened again after it.
class HtmlWriter
{
public:
    HtmlWriter(QStringView post, std::span<const qsizetype> layoutLineBreaks)
        : post_(post), breaks_(layoutLineBreaks.begin(), layoutLineBreaks.end()),
          tags_(FindTags(post))
    {
        std::sort(breaks_.begin(), breaks_.end());
        PairTags(tags_);
    }

    QString Write()
    {
        qsizetype at = 0;
        for (std::size_t index = 0; index < tags_.size(); ++index) {
            Tag& tag = tags_[index];
            if (tag.partner < 0) {
                continue;
            }
            if (tag.rule->kind == TagKind::ListItem) {
                // An item of a list that is shown as typed is text too.
                if (tags_[static_cast<std::size_t>(tag.partner)].partner >= 0) {
                    AppendText(at, WithoutLineEndBefore(at, tag.begin));
                    StartItem();
                    at = PastLineEnd(tag.end);
                }
                continue;
            }
            if (!tag.closing && depth_ >= kMaxNesting) {
                tags_[static_cast<std::size_t>(tag.partner)].partner = -1;
                tag.partner = -1;
                continue;
            }
            // A block starts and ends a line of its own; a line end beside its tag adds none.
            const bool block = IsBlock(*tag.rule);
            AppendText(at, block ? WithoutLineEndBefore(at, tag.begin) : tag.begin);
            qsizetype after = tag.end;
            if (tag.closing) {
                Close(tags_[static_cast<std::size_t>(tag.partner)]);
            } else if (HoldsPlainText(tag)) {
                const Tag& closing = tags_[static_cast<std::size_t>(tag.partner)];
                AppendLeaf(tag, post_.mid(tag.end, closing.begin - tag.end));
                index = static_cast<std::size_t>(tag.partner);
                after = closing.end;
            } else {
                Open(tag);
            }
            at = block ? PastLineEnd(after) : after;
        }
        AppendText(at, post_.size());
        EndParagraph();
        return u"<div style=\"white-space:pre-wrap\">"_s + html_ + u"</div>"_s;
    }

private:
    qsizetype WithoutLineEndBefore(qsizetype from, qsizetype to) const
    {
        qsizetype end = to;
        if (end > from && post_[end - 1] == u'\n') {
            --end;
        }
        if (end > from && post_[end - 1] == u'\r') {
            --end;
        }
        return end;
    }

    qsizetype PastLineEnd(qsizetype at) const
    {
        if (at < post_.size() && post_[at] == u'\r') {
            ++at;
        }
        return at < post_.size() && post_[at] == u'\n' ? at + 1 : at;
    }

    // Lines stand as close as in the post: no gap of the view's own between paragraphs.
    QString ParagraphStart() const
    {
        return alignments_.empty()
                   ? u"<p style=\"margin:0\">"_s
                   : u"<p align=\""_s + alignments_.back() + u"\" style=\"margin:0\">"_s;
    }

    void EnsureParagraph()
    {
        if (paragraphOpen_) {
            return;
        }
        html_ += ParagraphStart();
        for (const Markup& markup : inline_) {
            html_ += markup.open;
        }
        paragraphOpen_ = true;
    }

    void EndParagraph()
    {
        if (!paragraphOpen_) {
            return;
        }
        std::for_each(inline_.rbegin(), inline_.rend(),
                      [this](const Markup& markup) { html_ += markup.close; });
        html_ += u"</p>"_s;
        paragraphOpen_ = false;
    }

    void StartFrame(int cellPadding, QStringView width)
    {
        EndParagraph();
        html_ += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\""_s +
                 QString::number(cellPadding) + u'"';
        if (!width.isEmpty()) {
            html_ += u" width=\""_s + width.toString() + u'"';
        }
        // A table's own alignment knows no "justify", and "left" is where it stands anyway.
        if (!alignments_.empty() &&
            (alignments_.back() == kCentered || alignments_.back() == kRight)) {
            html_ += u" align=\""_s + alignments_.back() + u'"';
        }
        html_ += u"><tr><td>"_s;
    }

    void EndFrame()
    {
        EndParagraph();
        html_ += u"</td></tr></table>"_s;
    }

    void AppendLeaf(const Tag& tag, QStringView content)
    {
        if (tag.rule->kind == TagKind::Link) {
            EnsureParagraph();
            html_ += u"<a href=\""_s + Escaped(content) + u"\">"_s + Escaped(content) + u"</a>"_s;
            return;
        }
        if (tag.rule->kind == TagKind::Code) {
            StartFrame(6, u"100%");
            html_ += ParagraphStart() + u"<i>Code</i></p>"_s;
            html_ += ParagraphStart() + u"<code>"_s + EscapedLines(WithoutOuterLineEnds(content)) +
                     u"</code></p>"_s;
            EndFrame();
            return;
        }
        StartFrame(3, {});
        html_ += ParagraphStart() + u"<i>Image:</i> "_s + Escaped(content) + u"</p>"_s;
        EndFrame();
    }

    void Open(const Tag& tag)
    {
        ++depth_;
        switch (tag.rule->kind) {
        case TagKind::Align:
            EndParagraph();
            alignments_.push_back(tag.argument.isEmpty() ? kCentered
                                                         : *AlignmentNamed(tag.argument));
            break;
        case TagKind::List:
            EndParagraph();
            lists_.push_back({.numbered = !tag.argument.isEmpty(), .itemOpen = false});
            // No gap of the view's own above or below, as between paragraphs.
            html_ += tag.argument.isEmpty() ? u"<ul style=\"margin-top:0;margin-bottom:0\">"_s
                                            : u"<ol type=\""_s + tag.argument +
                                                  u"\" style=\"margin-top:0;margin-bottom:0\">"_s;
            break;
        case TagKind::Frame:
            StartFrame(6, u"100%");
            html_ += ParagraphStart() + u"<i>"_s +
                     (tag.argument.isEmpty()
                          ? QString(tag.rule->heading)
                          : QString(tag.rule->namedHeading).arg(Escaped(tag.argument))) +
                     u"</i></p>"_s;
            break;
        default:
            inline_.push_back(InlineMarkup(tag));
            if (paragraphOpen_) {
                html_ += inline_.back().open;
            }
            break;
        }
    }

    void Close(const Tag& opening)
    {
        --depth_;
        switch (opening.rule->kind) {
        case TagKind::Align:
            EndParagraph();
            alignments_.pop_back();
            break;
        case TagKind::List:
            EndItem();
            html_ += lists_.back().numbered ? u"</ol>"_s : u"</ul>"_s;
            lists_.pop_back();
            break;
        case TagKind::Frame:
            EndFrame();
            break;
        default:
            if (paragraphOpen_) {
                html_ += inline_.back().close;
            }
            inline_.pop_back();
            break;
        }
    }

    void StartItem()
    {
        EndItem();
        html_ += u"<li>"_s;
        lists_.back().itemOpen = true;
    }

    void EndItem()
    {
        EndParagraph();
        if (lists_.back().itemOpen) {
            html_ += u"</li>"_s;
            lists_.back().itemOpen = false;
        }
    }

    void AppendText(qsizetype from, qsizetype to)
    {
        if (from < to) {
            EnsureParagraph();
        }
        qsizetype at = from;
        while (at < to) {
            while (nextBreak_ < breaks_.size() && breaks_[nextBreak_] < at) {
                ++nextBreak_;
            }
            if (IsLayoutBreakAt(at, to)) {
                html_ += u"<br/>"_s;
                at += kLayoutBreak.size();
                continue;
            }
            const QChar c = post_[at];
            if (c == u'\r' || c == u'\n') {
                html_ += u"<br/>"_s;
                at += c == u'\r' && at + 1 < to && post_[at + 1] == u'\n' ? 2 : 1;
                continue;
            }
            const qsizetype runEnd = RunEnd(at, to);
            html_ += Escaped(post_.mid(at, runEnd - at));
            at = runEnd;
        }
    }

    static constexpr QStringView kLayoutBreak = u"<BR>";

    bool IsLayoutBreakAt(qsizetype at, qsizetype to) const
    {
        return nextBreak_ < breaks_.size() && breaks_[nextBreak_] == at &&
               at + kLayoutBreak.size() <= to && post_.mid(at, kLayoutBreak.size()) == kLayoutBreak;
    }

    // The end of the plain stretch from `at`: the next line end or layout break, or `to`.
    qsizetype RunEnd(qsizetype at, qsizetype to) const
    {
        const auto nextBreak = std::upper_bound(
            breaks_.begin() + static_cast<std::ptrdiff_t>(nextBreak_), breaks_.end(), at);
        const qsizetype end = std::min(nextBreak == breaks_.end() ? to : *nextBreak, to);
        qsizetype stop = at + 1;
        while (stop < end && post_[stop] != u'\r' && post_[stop] != u'\n') {
            ++stop;
        }
        return stop;
    }

    QStringView post_;
    std::vector<qsizetype> breaks_;
    std::vector<Tag> tags_;
    std::size_t nextBreak_ = 0;
    QString html_;
    std::vector<Markup> inline_;
    bool paragraphOpen_ = false;
    int depth_ = 0;
    std::vector<QLatin1StringView> alignments_; // of the open [align], [center] and [c] tags
    struct OpenList
    {
        bool numbered;
        bool itemOpen;
    };
    std::vector<OpenList> lists_;
};

} // namespace

QString RenderBbcode(QStringView post, std::span<const qsizetype> layoutLineBreaks)
{
    return HtmlWriter(post, layoutLineBreaks).Write();
}
