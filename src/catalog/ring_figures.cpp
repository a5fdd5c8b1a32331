#include "catalog/ring_figures.h"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <tuple>

namespace ostrelta {

TRing_figures Ring_figures(const TCore_ring& ring)
{
    // Dimensions in mm; 100 mm² to a cm², 10 mm to a cm.
    const double D = ring.D_outer;
    const double d = ring.d_inner;
    const double h = ring.h_height;
    TRing_figures figures;
    figures.S_core_cm2 = (D - d) * h * 0.5 / 100;
    figures.S_window_cm2 = d * d * std::numbers::pi * 0.25 / 100;
    figures.l_mean_cm = (D + d) * 0.5 * std::numbers::pi / 10;
    figures.V_e_cm3 = figures.S_core_cm2 * figures.l_mean_cm;
    return figures;
}

double Inductance_factor_nH(const TRing_figures& figures, double mu)
{
    // µ0 = 4π·10⁻⁷ H/m; Sc·10⁻⁴ m², lср·10⁻² m, 10⁹ nH a henry: 4π·10⁻⁷·10⁻²·10⁹ = 4π.
    return 4 * std::numbers::pi * mu * figures.S_core_cm2 / figures.l_mean_cm;
}

std::vector<std::size_t> Rings_by_size(const std::vector<TCore_ring>& rings)
{
    std::vector<std::size_t> order(rings.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(rings[a].D_outer, rings[a].d_inner, rings[a].h_height) <
               std::tie(rings[b].D_outer, rings[b].d_inner, rings[b].h_height);
    });
    return order;
}

}  // namespace ostrelta
