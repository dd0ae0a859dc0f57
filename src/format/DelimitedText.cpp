#include "format/DelimitedText.h"

#include <array>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class Reader
{
public:
    Reader(std::string_view text, char separator) : text_(text), separator_(separator)
    {
        for (const char c : {separator, '\r', '\n'}) {
            endsPlain_[static_cast<unsigned char>(c)] = true;
        }
        if (text_.starts_with(kByteOrderMark)) {
            at_ = kByteOrderMark.size();
        }
    }

    DelimitedText Read()
    {
        DelimitedText result;
        while (at_ < text_.size()) {
            if (SkipLineEnd()) {
                continue; // an empty line
            }
            DelimitedRecord record;
            record.line = line_;
            if (!ReadRecord(record.fields)) {
                result.error = DelimitedError{record.line, error_};
                return result;
            }
            result.records.push_back(std::move(record));
        }
        return result;
    }

private:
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
    bool ReadRecord(std::vector<std::string>& fields)
    {
        fields.reserve(width_); // records are mostly as wide as the one before
        for (;;) {
            std::string& field = fields.emplace_back();
            if (at_ < text_.size() && text_[at_] == '"') {
                if (!ReadQuoted(field)) {
                    return false;
                }
            } else {
                ReadPlain(field);
            }
            if (at_ >= text_.size() || SkipLineEnd()) {
                width_ = fields.size();
                return true;
            }
            ++at_; // the separator: ReadQuoted and ReadPlain stop only there or at an end
        }
    }

    void ReadPlain(std::string& field)
    {
        const std::size_t begin = at_;
        while (at_ < text_.size() && !endsPlain_[static_cast<unsigned char>(text_[at_])]) {
            ++at_;
        }
        field.assign(text_.substr(begin, at_ - begin));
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
    std::size_t width_ = 0;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    std::string error_;
};

bool NeedsQuotes(std::string_view field, char separator)
{
    return field.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string_view::npos ||
           (!field.empty() && (field.front() == ' ' || field.back() == ' ' ||
                               field.front() == '\t' || field.back() == '\t'));
}

} // namespace

DelimitedText ReadDelimitedText(std::string_view text, char separator)
{
    return Reader(text, separator).Read();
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
