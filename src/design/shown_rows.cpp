#include "design/shown_rows.h"

namespace ostrelta {

std::vector<TShown_row> Shown_rows(const TDesign_report& report)
{
    std::vector<TShown_row> rows;
    if (report.status != TReport_status::Ok) {
        return rows;
    }
    const TResult_texts& texts = *report.texts;
    const auto& active = report.outcome->results.output_active;
    const bool toroidal = report.accepted->mode == TCore_entry_mode::Toroidal;
    for (const TResult_row_spec& row_spec : Result_rows) {
        if (row_spec.toroid_only && !toroidal) {
            continue;
        }
        TShown_row row{&row_spec, std::string(texts.Caption(row_spec)), {}};
        if (row_spec.per_output) {
            for (int k = 0; k < Output_count; ++k) {
                if (active[static_cast<std::size_t>(k)]) {
                    row.values.push_back(texts.Text(row_spec.row, k));
                }
            }
        } else {
            row.values.push_back(texts.Text(row_spec.row));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace ostrelta
