#include "design/core_entry_mode_names.h"

#include <array>
#include <utility>

namespace ostrelta {

namespace {

constexpr std::array<std::pair<TCore_entry_mode, std::string_view>, 2> Names{{
    {TCore_entry_mode::Toroidal, "toroidal"},
    {TCore_entry_mode::Manual, "manual"},
}};

}  // namespace

std::string_view Core_entry_mode_name(TCore_entry_mode mode)
{
    for (const auto& [value, name] : Names) {
        if (value == mode) {
            return name;
        }
    }
    return {};
}

std::optional<TCore_entry_mode> Core_entry_mode_from_name(std::string_view name)
{
    for (const auto& [value, known] : Names) {
        if (known == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace ostrelta
