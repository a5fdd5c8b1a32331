#include "catalog/catalog_texts.h"

#include "base/language.h"
#include "base/text_pattern.h"
#include "base/text_table.h"

#include <array>

namespace ostrelta {

namespace {

// Every text of the catalogue, keyed by its identifier, in Russian, the
// program's own language.
// clang-format off
constexpr auto Russian_texts = Text_table<TCatalog_text>({
    {TCatalog_text::Problem_at_line, "Файл каталога «{1}», строка {2}: {3}."},
    {TCatalog_text::Problem_in_file, "Файл каталога «{1}»: {2}."},
    {TCatalog_text::Too_big, "файл больше {1} МиБ, для каталога это слишком много"},
    {TCatalog_text::Empty, "файл пуст, в нём нет даже строки заголовка"},
    {TCatalog_text::Not_utf8, "текст строки не в кодировке UTF-8 (позиция {1})"},
    {TCatalog_text::Broken_header, "строка заголовка не прочитана: {1}"},
    {TCatalog_text::Missing_column, "в строке заголовка нет столбца {1}"},
    {TCatalog_text::Missing_columns, "в строке заголовка нет столбцов {1}"},
    {TCatalog_text::Column_name_quoted, "«{1}»"},
    {TCatalog_text::Duplicate_column, "в строке заголовка столбец «{1}» указан дважды"},
    {TCatalog_text::Unclosed_quote, "кавычка, открывающая поле, не закрыта до конца строки (поле не может занимать несколько строк)"},
    {TCatalog_text::Stray_quote, "кавычка внутри поля, которое не заключено в кавычки"},
    {TCatalog_text::Text_after_quote, "после закрывающей кавычки поля идёт текст, а не запятая"},
    {TCatalog_text::Too_few_fields, "в строке меньше полей, чем столбцов в заголовке ({1} из {2})"},
    {TCatalog_text::Too_many_fields, "в строке больше полей, чем столбцов в заголовке ({1} вместо {2}); число с десятичной запятой заключите в кавычки"},
    {TCatalog_text::Empty_field, "поле «{1}» пусто"},
    {TCatalog_text::Control_character, "в поле «{1}» есть управляющий символ"},
    {TCatalog_text::Not_a_number, "в поле «{1}» не число: «{2}»"},
    {TCatalog_text::Not_finite, "в поле «{1}» не конечное число: «{2}»"},
    {TCatalog_text::Out_of_range, "в поле «{1}» число «{2}» вне допустимого диапазона"},
    {TCatalog_text::Not_positive, "в поле «{1}» значение «{2}» не больше нуля"},
    {TCatalog_text::Above_field_limit, "в поле «{1}» значение «{2}» больше {3}, наибольшего, которое принимает расчёт"},
    {TCatalog_text::Below_field_limit, "в поле «{1}» значение «{2}» меньше {3}, наименьшего, которое принимает расчёт"},
    {TCatalog_text::Inner_not_below_outer, "внутренний диаметр {2} мм не меньше наружного {1} мм"},
    {TCatalog_text::Ring_vanishes, "кольцо {1} × {2} × {3} мм так мало, что площадь его окна, сечение или длина средней линии в расчёте обращаются в нуль"},
    {TCatalog_text::Ring_beyond_range, "кольцо {1} × {2} × {3} мм так велико, что площадь его окна, сечение или длина средней линии выходят за пределы чисел расчёта"},
    {TCatalog_text::Name_taken, "название «{1}» уже есть в каталоге"},
    {TCatalog_text::Unknown_wire_standard, "неизвестный стандарт провода «{1}» (допустимы IEC 60317 и AWG)"},
    {TCatalog_text::Unknown_awg_gauge, "неизвестный номер AWG «{1}»"},
    {TCatalog_text::Nothing_to_fill, "не заданы ни «B_sat_100C_T», ни «mu_initial»"},
    {TCatalog_text::Unknown_loss_data, "в поле «loss_data» неизвестное значение «{1}» (допустимы checked, unchecked, disputed или пустое поле)"},
    {TCatalog_text::Frequencies_not_rising, "нижняя частота диапазона {1} Гц не меньше верхней {2} Гц"},
    {TCatalog_text::Alpha_out_of_band, "показатель alpha = {1} вне пределов 0.5 < alpha < 3.5, в которых лежат ферриты"},
    {TCatalog_text::Beta_out_of_band, "показатель beta = {1} вне пределов 1 < beta < 4, в которых лежат ферриты"},
    {TCatalog_text::Temperature_factor_not_positive, "температурный множитель ct0 − ct1·T + ct2·T² не больше нуля при T = {1} °C; он должен быть больше нуля от −40 до +150 °C"},
    {TCatalog_text::Range_of_unknown_material, "в каталоге нет феррита «{1}»"},
    {TCatalog_text::Range_of_shipped_material, "феррит «{1}» — из встроенного каталога, его данные о потерях не заменяются; задайте диапазон ферриту из своего файла materials.csv"},
    {TCatalog_text::Range_of_disputed_material, "данные о потерях феррита «{1}» помечены как спорные (disputed)"},
});
// clang-format on

// The same texts in English.
// clang-format off
constexpr auto English_texts = Text_table<TCatalog_text>({
    {TCatalog_text::Problem_at_line, "Catalogue file \"{1}\", line {2}: {3}."},
    {TCatalog_text::Problem_in_file, "Catalogue file \"{1}\": {2}."},
    {TCatalog_text::Too_big, "the file is larger than {1} MiB, which is too much for a catalogue"},
    {TCatalog_text::Empty, "the file is empty; it does not even have a header line"},
    {TCatalog_text::Not_utf8, "the text of the row is not in UTF-8 encoding (column {1})"},
    {TCatalog_text::Broken_header, "the header line could not be read: {1}"},
    {TCatalog_text::Missing_column, "the header line lacks the column {1}"},
    {TCatalog_text::Missing_columns, "the header line lacks the columns {1}"},
    {TCatalog_text::Column_name_quoted, "\"{1}\""},
    {TCatalog_text::Duplicate_column, "the header line names the column \"{1}\" twice"},
    {TCatalog_text::Unclosed_quote, "a quotation mark that opens a field is not closed before the end of the line (a field may not span lines)"},
    {TCatalog_text::Stray_quote, "a quotation mark inside a field that is not enclosed in quotation marks"},
    {TCatalog_text::Text_after_quote, "the closing quotation mark of a field is followed by text, not by a comma"},
    {TCatalog_text::Too_few_fields, "the row has fewer fields than the header has columns ({1} of {2})"},
    {TCatalog_text::Too_many_fields, "the row has more fields than the header has columns ({1} instead of {2}); enclose a number with a decimal comma in quotation marks"},
    {TCatalog_text::Empty_field, "the field \"{1}\" is empty"},
    {TCatalog_text::Control_character, "the field \"{1}\" holds a control character"},
    {TCatalog_text::Not_a_number, "the field \"{1}\" is not a number: \"{2}\""},
    {TCatalog_text::Not_finite, "the field \"{1}\" is not a finite number: \"{2}\""},
    {TCatalog_text::Out_of_range, "the number \"{2}\" in the field \"{1}\" is out of the permissible range"},
    {TCatalog_text::Not_positive, "the value \"{2}\" in the field \"{1}\" is not above zero"},
    {TCatalog_text::Above_field_limit, "the value \"{2}\" in the field \"{1}\" is above {3}, the largest the calculation takes"},
    {TCatalog_text::Below_field_limit, "the value \"{2}\" in the field \"{1}\" is below {3}, the smallest the calculation takes"},
    {TCatalog_text::Inner_not_below_outer, "the inner diameter {2} mm is not less than the outer diameter {1} mm"},
    {TCatalog_text::Ring_vanishes, "the ring {1} × {2} × {3} mm is so small that its window area, cross-section or mean path length comes to zero in the calculation"},
    {TCatalog_text::Ring_beyond_range, "the ring {1} × {2} × {3} mm is so large that its window area, cross-section or mean path length exceeds the range of the calculation's numbers"},
    {TCatalog_text::Name_taken, "the name \"{1}\" is already in the catalogue"},
    {TCatalog_text::Unknown_wire_standard, "unknown wire standard \"{1}\" (allowed: IEC 60317 and AWG)"},
    {TCatalog_text::Unknown_awg_gauge, "unknown AWG gauge \"{1}\""},
    {TCatalog_text::Nothing_to_fill, "neither \"B_sat_100C_T\" nor \"mu_initial\" is given"},
    {TCatalog_text::Unknown_loss_data, "unknown value \"{1}\" in the field \"loss_data\" (allowed: checked, unchecked, disputed or an empty field)"},
    {TCatalog_text::Frequencies_not_rising, "the lower frequency of the range, {1} Hz, is not below the upper one, {2} Hz"},
    {TCatalog_text::Alpha_out_of_band, "the exponent alpha = {1} is outside 0.5 < alpha < 3.5, where ferrites lie"},
    {TCatalog_text::Beta_out_of_band, "the exponent beta = {1} is outside 1 < beta < 4, where ferrites lie"},
    {TCatalog_text::Temperature_factor_not_positive, "the temperature factor ct0 − ct1·T + ct2·T² is not above zero at T = {1} °C; it must be above zero from −40 to +150 °C"},
    {TCatalog_text::Range_of_unknown_material, "the catalogue has no ferrite \"{1}\""},
    {TCatalog_text::Range_of_shipped_material, "the ferrite \"{1}\" comes with the program and its loss data is not replaced; give the range to a ferrite of your own materials.csv"},
    {TCatalog_text::Range_of_disputed_material, "the loss data of the ferrite \"{1}\" is marked as disputed"},
});
// clang-format on

}  // namespace

std::string_view Catalog_text(TCatalog_text id)
{
    const auto at = static_cast<std::size_t>(id);
    return In_current_language(Russian_texts[at], English_texts[at]);
}

std::string Catalog_text_with(TCatalog_text id, std::string_view first, std::string_view second, std::string_view third)
{
    return Filled_in(Catalog_text(id), {first, second, third});
}

}  // namespace ostrelta
