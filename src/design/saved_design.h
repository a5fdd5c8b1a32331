#pragma once

#include "build/build_setup.h"
#include "evaluation/design.h"

#include <optional>
#include <string>

namespace ostrelta {

// The catalogue parts whose values the fields hold, by name: the ring that
// filled D, d and h, the ferrite that filled Bнас and µ. A name stands only
// while those fields hold what the part wrote there; an edit of one of them
// drops it, so that no file names a part its fields contradict.
struct TPart_names {
    std::optional<std::string> core;
    std::optional<std::string> material;

    bool operator==(const TPart_names&) const = default;
};

// What a design file keeps: the design, how the transformer is to be built
// (format version 2; a version 1 file gives the default setup) and the
// parts picked from the catalogue.
struct TSaved_design {
    TDesign design;
    TBuild_setup build;
    TPart_names parts;
};

}  // namespace ostrelta
