#include "build/ring_section.h"

#include "base/markup_escape.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace ostrelta {

namespace {

// The primary's colour, then each output's: far apart in hue and readable
// on white and in grey print.
constexpr std::string_view Primary_colour = "#c0392b";
constexpr std::array<std::string_view, Output_count> Output_colours{"#1f5fbf", "#2e8b3a", "#d98c00", "#7d3fa8",
                                                                    "#0f8f8f"};

std::string Colour_of(const TWinding_id& id)
{
    if (id.primary) {
        return std::string(Primary_colour);
    }
    return std::string(Output_colours[static_cast<std::size_t>(std::clamp(id.output, 0, Output_count - 1))]);
}

}  // namespace

TRing_section Ring_section(const TRing& ring, const TBuild_report& report)
{
    TRing_section section;
    section.ring = ring;
    section.fits = report.fits;
    section.remaining_hole_mm = report.remaining_hole_mm;
    double build_mm = 0;
    for (const TWinding_build& winding : report.windings) {
        if (winding.wires_per_layer.empty()) {
            continue;
        }
        const int index = static_cast<int>(section.windings.size());
        section.windings.push_back({winding.id, Colour_of(winding.id), Winding_name(winding.id)});
        const double d_o = winding.wire_overall_mm;
        for (const int wires : winding.wires_per_layer) {
            section.layers.push_back({index, ring.d_inner / 2 - build_mm - d_o / 2, d_o, wires});
            build_mm += d_o;
        }
    }
    return section;
}

namespace {

// A coordinate in the drawing's units, to a hundredth, locale-free.
std::string Number(double value)
{
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), std::round(value * 100) / 100,
                                            std::chars_format::fixed, 2);
    std::string text(digits.data(), error == std::errc() ? end : digits.data());
    // "12.50" → "12.5", "12.00" → "12".
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

void Circle(std::string& out, const char* kind, double cx, double cy, double r, std::string_view attributes)
{
    out += "<circle class=\"";
    out += kind;
    out += "\" cx=\"" + Number(cx) + "\" cy=\"" + Number(cy) + "\" r=\"" + Number(r) + "\" ";
    out += attributes;
    out += "/>\n";
}

}  // namespace

std::string Ring_section_svg(const TRing_section& section)
{
    // The ring is drawn 240 units across in a square of 260, the legend
    // right of it.
    constexpr double Drawing = 240;
    constexpr double Margin = 10;
    constexpr double Legend_width = 190;
    constexpr double Legend_row = 20;
    const double D = section.ring.D_outer > 0 ? section.ring.D_outer : 1;
    const double scale = Drawing / D;
    const double c = Margin + Drawing / 2;
    const double width = 2 * Margin + Drawing + Legend_width;
    const double height =
        std::max(2 * Margin + Drawing, 2 * Margin + Legend_row * static_cast<double>(section.windings.size()));

    std::string out;
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Number(width) + "\" height=\"" +
           Number(height) + "\" viewBox=\"0 0 " + Number(width) + " " + Number(height) + "\">\n";
    out +=
        "<rect x=\"0\" y=\"0\" width=\"" + Number(width) + "\" height=\"" + Number(height) + "\" fill=\"#ffffff\"/>\n";
    // The ferrite: a band between the outer and the inner diameter.
    const double R = D / 2 * scale;
    const double r_hole = section.ring.d_inner / 2 * scale;
    Circle(out, "core", c, c, (R + r_hole) / 2,
           "fill=\"none\" stroke=\"#9e9e9e\" stroke-width=\"" + Number(R - r_hole) + "\"");
    Circle(out, "edge", c, c, R, "fill=\"none\" stroke=\"#555555\" stroke-width=\"1\"");
    Circle(out, "edge", c, c, r_hole, "fill=\"none\" stroke=\"#555555\" stroke-width=\"1\"");

    int total_wires = 0;
    for (const TSection_layer& layer : section.layers) {
        total_wires += layer.wires;
    }
    const bool draw_wires = total_wires <= Most_drawn_wires;
    for (const TSection_layer& layer : section.layers) {
        const std::string& colour = section.windings[static_cast<std::size_t>(layer.winding)].colour;
        const double r = layer.radius_mm * scale;
        const double thickness = layer.wire_mm * scale;
        Circle(out, "layer", c, c, r,
               "fill=\"none\" stroke=\"" + colour + "\" stroke-opacity=\"0.3\" stroke-width=\"" + Number(thickness) +
                   "\"");
        if (!draw_wires) {
            continue;
        }
        for (int j = 0; j < layer.wires; ++j) {
            const double angle = 2 * std::numbers::pi * j / layer.wires - std::numbers::pi / 2;
            Circle(out, "wire", c + r * std::cos(angle), c + r * std::sin(angle), thickness / 2 * 0.92,
                   "fill=\"" + colour + "\" stroke=\"none\"");
        }
    }
    if (section.fits) {
        Circle(out, "hole", c, c, section.remaining_hole_mm / 2 * scale,
               "fill=\"none\" stroke=\"#000000\" stroke-width=\"1\" stroke-dasharray=\"4 3\"");
    } else {
        // The hole closed: what was laid of the winding that did not fit is
        // drawn, and the centre is marked.
        const double mark = std::max(6.0, r_hole / 6);
        out += "<g class=\"closed\" stroke=\"#d00000\" stroke-width=\"3\">\n";
        out += "<line x1=\"" + Number(c - mark) + "\" y1=\"" + Number(c - mark) + "\" x2=\"" + Number(c + mark) +
               "\" y2=\"" + Number(c + mark) + "\"/>\n";
        out += "<line x1=\"" + Number(c - mark) + "\" y1=\"" + Number(c + mark) + "\" x2=\"" + Number(c + mark) +
               "\" y2=\"" + Number(c - mark) + "\"/>\n</g>\n";
    }

    const double legend_x = 2 * Margin + Drawing;
    for (std::size_t i = 0; i < section.windings.size(); ++i) {
        const TSection_winding& winding = section.windings[i];
        const double y = Margin + Legend_row * static_cast<double>(i);
        out += "<rect class=\"key\" x=\"" + Number(legend_x) + "\" y=\"" + Number(y + 3) +
               "\" width=\"14\" height=\"14\" fill=\"" + winding.colour + "\"/>\n";
        out += "<text x=\"" + Number(legend_x + 20) + "\" y=\"" + Number(y + 15) +
               "\" font-family=\"sans-serif\" font-size=\"13\" fill=\"#000000\">" + Html_escaped(winding.label) +
               "</text>\n";
    }
    out += "</svg>\n";
    return out;
}

}  // namespace ostrelta
