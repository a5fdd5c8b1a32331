#include "design/json_outline.h"

#include <limits>

namespace ostrelta {

const TJson_outline::TMember* TJson_outline::Find(const std::vector<TMember>& members, const std::string& key)
{
    for (const TMember& member : members) {
        if (member.key == key) {
            return &member;
        }
    }
    return nullptr;
}

const TJson_outline::TMember* TJson_outline::Find(const std::string& key) const
{
    return Find(members, key);
}

TJson_outline::TMember* TJson_outline::Current()
{
    if (depth_ == 1 && !members.empty()) {
        return &members.back();
    }
    if (depth_ == 2 && !members.empty() && !members.back().members.empty()) {
        return &members.back().members.back();
    }
    return nullptr;
}

void TJson_outline::Value(TKind kind)
{
    if (depth_ == 0) {
        top_kind = kind;
    } else if (TMember* member = Current()) {
        member->kind = kind;
    }
}

void TJson_outline::Note_key(std::set<std::string>& seen, const std::string& key)
{
    if (!seen.insert(key).second && !duplicate_key) {
        duplicate_key = key;
    }
}

bool TJson_outline::null()
{
    if (skipped_ == 0) {
        Value(TKind::Null);
    }
    return true;
}

bool TJson_outline::boolean(bool)
{
    if (skipped_ == 0) {
        Value(TKind::Boolean);
    }
    return true;
}

bool TJson_outline::number_integer(number_integer_t value)
{
    if (skipped_ == 0) {
        Value(TKind::Whole_number);
        if (TMember* member = Current()) {
            member->whole = value;
        }
    }
    return true;
}

bool TJson_outline::number_unsigned(number_unsigned_t value)
{
    if (skipped_ == 0) {
        Value(TKind::Whole_number);
        TMember* member = Current();
        if (member != nullptr && value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            member->whole = static_cast<std::int64_t>(value);
        }
    }
    return true;
}

bool TJson_outline::number_float(number_float_t, const string_t&)
{
    if (skipped_ == 0) {
        Value(TKind::Other_number);
    }
    return true;
}

bool TJson_outline::string(string_t& value)
{
    if (skipped_ == 0) {
        Value(TKind::String);
        if (TMember* member = Current()) {
            member->text = std::move(value);
        }
    }
    return true;
}

bool TJson_outline::binary(binary_t&)
{
    // JSON text has no binary values; only the binary formats produce them.
    return false;
}

bool TJson_outline::start_object(std::size_t)
{
    if (skipped_ > 0 || depth_ == 2) {
        if (skipped_ == 0) {
            Value(TKind::Object);
        }
        ++skipped_;
        return true;
    }
    Value(TKind::Object);
    ++depth_;
    if (depth_ == 2) {
        inner_keys_.clear();
    }
    return true;
}

bool TJson_outline::key(string_t& value)
{
    if (skipped_ > 0) {
        return true;
    }
    if (depth_ == 1) {
        Note_key(top_keys_, value);
        members.push_back(TMember{std::move(value), TKind::Null, {}, std::nullopt, {}});
    } else if (depth_ == 2 && !members.empty()) {
        Note_key(inner_keys_, value);
        members.back().members.push_back(TMember{std::move(value), TKind::Null, {}, std::nullopt, {}});
    }
    return true;
}

bool TJson_outline::end_object()
{
    if (skipped_ > 0) {
        --skipped_;
    } else {
        --depth_;
    }
    return true;
}

bool TJson_outline::start_array(std::size_t)
{
    if (skipped_ == 0) {
        Value(TKind::Array);
    }
    ++skipped_;
    return true;
}

bool TJson_outline::end_array()
{
    --skipped_;
    return true;
}

bool TJson_outline::parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&)
{
    error_position = position;
    return false;
}

}  // namespace ostrelta
