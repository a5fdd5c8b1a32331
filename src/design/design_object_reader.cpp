#include "design/design_object_reader.h"

#include "design/json_outline.h"

#include <nlohmann/json.hpp>

#include <array>
#include <bitset>
#include <utility>

namespace ostrelta {

namespace {

using TKind = TDesign_object::TKind;
using TProblem = TDesign_object_problem;

// Takes the parser's events and notes them in a TDesign_object.
class TObject_sax final : public nlohmann::json_sax<nlohmann::json> {
public:
    TObject_sax(TDesign_object& found, TObject_reading reading, TJson_outline* other_keys)
        : found_(found), stop_(reading == TObject_reading::Stop_at_first_problem), other_keys_(other_keys)
    {}

    bool null() override
    {
        return Scalar([&](auto& sax) { return sax.null(); });
    }
    bool boolean(bool value) override
    {
        return Scalar([&](auto& sax) { return sax.boolean(value); });
    }
    bool number_integer(number_integer_t value) override
    {
        return Scalar([&](auto& sax) { return sax.number_integer(value); });
    }
    bool number_unsigned(number_unsigned_t value) override
    {
        return Scalar([&](auto& sax) { return sax.number_unsigned(value); });
    }
    bool number_float(number_float_t value, const string_t& text) override
    {
        return Scalar([&](auto& sax) { return sax.number_float(value, text); });
    }
    bool binary(binary_t&) override
    {
        // JSON text has no binary values; only the binary formats produce them.
        return false;
    }
    bool string(string_t& value) override;
    bool start_object(std::size_t elements) override;
    bool key(string_t& value) override;
    bool end_object() override;
    bool start_array(std::size_t elements) override;
    bool end_array() override;
    bool parse_error(std::size_t position, const std::string& last_token,
                     const nlohmann::detail::exception& error) override;

    // A key, and a string value, as the quick scanner gives them.
    bool Key(std::string_view value);
    bool Text(std::string_view value);

private:
    enum class TPlace { Outside, Top, Top_value, Fields, Field_value, Done };
    enum class TMember { Topology, Separator, Fields, Other, Passed_over };

    bool Go_on() const { return !stop_ || found_.problem == TProblem::None; }
    void Note(TProblem problem, std::string_view detail = {})
    {
        if (found_.problem == TProblem::None) {
            found_.problem = problem;
            found_.detail = detail;
        }
    }
    // A value of the wrong kind where the place wants another one; a
    // container is then passed over as a whole.
    bool Wrong_value(bool container);
    // The events of another key's value go to `other_keys_`.
    template <typename TEvent>
    bool Scalar(TEvent event);
    bool Forwarding() const
    {
        return forwarded_depth_ > 0 || (place_ == TPlace::Top_value && member_ == TMember::Other);
    }
    void Forwarded_value_begins() { ++forwarded_depth_; }
    void Forwarded_value_ends()
    {
        if (forwarded_depth_ == 0) {
            place_ = TPlace::Top;
        }
    }

