#include "catalog/csv_reader.h"

#include "base/utf8_text.h"

#include <cstddef>

namespace ostrelta {

namespace {

// The length of the line break at `at`: 2 for CRLF, 1 for LF or a lone CR, 0 for none.
std::size_t Break_length(std::string_view text, std::size_t at)
{
    if (at >= text.size()) {
        return 0;
    }
    if (text[at] == '\n') {
        return 1;
    }
    if (text[at] == '\r') {
        return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    }
    return 0;
}

// Reads the records of a text from a place in it on.
class TCsv_scanner {
public:
    TCsv_scanner(std::string_view text, std::size_t at, long line) : text_(text), at_(at), line_(line) {}

    std::optional<TCsv_record> Next()
    {
        while (at_ < text_.size()) {
            if (const std::size_t length = Break_length(text_, at_); length > 0) {
                at_ += length;
                ++line_;
                continue;
            }
            return Line_is_utf8() ? Record() : Not_utf8_record();
        }
        return std::nullopt;
    }

    std::size_t At() const { return at_; }
    long Line() const { return line_; }

private:
    // The physical line from `at_`, without its line break.
    std::string_view Rest_of_line() const
    {
        std::size_t end = at_;
        while (end < text_.size() && Break_length(text_, end) == 0) {
            ++end;
        }
        return text_.substr(at_, end - at_);
    }

    // A line break is ASCII and no UTF-8 sequence holds one, so checking line
    // by line finds what checking the whole text would.
    bool Line_is_utf8() const { return !First_invalid_utf8(Rest_of_line()); }

    TCsv_record Not_utf8_record()
    {
        const std::string_view line = Rest_of_line();
        TCsv_record record;
        record.line = line_;
        record.fault = TCatalog_text::Not_utf8;
        record.column = Place_of(line, First_invalid_utf8(line).value_or(0)).column;
        Skip_line();
        return record;
    }

    TCsv_record Record()
    {
        TCsv_record record;
        record.line = line_;
        while (true) {
            std::string field;
            const std::optional<TCatalog_text> fault =
                at_ < text_.size() && text_[at_] == '"' ? Quoted(field) : Unquoted(field);
            record.fields.push_back(std::move(field));
            if (fault) {
                record.fault = fault;
                Skip_line();
                return record;
            }
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            Skip_break();
            return record;
        }
    }

    // A field in quotes, from its opening quote to the character after the
    // closing one, which must come on the same line.
    std::optional<TCatalog_text> Quoted(std::string& field)
    {
        ++at_;
        while (true) {
            if (at_ >= text_.size() || Break_length(text_, at_) > 0) {
                return TCatalog_text::Unclosed_quote;
            }
            const char c = text_[at_];
            if (c == '"') {
                if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                    field += '"';
                    at_ += 2;
                    continue;
                }
                ++at_;
                break;
            }
            field += c;
            ++at_;
        }
        if (at_ < text_.size() && text_[at_] != ',' && Break_length(text_, at_) == 0) {
            return TCatalog_text::Text_after_quote;
        }
        return std::nullopt;
    }

    // A field without quotes, up to the comma or line break that ends it.
    std::optional<TCatalog_text> Unquoted(std::string& field)
    {
        const std::size_t begin = at_;
        while (at_ < text_.size() && text_[at_] != ',' && Break_length(text_, at_) == 0) {
            if (text_[at_] == '"') {
                return TCatalog_text::Stray_quote;
            }
            ++at_;
        }
        field.assign(text_.substr(begin, at_ - begin));
        return std::nullopt;
    }

    void Skip_break()
    {
        if (const std::size_t length = Break_length(text_, at_); length > 0) {
            at_ += length;
            ++line_;
        }
    }

    // On to the next physical line.
    void Skip_line()
    {
        while (at_ < text_.size() && Break_length(text_, at_) == 0) {
            ++at_;
        }
        Skip_break();
    }

    std::string_view text_;
    std::size_t at_;
    long line_;
};

}  // namespace

std::optional<TCsv_record> TCsv_reader::Next()
{
    TCsv_scanner scanner(text_, at_, line_);
    std::optional<TCsv_record> record = scanner.Next();
    at_ = scanner.At();
    line_ = scanner.Line();
    return record;
}

std::vector<TCsv_record> Read_csv(std::string_view text)
{
    std::vector<TCsv_record> records;
    TCsv_reader reader(text);
    while (std::optional<TCsv_record> record = reader.Next()) {
        records.push_back(std::move(*record));
    }
    return records;
}

std::string Fault_text(const TCsv_record& record)
{
    if (!record.fault) {
        return {};
    }
    if (*record.fault == TCatalog_text::Not_utf8) {
        return Catalog_text_with(*record.fault, std::to_string(record.column));
    }
    return std::string(Catalog_text(*record.fault));
}

}  // namespace ostrelta
