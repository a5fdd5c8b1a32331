#pragma once

#include "calc/design_input.h"
#include "calc/design_results.h"
#include "calc/result_rows.h"

#include <array>
#include <string>
#include <string_view>

namespace ostrelta {

// The text of every result row of a run without error, and the caption of the
// inductance row, which names the unit (mH, or µH below 10 µH).
struct TResult_texts {
    // By row; a row of a single value holds it in column 0.
    std::array<std::array<std::string, Output_count>, Result_row_count> rows;
    std::string L1_caption;

    const std::string& Text(TResult_row row, int output = 0) const
    {
        return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(output)];
    }
    const std::array<std::string, Output_count>& Outputs(TResult_row row) const
    {
        return rows[static_cast<std::size_t>(row)];
    }
    // The caption a row is shown with: the inductance row's names the unit.
    std::string_view Caption(const TResult_row_spec& row_spec) const;
};

// Texts for the results of a run that ended without error, with the locale's
// decimal separator.
TResult_texts Result_texts(const TDesign_results& results, std::string_view separator);

}  // namespace ostrelta
