#include "design/schematic.h"

#include "design/schematic_artwork.h"

namespace ostrelta {

std::string_view Schematic_svg(TConverter_topology topology)
{
    switch (topology) {
    case TConverter_topology::Bridge_floor: return schematic_artwork::Half_bridge;
    case TConverter_topology::Bridge: return schematic_artwork::Full_bridge;
    case TConverter_topology::With_average_conclusion: return schematic_artwork::Centre_tapped;
    }
    return {};
}

}  // namespace ostrelta
