#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace ostrelta {

// The names of an enum's values in files and on the command line, both ways.
template <typename TValue, std::size_t Count>
class TName_table {
public:
    constexpr explicit TName_table(std::array<std::pair<TValue, std::string_view>, Count> names) : names_(names) {}

    constexpr std::string_view Name(TValue value) const
    {
        for (const auto& [known, name] : names_) {
            if (known == value) {
                return name;
            }
        }
        return {};
    }

    constexpr std::optional<TValue> Value(std::string_view name) const
    {
        for (const auto& [value, known] : names_) {
            if (known == name) {
                return value;
            }
        }
        return std::nullopt;
    }

private:
    std::array<std::pair<TValue, std::string_view>, Count> names_;
};

}  // namespace ostrelta
