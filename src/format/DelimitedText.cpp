#include "format/DelimitedText.h"

#include "io/ByteSearch.h"

#include <array>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class Reader
{
public:
    Reader(std::string_view text, std::size_t from, std::size_t line, char separator)
        : text_(text), separator_(separator), at_(from), line_(line)
    {
        for (const char c : {separator, '\r', '\n'}) {
            endsPlain_[static_cast<unsigned char>(c)] = true;
        }
    }

    // Visits every record that starts before `until`; the first malformed one stops the reading.
    DelimitedStop Read(std::size_t until, const DelimitedRecordVisitor& visit)
    {
        while (at_ < until) {
            if (SkipLineEnd()) {
                continue; // an empty line
            }
            const std::size_t line = line_;
            if (!ReadRecord()) {
                return {at_, line_, DelimitedError{line, error_}};
            }
            views_.clear();
            for (const Place& place : places_) {
                views_.push_back(place.quoted ? std::string_view(quoted_[place.at])
                                              : text_.substr(place.at, place.size));
            }
            visit(line, views_);
        }
        return {at_, line_, std::nullopt};
    }

private:
    // Where a field stands: a plain one in the text, a quoted one in quoted_, where its quotes
    // are undone.
    struct Place
    {
        bool quoted = false;
        std::size_t at = 0;
        std::size_t size = 0;
    };

    bool AtLineEnd() const { return text_[at_] == '\r' || text_[at_] == '\n'; }

    bool SkipLineEnd()
    {
        if (at_ >= text_.size() || !AtLineEnd()) {
            return false;
        }
        at_ += text_.compare(at_, 2, "\r\n") == 0 ? 2U : 1U;
        ++line_;
        return true;
    }

    // Fields up to the end of the record, its line end taken.
    bool ReadRecord()
    {
        places_.clear();
        std::size_t quotedFields = 0;
        for (;;) {
            if (at_ < text_.size() && text_[at_] == '"') {
                if (quotedFields == quoted_.size()) {
                    quoted_.emplace_back();
                }
                std::string& field = quoted_[quotedFields];
                field.clear();
                if (!ReadQuoted(field)) {
                    return false;
                }
                places_.push_back({true, quotedFields++, 0});
            } else {
                const std::size_t begin = at_;
                SkipPlain();
                places_.push_back({false, begin, at_ - begin});
            }
            if (at_ >= text_.size() || SkipLineEnd()) {
                return true;
            }
            ++at_; // the separator: ReadQuoted and SkipPlain stop only there or at an end
        }
    }

    void SkipPlain()
    {
        // The two separators a file may have are searched sixteen bytes at a time.
        if (separator_ == ',') {
            at_ = FindFirstOf<',', '\r', '\n'>(text_, at_);
        } else if (separator_ == '\t') {
            at_ = FindFirstOf<'\t', '\r', '\n'>(text_, at_);
        } else {
            // Locals: the compiler cannot tell that a store to at_ leaves text_ as it was.
            const char* const data = text_.data();
            const std::size_t size = text_.size();
            std::size_t at = at_;
            while (at < size && !endsPlain_[static_cast<unsigned char>(data[at])]) {
                ++at;
            }
            at_ = at;
        }
    }

    bool ReadQuoted(std::string& field)
    {
        ++at_;
        for (;;) {
            const std::size_t quote = text_.find('"', at_);
            if (quote == std::string_view::npos) {
                error_ = "a quoted field has no closing quote";
                return false;
            }
            AppendCountingLines(field, text_.substr(at_, quote - at_));
            at_ = quote + 1;
            if (at_ < text_.size() && text_[at_] == '"') {
                field.push_back('"');
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] != separator_ && !AtLineEnd()) {
                error_ = "text follows the closing quote of a field";
                return false;
            }
            return true;
        }
    }

    void AppendCountingLines(std::string& field, std::string_view part)
    {
        for (std::size_t i = 0; i < part.size(); ++i) {
            const bool crLf = part[i] == '\r' && i + 1 < part.size() && part[i + 1] == '\n';
            if ((part[i] == '\r' && !crLf) || part[i] == '\n') {
                ++line_;
            }
        }
        field.append(part);
    }

    std::string_view text_;
    char separator_;
    // The bytes that end a field out of quotes, looked up instead of compared one by one.
    std::array<bool, 256> endsPlain_{};
    // The record being read, kept from one to the next so that reading allocates only for
    // records wider or quoted fields longer than any before.
    std::vector<Place> places_;
    std::vector<std::string> quoted_;
    std::vector<std::string_view> views_;
    std::size_t at_;
    std::size_t line_;
    std::string error_;
};

bool NeedsQuotes(std::string_view field, char separator)
{
    return field.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string_view::npos ||
           (!field.empty() && (field.front() == ' ' || field.back() == ' ' ||
                               field.front() == '\t' || field.back() == '\t'));
}

} // namespace

std::optional<DelimitedError> VisitDelimitedText(std::string_view text, char separator,
                                                 const DelimitedRecordVisitor& visit)
{
    return VisitDelimitedRecords(text, DelimitedRecordsStart(text), text.size(), 1, separator,
                                 visit)
        .error;
}

std::size_t DelimitedRecordsStart(std::string_view text)
{
    return text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

DelimitedStop VisitDelimitedRecords(std::string_view text, std::size_t from, std::size_t until,
                                    std::size_t line, char separator,
                                    const DelimitedRecordVisitor& visit)
{
    return Reader(text, from, line, separator).Read(until, visit);
}

DelimitedText ReadDelimitedText(std::string_view text, char separator)
{
    DelimitedText result;
    result.error = VisitDelimitedText(
        text, separator, [&](std::size_t line, std::span<const std::string_view> fields) {
            result.records.push_back(
                {line, std::vector<std::string>(fields.begin(), fields.end())});
        });
    return result;
}

void AppendDelimitedRecord(std::string& text, std::span<const std::string_view> fields,
                           char separator)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i != 0) {
            text.push_back(separator);
        }
        const std::string_view field = fields[i];
        if (!NeedsQuotes(field, separator)) {
            text.append(field);
            continue;
        }
        text.push_back('"');
        for (const char c : field) {
            if (c == '"') {
                text.push_back('"');
            }
            text.push_back(c);
        }
        text.push_back('"');
    }
    text.append("\r\n");
}
