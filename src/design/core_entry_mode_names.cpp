/*
 * Maps both core entry modes to and from their file names through one two-entry table, so writing
 * and reading share the same spellings.
 */
#include "design/core_entry_mode_names.h"

#include "design/name_table.h"

namespace ostrelta {

namespace {

constexpr TName_table<TCore_entry_mode, 2> Names{{{
    {TCore_entry_mode::Toroidal, "toroidal"},
    {TCore_entry_mode::Manual, "manual"},
}}};

}  // namespace

std::string_view Core_entry_mode_name(TCore_entry_mode mode)
{
    return Names.Name(mode);
}

std::optional<TCore_entry_mode> Core_entry_mode_from_name(std::string_view name)
{
    return Names.Value(name);
}

}  // namespace ostrelta
