#include "design/topology_names.h"

#include "design/name_table.h"

namespace ostrelta {

namespace {

constexpr TName_table<TConverter_topology, 3> Names{{{
    {TConverter_topology::Bridge_floor, "half-bridge"},
    {TConverter_topology::Bridge, "full-bridge"},
    {TConverter_topology::With_average_conclusion, "centre-tapped"},
}}};

}  // namespace

std::string_view Topology_name(TConverter_topology topology)
{
    return Names.Name(topology);
}

std::optional<TConverter_topology> Topology_from_name(std::string_view name)
{
    return Names.Value(name);
}

bool Is_suitable_separator(std::string_view separator)
{
    return !separator.empty() && separator.find_first_of("0123456789+-eE \t") == std::string_view::npos;
}

}  // namespace ostrelta
