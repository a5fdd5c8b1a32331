#include "calc/result_texts.h"

#include "calc/calc_texts.h"
#include "calc/extended_arithmetic.h"
#include "calc/format_fixed.h"

namespace ostrelta {

namespace {

// Below 10 µH (the double 0.00001 H) the inductance is shown in µH.
bool In_microhenries(const TDesign_results& r)
{
    return r.L1 < Dbl_0_00001;
}

std::string Value_text(const TResult_row_spec& row_spec, float value, std::string_view separator)
{
    if (row_spec.row == TResult_row::w2 && value < 1) {
        return std::string(Calc_text(TCalc_text::Turns_below_one));
    }
    return Format_fixed(value, row_spec.precision, row_spec.decimals, separator);
}

}  // namespace

std::string_view TResult_texts::Caption(const TResult_row_spec& row_spec) const
{
    return row_spec.row == TResult_row::L1 ? std::string_view(L1_caption) : Calc_text(row_spec.caption);
}

TResult_texts Result_texts(const TDesign_results& r, std::string_view separator)
{
    TResult_texts t;
    const bool microhenries = In_microhenries(r);
    for (const TResult_row_spec& row_spec : Result_rows) {
        auto& texts = t.rows[static_cast<std::size_t>(row_spec.row)];
        if (row_spec.per_output) {
            for (int k = 0; k < Output_count; ++k) {
                texts[static_cast<std::size_t>(k)] =
                    Value_text(row_spec, (r.*row_spec.values)[static_cast<std::size_t>(k)], separator);
            }
        } else if (row_spec.row == TResult_row::L1 && microhenries) {
            texts[0] = Value_text(row_spec, Store(static_cast<ext>(r.L1_mH) * 1000), separator);
        } else {
            texts[0] = Value_text(row_spec, r.*row_spec.value, separator);
        }
    }
    t.L1_caption = Calc_text(microhenries ? TCalc_text::L1_caption_uH : TCalc_text::L1_caption_mH);
    return t;
}

}  // namespace ostrelta
