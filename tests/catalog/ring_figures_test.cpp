// The figures of a ring in the ring picker: Sc, So, lср, Ve and AL, against
// numbers worked by hand, against the calculation's own core parameters and
// against the effective values of IEC 60205; and the rings' order by size.

#include "calc/core_entry_mode.h"
#include "calc/core_parameters.h"
#include "calc/design_input.h"
#include "catalog/ring_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace ostrelta::testing {
namespace {

TCore_ring Ring(const char* name, float D, float d, float h)
{
    return {name, {}, D, d, h, {}, {}, {}, "test"};
}

struct TFigures_case {
    const char* name;
    float D, d, h;
    // Worked by hand: Sc = (D − d)/2·h/100, So = π·d²/400, lср = π·(D + d)/20, Ve = Sc·lср.
    double S_core, S_window, l_mean, V_e;
    friend void PrintTo(const TFigures_case& c, std::ostream* os) { *os << c.name; }
};

class RingFigures : public ::testing::TestWithParam<TFigures_case> {};

TEST_P(RingFigures, AreTheRectangularSectionModel)
{
    const TFigures_case& c = GetParam();
    const TCore_ring ring = Ring(c.name, c.D, c.d, c.h);
    const TRing_figures figures = Ring_figures(ring);
    EXPECT_NEAR(figures.S_core_cm2, c.S_core, 1e-4);
    EXPECT_NEAR(figures.S_window_cm2, c.S_window, 1e-4);
    EXPECT_NEAR(figures.l_mean_cm, c.l_mean, 1e-4);
    EXPECT_NEAR(figures.V_e_cm3, c.V_e, 1e-4);
    // The volume is the ring's volume of ferrite, π/4·(D² − d²)·h.
    EXPECT_NEAR(figures.V_e_cm3 * 1000, ring.Volume(), 1e-6 * ring.Volume());

    // The calculation finds the same Sc, So and lср for the same ring.
    TDesign_input input;
    input.D_outer = c.D;
    input.d_inner = c.d;
    input.h_height = c.h;
    const TCore_parameters calculated = Core_parameters(input, TCore_entry_mode::Toroidal);
    EXPECT_NEAR(figures.S_core_cm2, calculated.S_core, 1e-6 * figures.S_core_cm2);
    EXPECT_NEAR(figures.S_window_cm2, calculated.S_window, 1e-6 * figures.S_window_cm2);
    EXPECT_NEAR(figures.l_mean_cm, calculated.l_mean, 1e-6 * figures.l_mean_cm);
}

INSTANTIATE_TEST_SUITE_P(Rings, RingFigures,
                         ::testing::Values(TFigures_case{"K40x25x11", 40, 25, 11, 0.825, 4.908739, 10.210176, 8.423395},
                                           TFigures_case{"K10x6x3", 10, 6, 3, 0.06, 0.282743, 2.513274, 0.150796},
                                           TFigures_case{"T 20/10/7.5", 20, 10, 7.5F, 0.375, 0.785398, 4.712389,
                                                         1.767146}));

TEST(InductanceFactor, IsFourPiMuScOverL)
{
    // К40×25×11 with µ = 2000: 4π · 2000 · 0.825 / (π · 3.25) = 2030.77 nH.
    const TRing_figures figures = Ring_figures(Ring("K40x25x11", 40, 25, 11));
    EXPECT_NEAR(Inductance_factor_nH(figures, 2000), 2030.77, 0.01);
    // AL is proportional to µ.
    EXPECT_NEAR(Inductance_factor_nH(figures, 1000) * 2, Inductance_factor_nH(figures, 2000), 1e-9);
}

// AL by IEC 60205 for a ring of rectangular section: Ae/le = C1/C2 / (C1²/C2)
// = 1/C1 with C1 = 2π / (h·ln(D/d)), so AL = µ0·µ·h·ln(D/d)/(2π). The model
// of the picker is low by the share its comment states.
TEST(InductanceFactor, StaysWithinTheStatedShareOfTheIecValue)
{
    struct {
        float D, d;
        double low_by;  // the share stated in ring_figures.h
    } const cases[] = {{30, 20, 0.013}, {40, 20, 0.038}};
    for (const auto& c : cases) {
        const TRing_figures figures = Ring_figures(Ring("ring", c.D, c.d, 10));
        const double h_cm = 1.0;
        // µ = 100; µ0 = 4π·10⁻⁷ H/m with h in cm and AL in nH: 4π·10⁻⁷·10⁻²·10⁹ = 4π.
        const double iec_nH =
            4 * std::numbers::pi * 100 * h_cm * std::log(static_cast<double>(c.D) / c.d) / (2 * std::numbers::pi);
        const double model_nH = Inductance_factor_nH(figures, 100);
        EXPECT_NEAR(model_nH / iec_nH - 1, -c.low_by, 0.001) << c.D << "/" << c.d;
    }
}

TEST(RingsBySize, GoByOuterThenInnerDiameterThenHeightKeepingTiesInOrder)
{
    const std::vector<TCore_ring> rings = {
        Ring("40x25x11", 40, 25, 11), Ring("10x6x4.5", 10, 6, 4.5F), Ring("40x24x16", 40, 24, 16),
        Ring("10x6x3", 10, 6, 3),     Ring("K10x6x3", 10, 6, 3),     Ring("40x25x7.5", 40, 25, 7.5F),
    };
    std::vector<std::string> names;
    for (std::size_t index : Rings_by_size(rings)) {
        names.push_back(rings[index].name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"10x6x3", "K10x6x3", "10x6x4.5", "40x24x16", "40x25x7.5", "40x25x11"}));
    EXPECT_TRUE(Rings_by_size({}).empty());
}

}  // namespace
}  // namespace ostrelta::testing
