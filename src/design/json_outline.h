#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ostrelta {

// The outline of a JSON document two objects deep, taken while it is parsed,
// without building the document: the kind of the top value; the members of
// a top object, each with its kind and, for a string or a whole number, its
// value; and the members of each object that is a member's value. Whatever
// lies deeper is passed over with a counter, so a deeply nested file costs
// no memory. Keys met twice in one object are noted, not merged.
class TJson_outline : public nlohmann::json_sax<nlohmann::json> {
public:
    enum class TKind { String, Whole_number, Other_number, Boolean, Null, Array, Object };

    struct TMember {
        std::string key;
        TKind kind = TKind::Null;
        std::string text;                   // for a string
        std::optional<std::int64_t> whole;  // for a whole number that fits
        std::vector<TMember> members;       // for an object at the top object's level
    };

    std::optional<TKind> top_kind;
    std::vector<TMember> members;  // of the top object, in the order written
    // The first key written twice in one object.
    std::optional<std::string> duplicate_key;

    // Where parsing stopped, when it failed: the number of bytes read.
    std::optional<std::size_t> error_position;

    // The member of the top object with that key (the first, if written twice).
    const TMember* Find(const std::string& key) const;
    static const TMember* Find(const std::vector<TMember>& members, const std::string& key);

    bool null() override;
    bool boolean(bool value) override;
    bool number_integer(number_integer_t value) override;
    bool number_unsigned(number_unsigned_t value) override;
    bool number_float(number_float_t value, const string_t& text) override;
    bool string(string_t& value) override;
    bool binary(binary_t& value) override;
    bool start_object(std::size_t elements) override;
    bool key(string_t& value) override;
    bool end_object() override;
    bool start_array(std::size_t elements) override;
    bool end_array() override;
    bool parse_error(std::size_t position, const std::string& last_token,
                     const nlohmann::detail::exception& error) override;

private:
    // The member a value belongs to at the current depth, if any.
    TMember* Current();
    void Value(TKind kind);
    void Note_key(std::set<std::string>& seen, const std::string& key);

    int depth_ = 0;     // 0 outside, 1 in the top object, 2 in a member's object
    long skipped_ = 0;  // open containers being passed over
    std::set<std::string> top_keys_;
    std::set<std::string> inner_keys_;
};

}  // namespace ostrelta
