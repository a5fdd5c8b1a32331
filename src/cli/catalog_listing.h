#pragma once

#include "catalog/core_ring.h"
#include "catalog/ferrite_material.h"
#include "cli/json_report.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelta {

// Writes rows of cells as a table in columns, each column as wide as its
// widest cell in characters and two spaces apart; the last cell of a line
// is not padded. The first row is the heading.
void Write_columns(std::ostream& out, const std::vector<std::vector<std::string>>& rows);

// The widths of the columns of such a table, for a table too long to hold:
// every row is measured, then every row written.
class TColumn_widths {
public:
    void Measure(const std::vector<std::string>& row);
    void Write(std::ostream& out, const std::vector<std::string>& row) const;

private:
    std::vector<std::size_t> widths_;  // in characters
};

// A number as the catalogue writes it (with a point), written with `separator`.
std::string With_decimal_separator(std::string_view text, std::string_view separator);

// The rings as a table: name, D × d × h in mm, source.
void Write_cores(std::ostream& out, const std::vector<TCore_ring>& rings, std::string_view separator);

// The ferrites as a table: name, maker, saturation flux density at 100 °C
// and at 25 °C, initial permeability, Curie temperature (a dash for each
// value the catalogue does not give), the status of the loss data, source.
void Write_materials(std::ostream& out, const std::vector<TFerrite_material>& materials, std::string_view separator);

// The status of a ferrite's loss data in words, e.g. "проверены".
std::string_view Loss_data_text(TLoss_data status);

// A Steinmetz range as a JSON object: f_min_Hz, f_max_Hz, k, alpha, beta,
// ct0, ct1, ct2.
TReport_json Json_loss_range(const TSteinmetz_range& range);

// A ring as a JSON object: name, D_outer, d_inner and h_height in mm,
// source, aliases.
TReport_json Json_core(const TCore_ring& ring);

// The rings or the ferrites as a JSON list of objects; a ferrite is name,
// maker, B_sat (T, 100 °C), B_sat_25C (T), mu_eff (the initial
// permeability), curie_C (°C), each null where the catalogue gives none,
// source, loss_data (its keyword, Loss_data_keyword) and loss_ranges (the
// Steinmetz ranges: f_min_Hz, f_max_Hz, k, alpha, beta, ct0, ct1, ct2).
TReport_json Json_cores(const std::vector<TCore_ring>& rings);
TReport_json Json_materials(const std::vector<TFerrite_material>& materials);

}  // namespace ostrelta
