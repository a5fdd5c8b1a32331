#pragma once

#include "build/build_report.h"
#include "build/ring_winding.h"

#include <string>
#include <vector>

namespace ostrelta {

// The drawing of a wound ring seen along its axis: the ferrite between D
// and d, and inside the hole every layer of every winding, each winding in
// its own colour, down to the hole that remains. The geometry is the build
// check's: layer k has its wire centres on r = d/2 − b − d_o/2 (b the layers
// before it) and holds its wires side by side at equal angles.
struct TSection_layer {
    int winding = 0;       // index into TRing_section::windings
    double radius_mm = 0;  // of the wire centres
    double wire_mm = 0;    // overall diameter of its wire
    int wires = 0;
};

struct TSection_winding {
    TWinding_id id;
    std::string colour;  // "#rrggbb"
    std::string label;   // its name in the current language
};

struct TRing_section {
    TRing ring;
    std::vector<TSection_winding> windings;  // those with layers, in the order wound
    std::vector<TSection_layer> layers;      // from the outermost (first laid) inwards
    bool fits = true;
    double remaining_hole_mm = 0;
};

// The section of a checked toroidal build report's windings on the ring.
TRing_section Ring_section(const TRing& ring, const TBuild_report& report);

// Above this many wires the layers are drawn as bands without their wires.
inline constexpr int Most_drawn_wires = 3000;

// The drawing as a standalone SVG document (SVG 1.1 shapes and attributes
// that SVG Tiny renderers also take): the ring, each layer as a band with
// its wires as circles, the remaining hole dashed (a hole that closed is
// marked red), and a legend of the windings' colours right of it.
std::string Ring_section_svg(const TRing_section& section);

}  // namespace ostrelta