    TDesign_object& found_;
    const bool stop_;
    TJson_outline* const other_keys_;
    TPlace place_ = TPlace::Outside;
    TMember member_ = TMember::Passed_over;
    int field_ = -1;            // the field whose value comes next, -1 for an unknown one
    std::string unknown_name_;  // the name of an unknown field as written
    long passed_depth_ = 0;     // open containers being passed over
    TPlace after_passing_ = TPlace::Outside;
    long forwarded_depth_ = 0;     // open containers going to other_keys_
    std::bitset<3> members_seen_;  // topology, separator, fields
    std::bitset<Field_count> fields_seen_;
};

template <typename TEvent>
bool TObject_sax::Scalar(TEvent event)
{
    if (passed_depth_ > 0) {
        return true;
    }
    if (Forwarding()) {
        event(*other_keys_);
        Forwarded_value_ends();
        return true;
    }
    return Wrong_value(false);
}

bool TObject_sax::Wrong_value(bool container)
{
    TPlace next = place_;
    switch (place_) {
    case TPlace::Outside:
        found_.top = TKind::Other;
        Note(TProblem::Not_object);
        next = TPlace::Done;
        break;
    case TPlace::Top_value:
        if (member_ == TMember::Topology) {
            found_.topology = {TKind::Other, {}};
            Note(TProblem::Topology_not_text);
        } else if (member_ == TMember::Separator) {
            found_.separator = {TKind::Other, {}};
            Note(TProblem::Separator_not_text);
        } else if (member_ == TMember::Fields) {
            found_.fields = TKind::Other;
            Note(TProblem::Fields_not_object);
        }
        next = TPlace::Top;
        break;
    case TPlace::Field_value:
        if (field_ >= 0) {
            found_.field_values[static_cast<std::size_t>(field_)] = {TKind::Other, {}};
        }
        Note(TProblem::Field_not_text, field_ >= 0 ? Field_name(Field_at(field_)) : std::string_view(unknown_name_));
        next = TPlace::Fields;
        break;
    default:
        // The parser gives no value where a key or the end is due.
        Note(TProblem::Not_json);
        break;
    }
    if (container) {
        passed_depth_ = 1;
        after_passing_ = next;
    } else {
        place_ = next;
    }
    return Go_on();
}

bool TObject_sax::string(string_t& value)
{
    if (passed_depth_ == 0 && Forwarding()) {
        other_keys_->string(value);
        Forwarded_value_ends();
        return true;
    }
    return Text(value);
}

bool TObject_sax::Text(std::string_view value)
{
    if (passed_depth_ > 0) {
        return true;
    }
    if (place_ == TPlace::Field_value) {
        if (field_ >= 0) {
            TDesign_object::TValue& field = found_.field_values[static_cast<std::size_t>(field_)];
            field.kind = TKind::Text;
            field.text.assign(value);
        }
        place_ = TPlace::Fields;
        return true;
    }
    if (place_ == TPlace::Top_value && member_ != TMember::Fields) {
        if (member_ == TMember::Topology) {
            found_.topology = {TKind::Text, std::string(value)};
        } else if (member_ == TMember::Separator) {
            found_.separator = {TKind::Text, std::string(value)};
        }
        place_ = TPlace::Top;
        return true;
    }
    return Wrong_value(false);
}

bool TObject_sax::start_object(std::size_t elements)
{
    if (passed_depth_ > 0) {
        ++passed_depth_;
        return true;
    }
    if (Forwarding()) {
        other_keys_->start_object(elements);
        Forwarded_value_begins();
        return true;
    }
    if (place_ == TPlace::Outside) {
        found_.top = TKind::Object;
        place_ = TPlace::Top;
        return true;
    }
    if (place_ == TPlace::Top_value && member_ == TMember::Fields) {
        found_.fields = TKind::Object;
        fields_seen_.reset();
        field_ = -1;
        place_ = TPlace::Fields;
        return true;
    }
    if (place_ == TPlace::Top_value && member_ == TMember::Passed_over) {
        passed_depth_ = 1;
        after_passing_ = TPlace::Top;
        return true;
    }
    return Wrong_value(true);
}

bool TObject_sax::start_array(std::size_t elements)
{
    if (passed_depth_ > 0) {
        ++passed_depth_;
        return true;
    }
    if (Forwarding()) {
        other_keys_->start_array(elements);
        Forwarded_value_begins();
        return true;
    }
    if (place_ == TPlace::Top_value && member_ == TMember::Passed_over) {
        passed_depth_ = 1;
        after_passing_ = TPlace::Top;
        return true;
    }
    return Wrong_value(true);
}

bool TObject_sax::end_object()
{
    if (passed_depth_ > 0) {
        if (--passed_depth_ == 0) {
            place_ = after_passing_;
        }
        return true;
    }
    if (forwarded_depth_ > 0) {
        other_keys_->end_object();
        --forwarded_depth_;
        Forwarded_value_ends();
        return true;
    }
    place_ = place_ == TPlace::Fields ? TPlace::Top : TPlace::Done;
    return true;
}

bool TObject_sax::end_array()
{
    if (passed_depth_ > 0) {
        if (--passed_depth_ == 0) {
            place_ = after_passing_;
        }
        return true;
    }
    if (forwarded_depth_ > 0) {
        other_keys_->end_array();
        --forwarded_depth_;
        Forwarded_value_ends();
        return true;
    }
    Note(TProblem::Not_json);
    return Go_on();
}

bool TObject_sax::key(string_t& value)
{
    if (passed_depth_ == 0 && forwarded_depth_ > 0) {
        other_keys_->key(value);
        return true;
    }
    return Key(value);
}

bool TObject_sax::Key(std::string_view value)
{
    if (passed_depth_ > 0) {
        return true;
    }
    if (place_ == TPlace::Fields) {
        // Lines written by programs name the fields in reading order: the
        // field after the last one is tried before the whole list.
        const int next = field_ + 1;
        std::optional<TInput_field> field;
        if (next < Field_count && Field_name(Field_at(next)) == value) {
            field = Field_at(next);
        } else {
            field = Field_from_name(value);
        }
        place_ = TPlace::Field_value;
        if (!field) {
            field_ = -1;
            unknown_name_ = value;
            if (!found_.unknown_field) {
                found_.unknown_field = std::string(value);
            }
            Note(TProblem::Unknown_field, value);
        } else {
            field_ = Field_index(*field);
            if (fields_seen_.test(static_cast<std::size_t>(field_))) {
                if (!found_.duplicate_key) {
                    found_.duplicate_key = std::string(value);
                }
                Note(TProblem::Duplicate_key, value);
            }
            fields_seen_.set(static_cast<std::size_t>(field_));
        }
        return Go_on();
    }
    // A key of the top object. One of the other keys written twice is
    // noted by `other_keys_`, or is a problem already.
    place_ = TPlace::Top_value;
    if (value == "topology") {
        member_ = TMember::Topology;
    } else if (value == "separator") {
        member_ = TMember::Separator;
    } else if (value == "fields") {
        member_ = TMember::Fields;
    } else if (other_keys_ != nullptr) {
        member_ = TMember::Other;
        std::string key(value);
        other_keys_->key(key);
        return Go_on();
    } else {
        member_ = TMember::Passed_over;
        Note(TProblem::Other_key, value);
        return Go_on();
    }
    const auto seen = static_cast<std::size_t>(member_);
    if (members_seen_.test(seen)) {
        if (!found_.duplicate_key) {
            found_.duplicate_key = std::string(value);
        }
        Note(TProblem::Duplicate_key, value);
    }
    members_seen_.set(seen);
    return Go_on();
}

bool TObject_sax::parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&)
{
    found_.syntax_failed = true;
    found_.position = position;
    Note(TProblem::Not_json);
    return false;
}

// The bytes a string holds as they are in the quick reading: printable ASCII
// other than the quote and the backslash.
constexpr auto Plain_bytes = [] {
    std::array<bool, 256> plain{};
    for (std::size_t byte = 0x20; byte < 0x7F; ++byte) {
        plain[byte] = byte != '"' && byte != '\\';
    }
    return plain;
}();

// A strict quick reading of the plainest texts, the ones programs write:
// objects, strings of printable ASCII with the short escapes, whitespace.
// It gives the parser's own events in the parser's order, each once its
// token is complete, and gives up on anything else (numbers, literals,
// arrays, \u escapes, bytes beyond ASCII, any fault), so that the text is
// then read again by the parser from the start.
class TQuick_scanner {
public:
    TQuick_scanner(std::string_view text, TObject_sax& sax)
        : p_(text.data()), end_(text.data() + text.size()), sax_(sax)
    {}

