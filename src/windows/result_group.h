#pragma once

#include "calc/design_input.h"
#include "calc/result_rows.h"
#include "calc/result_texts.h"
#include "windows/framed_group.h"

#include <array>

class QLabel;

namespace ostrelta {

struct TWindow_variant;
class TValue_label;

// The group "Результаты расчёта": a captioned row of value labels for every
// result row (five output columns in the rows of the secondaries) and the
// curtain that covers the values while they do not belong to the data in the
// fields.
class TResult_group final : public TFramed_group {
public:
    TResult_group(const TWindow_variant& variant, QWidget* parent);

    void Raise_curtain();
    void Lower_curtain();
    bool Curtain_down() const;
    // The panel that covers the values, for those who watch it come and go.
    QWidget* Curtain() const { return curtain_; }

    // Shows or hides the values of each output in the rows of five.
    void Show_outputs(const std::array<bool, Output_count>& active);
    // Shows or hides the rows of the core values derived from a toroid.
    void Show_core_rows(bool visible);
    void Write(const TResult_texts& texts);

private:
    void Create_rows(const TWindow_variant& variant);
    void Create_values(const TWindow_variant& variant);
    QLabel* Caption(TResult_row row) const { return captions_.at(static_cast<std::size_t>(row)); }
    TValue_label* Value(TResult_row row, int output = 0) const
    {
        return values_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(output));
    }

    QWidget* curtain_ = nullptr;
    std::array<QLabel*, Result_row_count> captions_{};
    // By row; a row of a single value has it in column 0.
    std::array<std::array<TValue_label*, Output_count>, Result_row_count> values_{};
};

}  // namespace ostrelta
