#pragma once

#include "catalog/core_ring.h"

#include <cstddef>
#include <vector>

namespace ostrelta {

// The magnetic figures of a ring core from its nominal dimensions, by the
// rectangular-section model the calculation uses for a toroid (the same
// formulas as calc/core_parameters, in double): cross-section
// Sc = (D − d)/2 · h, window So = π·d²/4, mean path lср = π·(D + d)/2, and
// the volume of ferrite Ve = Sc · lср = π/4·(D² − d²)·h.
//
// Against the effective values of IEC 60205 for a ring of rectangular
// section (le = C1²/C2, Ae = C1/C2), the mean path of this model is longer by
// 2.8 % at D/d = 1.5 and 8 % at D/d = 2, the cross-section larger by 1.4 % and
// 4 %; the ratio Sc/lср, and with it AL below, is low by 1.3 % and 3.8 %.
struct TRing_figures {
    double S_core_cm2 = 0;
    double S_window_cm2 = 0;
    double l_mean_cm = 0;
    double V_e_cm3 = 0;
};

TRing_figures Ring_figures(const TCore_ring& ring);

// The inductance factor of the ring wound with a ferrite of relative
// permeability `mu`, in nH per turn²: AL = µ0 · µ · Sc / lср (the inductance
// of a closed magnetic circuit of uniform section, L = µ0·µ·N²·Sc/l). With
// Sc in cm² and lср in cm, µ0 = 4π·10⁻⁷ H/m gives AL = 4π · µ · Sc / lср nH.
// It is as good as µ: the initial permeability of a datasheet holds at low
// flux and 25 °C within its tolerance (often ±25 %); and as the model above.
double Inductance_factor_nH(const TRing_figures& figures, double mu);

// The indices of `rings` by size: by D, then d, then h, rising; rings of the
// same size keep the catalogue's order.
std::vector<std::size_t> Rings_by_size(const std::vector<TCore_ring>& rings);

}  // namespace ostrelta