    // True when the text was read to its end or the reader stopped it;
    // false when the parser must read it.
    bool Read()
    {
        Skip_space();
        if (!Take('{')) {
            return false;
        }
        if (!sax_.start_object(std::size_t(-1))) {
            return true;
        }
        int depth = 1;
        bool first = true;
        while (depth > 0) {
            Skip_space();
            if (Take('}')) {
                if (!sax_.end_object()) {
                    return true;
                }
                --depth;
                first = false;
                continue;
            }
            if (!first) {
                if (!Take(',')) {
                    return false;
                }
                Skip_space();
            }
            // A key, then its value: a string or an object.
            if (!String()) {
                return false;
            }
            if (!sax_.Key(text_)) {
                return true;
            }
            Skip_space();
            if (!Take(':')) {
                return false;
            }
            Skip_space();
            if (Take('{')) {
                if (!sax_.start_object(std::size_t(-1))) {
                    return true;
                }
                ++depth;
                first = true;
                continue;
            }
            if (!String()) {
                return false;
            }
            if (!sax_.Text(text_)) {
                return true;
            }
            first = false;
        }
        Skip_space();
        return p_ == end_;
    }

private:
    void Skip_space()
    {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) {
            ++p_;
        }
    }
    bool Take(char c)
    {
        if (p_ != end_ && *p_ == c) {
            ++p_;
            return true;
        }
        return false;
    }
    // A string of printable ASCII with the short escapes, into text_: the
    // bytes of the line itself when it has no escape, token_ otherwise.
    bool String()
    {
        if (!Take('"')) {
            return false;
        }
        const char* run = p_;
        while (p_ != end_ && Plain_bytes[static_cast<unsigned char>(*p_)]) {
            ++p_;
        }
        if (p_ != end_ && *p_ == '"') {
            text_ = std::string_view(run, static_cast<std::size_t>(p_ - run));
            ++p_;
            return true;
        }
        token_.assign(run, p_);
        for (;;) {
            if (p_ == end_) {
                return false;
            }
            if (*p_ == '"') {
                ++p_;
                text_ = token_;
                return true;
            }
            if (*p_ != '\\' || end_ - p_ < 2) {
                return false;
            }
            char c = 0;
            switch (p_[1]) {
            case '"': c = '"'; break;
            case '\\': c = '\\'; break;
            case '/': c = '/'; break;
            case 'b': c = '\b'; break;
            case 'f': c = '\f'; break;
            case 'n': c = '\n'; break;
            case 'r': c = '\r'; break;
            case 't': c = '\t'; break;
            default: return false;
            }
            token_ += c;
            p_ += 2;
            run = p_;
            while (p_ != end_ && Plain_bytes[static_cast<unsigned char>(*p_)]) {
                ++p_;
            }
            token_.append(run, p_);
        }
    }

    const char* p_;
    const char* const end_;
    TObject_sax& sax_;
    std::string token_;
    std::string_view text_;
};

}  // namespace

TDesign_object Read_design_object(std::string_view text, TObject_reading reading, TJson_outline* other_keys,
                                  TObject_parsing parsing)
{
    TDesign_object found;
    // The parser would take a NUL byte for the end of the text and pass
    // over whatever follows it; JSON has no place for one.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        found.problem = TProblem::Nul;
        found.position = nul;
        found.syntax_failed = true;
        return found;
    }
    if (parsing == TObject_parsing::Quick_where_possible && other_keys == nullptr &&
        reading == TObject_reading::Stop_at_first_problem) {
        TObject_sax sax(found, reading, other_keys);
        if (TQuick_scanner(text, sax).Read()) {
            return found;
        }
        found = TDesign_object{};
    }
    TObject_sax sax(found, reading, other_keys);
    nlohmann::json::sax_parse(text.begin(), text.end(), &sax);
    return found;
}

}  // namespace ostrelta
