// The drawing of the wound ring: its layers and wires are the build check's,
// placed where the layer geometry puts them; a hole that closes is marked.

#include "shared/count_pieces.h"

#include "build/build_check.h"
#include "build/ring_section.h"
#include "input/field_texts.h"
#include "input/input_field.h"
#include "n87.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <numeric>
#include <string>

namespace ostrelta::testing {
namespace {

// One winding of 14 wires of 5 mm on a 40/24 ring, worked by hand: layer 1 on r = 9.5 holds ⌊2π·9.5/5⌋ = 11, layer 2 on
// r = 4.5 holds ⌊2π·4.5/5⌋ = 5, so 14 wires take 11 + 3; the hole left is
// 24 − 2·10 = 4 mm.
TBuild_report Hand_worked(double wire_mm, std::vector<int> layers, double hole_mm, bool fits = true)
{
    TBuild_report report;
    report.checked = true;
    report.fits = fits;
    report.remaining_hole_mm = hole_mm;
    TWinding_build winding;
    winding.turns = std::accumulate(layers.begin(), layers.end(), 0);
    winding.wire_overall_mm = wire_mm;
    winding.wires_per_layer = std::move(layers);
    winding.layers = static_cast<int>(winding.wires_per_layer.size());
    report.windings.push_back(winding);
    return report;
}

const TRing Ring{40, 24, 16};

TEST(RingSection, LayersLieWhereTheGeometryPutsThem)
{
    const TRing_section section = Ring_section(Ring, Hand_worked(5, {11, 3}, 4));
    ASSERT_EQ(section.layers.size(), 2u);
    EXPECT_DOUBLE_EQ(section.layers[0].radius_mm, 9.5);
    EXPECT_DOUBLE_EQ(section.layers[1].radius_mm, 4.5);
    EXPECT_EQ(section.layers[0].wires, 11);
    EXPECT_EQ(section.layers[1].wires, 3);
    ASSERT_EQ(section.windings.size(), 1u);
    EXPECT_EQ(section.windings[0].colour, "#c0392b");
}

TEST(RingSection, TheSvgDrawsEveryLayerWireAndTheHoleLeft)
{
    const std::string svg = Ring_section_svg(Ring_section(Ring, Hand_worked(5, {11, 3}, 4)));
    EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    EXPECT_EQ(Count(svg, "class=\"layer\""), 2u);
    EXPECT_EQ(Count(svg, "class=\"wire\""), 14u);
    EXPECT_EQ(Count(svg, "class=\"key\""), 1u);
    // 240 units for 40 mm: the 4 mm hole has a radius of 12 units, the
    // first layer's wires lie on 57 units from the centre (130, 130).
    EXPECT_NE(svg.find("class=\"hole\" cx=\"130\" cy=\"130\" r=\"12\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("class=\"layer\" cx=\"130\" cy=\"130\" r=\"57\""), std::string::npos);
    EXPECT_NE(svg.find("class=\"wire\" cx=\"130\" cy=\"73\""), std::string::npos);
    EXPECT_EQ(Count(svg, "class=\"closed\""), 0u);
}

TEST(RingSection, AHoleThatClosedIsMarkedAndHasNoHoleLeft)
{
    const std::string svg = Ring_section_svg(Ring_section(Ring, Hand_worked(5, {11, 5}, 0, false)));
    EXPECT_EQ(Count(svg, "class=\"closed\""), 1u);
    EXPECT_EQ(Count(svg, "class=\"hole\""), 0u);
}

TEST(RingSection, ManyWiresAreDrawnAsBands)
{
    const TBuild_report report = Hand_worked(0.1, {700, 690, 680, 670, 660}, 23);
    const std::string svg = Ring_section_svg(Ring_section(Ring, report));
    EXPECT_EQ(Count(svg, "class=\"layer\""), 5u);
    EXPECT_EQ(Count(svg, "class=\"wire\""), 0u);
}

TEST(RingSection, TheWorkedExampleShowsEachWindingInItsColour)
{
    TDesign design;
    design.texts = Example_field_texts(".");
    const auto built = Build_design_of(design, Evaluate_design(design));
    ASSERT_TRUE(built);
    const TBuild_report report = Build_check(*built, TBuild_setup{}, N87_at(50e3));
    ASSERT_TRUE(report.fits);
    const TRing_section section = Ring_section({40, 25, 11}, report);
    ASSERT_EQ(section.windings.size(), report.windings.size());
    int layers = 0;
    int wires = 0;
    for (const TWinding_build& winding : report.windings) {
        layers += winding.layers;
        wires += std::accumulate(winding.wires_per_layer.begin(), winding.wires_per_layer.end(), 0);
    }
    const std::string svg = Ring_section_svg(section);
    EXPECT_EQ(Count(svg, "class=\"layer\""), static_cast<std::size_t>(layers));
    EXPECT_EQ(Count(svg, "class=\"wire\""), static_cast<std::size_t>(wires));
    EXPECT_EQ(Count(svg, "class=\"key\""), report.windings.size());
    // The innermost layer's inner edge is the hole left.
    const TSection_layer& last = section.layers.back();
    EXPECT_NEAR(last.radius_mm - last.wire_mm / 2, report.remaining_hole_mm / 2, 1e-9);
    for (std::size_t i = 1; i < section.windings.size(); ++i) {
        EXPECT_NE(section.windings[i].colour, section.windings[i - 1].colour);
    }
}

}  // namespace
}  // namespace ostrelta::testing
