#pragma once

#include "calc/design_input.h"

#include <array>
#include <optional>
#include <string>

namespace ostrelta {

// The rectifier behind an output winding.
enum class TRectifier {
    Bridge,      // a full-wave bridge: one winding, two diodes conducting
    Centre_tap,  // a centre-tapped full-wave rectifier: two halves, one diode conducting
};

// The enamel of the wires: grade 1 or grade 2 of IEC 60317.
enum class TEnamel_grade {
    Grade_1 = 1,
    Grade_2 = 2,
};

struct TOutput_setup {
    TRectifier rectifier = TRectifier::Bridge;
    double diode_drop_V = 0.7;  // per conducting diode

    bool operator==(const TOutput_setup&) const = default;
};

// How the transformer is to be built and where it works: what the
// calculation does not know.
struct TBuild_setup {
    // The catalogue ferrite the core is made of; none when Bнас and µ are
    // the typed fields' ("as typed"), and the core loss is then unknown.
    std::optional<std::string> material;
    double ambient_C = 40;
    TEnamel_grade grade = TEnamel_grade::Grade_2;
    std::array<TOutput_setup, Output_count> outputs{};
    double temperature_limit_C = 100;  // above it the report warns
    // The cooling surface of a core described by its window and
    // cross-section (manual mode), cm²; a ring's is computed.
    std::optional<double> surface_cm2;

    bool operator==(const TBuild_setup&) const = default;
};

}  // namespace ostrelta
