#include "windows/result_group.h"

#include "calc/calc_texts.h"
#include "windows/classic_window.h"
#include "windows/value_label.h"
#include "windows/window_grid.h"
#include "windows/window_texts.h"
#include "windows/window_variant.h"

#include <QLabel>

namespace ostrelta {

namespace {

// The value labels are numbered on from the last caption label, row by row
// and column by column.
constexpr int First_value_label = 22;

// Row r of the group (1 for the first result row) has its top at Row_top(r).
int Grid_row(const TResult_row_spec& row_spec)
{
    return static_cast<int>(row_spec.row) + 1;
}

int Columns(const TResult_row_spec& row_spec)
{
    return row_spec.per_output ? Output_count : 1;
}

// The caption labels of the core rows have names of their own; the others
// are numbered on from the input rows' eight.
QString Caption_name(const TWindow_variant& variant, const TResult_row_spec& row_spec)
{
    switch (row_spec.row) {
    case TResult_row::S_window: return variant.Name("Label", "So");
    case TResult_row::S_core: return variant.Name("Label", "Sc");
    case TResult_row::l_mean: return variant.Name("Label", "Lsr_L");
    default: return variant.Name("Label", Grid_row(row_spec) + 8);
    }
}

QString Value_hint(const TResult_row_spec& row_spec, int output)
{
    return Qt_text(Calc_text(row_spec.per_output ? Output_caption(row_spec, output) : row_spec.caption));
}

}  // namespace

TResult_group::TResult_group(const TWindow_variant& variant, QWidget* parent)
    : TFramed_group(Window_text(TWindow_text::Group_results), parent)
{
    setObjectName(variant.Name("GroupBox", 2));
    setStatusTip(title());
    setGeometry(5, 156, 666, 261);

    curtain_ = new QWidget(this);
    curtain_->setObjectName(variant.Name("Panel", 1));
    curtain_->setGeometry(355, 8, 308, 250);
    curtain_->setAutoFillBackground(true);

    Create_rows(variant);
    Create_values(variant);
    curtain_->raise();
}

void TResult_group::Create_rows(const TWindow_variant& variant)
{
    for (const TResult_row_spec& row_spec : Result_rows) {
        auto* label = new QLabel(Qt_text(Calc_text(row_spec.caption)), this);
        label->setObjectName(Caption_name(variant, row_spec));
        label->setStatusTip(label->text());
        label->setGeometry(Caption_x, Row_top(Grid_row(row_spec)), label->sizeHint().width(), Caption_height);
        captions_[static_cast<std::size_t>(row_spec.row)] = label;
    }
}

void TResult_group::Create_values(const TWindow_variant& variant)
{
    Install_value_label_accessibility();
    int number = First_value_label;
    for (const TResult_row_spec& row_spec : Result_rows) {
        for (int output = 0; output < Columns(row_spec); ++output, ++number) {
            auto* value = new TValue_label(curtain_, this);
            value->setObjectName(variant.Name("Label", number));
            value->setStatusTip(Value_hint(row_spec, output));
            value->setGeometry(row_spec.per_output ? Output_column_x(output + 1) : Value_x, Row_top(Grid_row(row_spec)),
                               0, Caption_height);
            values_[static_cast<std::size_t>(row_spec.row)][static_cast<std::size_t>(output)] = value;
        }
    }
}

void TResult_group::Raise_curtain()
{
    curtain_->hide();
}

void TResult_group::Lower_curtain()
{
    curtain_->show();
}

bool TResult_group::Curtain_down() const
{
    return !curtain_->isHidden();
}

void TResult_group::Show_outputs(const std::array<bool, Output_count>& active)
{
    for (const TResult_row_spec& row_spec : Result_rows) {
        if (row_spec.per_output) {
            for (int k = 0; k < Output_count; ++k) {
                Value(row_spec.row, k)->setVisible(active[static_cast<std::size_t>(k)]);
            }
        }
    }
}

void TResult_group::Show_core_rows(bool visible)
{
    for (const TResult_row_spec& row_spec : Result_rows) {
        if (row_spec.toroid_only) {
            Caption(row_spec.row)->setVisible(visible);
            Value(row_spec.row)->setVisible(visible);
        }
    }
}

void TResult_group::Write(const TResult_texts& texts)
{
    for (const TResult_row_spec& row_spec : Result_rows) {
        for (int output = 0; output < Columns(row_spec); ++output) {
            Value(row_spec.row, output)->Set_value(QString::fromStdString(texts.Text(row_spec.row, output)));
        }
    }

    // The inductance row names its unit in its caption and both hints.
    const QString caption = QString::fromStdString(texts.L1_caption);
    QLabel* title = Caption(TResult_row::L1);
    title->setText(caption);
    title->setStatusTip(caption);
    title->resize(title->sizeHint().width(), Caption_height);
    Value(TResult_row::L1)->setStatusTip(caption);
}

}  // namespace ostrelta
