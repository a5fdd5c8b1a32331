/*
 * Holds every message, caption and help text of the command-line calculator twice, in Russian and
 * in English, as two constexpr tables keyed by the same TCli_text identifiers. Cli_text turns an
 * identifier into a position, reads both tables at that position and lets In_current_language
 * choose the one for the language in force. Cli_text_with then puts up to two values into the
 * chosen text through Filled_in. Texts that take values mark their slots as {1}, {2} and so on.
 * The Russian and English entries for one identifier are meant to say the same thing, so a change
 * to the options or to a message belongs in both tables.
 */
#include "cli/cli_texts.h"

#include "base/language.h"
#include "base/text_pattern.h"
#include "base/text_table.h"

namespace ostrelta {

namespace {

// Every text of the command-line calculator, keyed by its identifier, in
// Russian, the program's own language.
// clang-format off
constexpr auto Russian_texts = Text_table<TCli_text>({
    {TCli_text::Help,
     R"(Использование: ostrelta-calc [ПАРАМЕТРЫ] [ИМЯ=ТЕКСТ ...]
Расчёт трансформатора T2 двухтактного преобразователя с задающим генератором.

Параметры:
  --topology ВИД     half-bridge — полумостовой преобразователь (по умолчанию),
                     full-bridge — мостовой, centre-tapped — с отводом от
                     середины первичной обмотки
  --separator ЗНАК   десятичный разделитель в текстах полей и результатов
                     (по умолчанию — разделитель локали пользователя)
  --example          начать с исходных данных примера, а не с начальных
                     текстов полей
  --design ФАЙЛ      начать с проекта из файла .ostrelta: вид преобразователя,
                     способ задания магнитопровода, десятичный разделитель и
                     тексты полей; --topology, --separator и ИМЯ=ТЕКСТ
                     заменяют то, что записано в файле (с --separator тексты
                     полей переводятся на этот разделитель)
  --save ФАЙЛ        сохранить проект с изменениями из командной строки в файл
                     .ostrelta и вывести исход расчёта; способ задания
                     магнитопровода сохраняется тот, по которому выполнен расчёт
  --report ФАЙЛ      записать отчёт о расчёте: HTML для ФАЙЛ.html и ФАЙЛ.htm,
                     Markdown для ФАЙЛ.md; отчёт о расчёте без ошибки
                     заканчивается стандартными проводами для d1 и d2
  --core ИМЯ         взять из каталога размеры кольца ИМЯ: D_outer, d_inner и
                     h_height (магнитопровод тороидальный, поля S_window,
                     S_core и l_mean получают "0")
  --material ИМЯ     взять из каталога феррит ИМЯ: B_sat (индукция насыщения
                     при 100 °C) и mu_eff (начальная проницаемость); поле
                     значения, которого в каталоге нет, не меняется
  --cores            вывести кольца каталога: имя, D × d × h в мм, источник
  --materials        вывести ферриты каталога: имя, производитель, индукция
                     насыщения при 100 °C и 25 °C, начальная проницаемость,
                     точка Кюри, данные о потерях, источник
  --core-loss ИМЯ F_кГц B_мТл T_°C
                     вывести удельные потери в феррите ИМЯ в кВт/м³ при
                     частоте F, амплитуде синусоидальной индукции B и
                     температуре T (по формуле Штейнмеца из каталога) или
                     «неизвестны» и почему
  --build            после расчёта проверить конструкцию (оценка): как ложатся
                     обмотки на кольцо, потери в магнитопроводе и обмотках,
                     температуру, напряжения выходов при целых витках; феррит —
                     из --material, иначе потери в магнитопроводе неизвестны
  --ambient T_C      температура окружающей среды в °C для --build (40)
  --grade 1|2        класс эмали провода по IEC 60317 для --build (2)
  --rectifier K=bridge|centre-tap
                     выпрямитель выхода K для --build (bridge — мост)
  --diode-drop U_V   падение на диоде в В для --build, всех выходов или K=U_V (0.7)
  --limit-C T_C      температура в °C, выше которой --build предупреждает (100)
  --find-core        подобрать кольца каталога, на которых расчёт проекта
                     завершается без ошибки, от меньшего к большему; феррит —
                     из --material или из полей B_sat и mu_eff
  --explore          перебрать все кольца каталога × ферриты с данными о потерях:
                     расчёт и проверка конструкции каждой пары (как --build с
                     --ambient, --grade, --rectifier, --diode-drop, --limit-C);
                     кандидаты, фронт Парето по объёму и потерям, причины отказа
  --materials-set all|ИМЯ,...
                     ферриты для --explore: all — все с данными о потерях
                     (по умолчанию) или перечисленные через запятую
  --frequencies СПИСОК
                     частоты в кГц через запятую (десятичная точка) для
                     --explore вместо поля F_kHz
  --rank КЛЮЧ        порядок кандидатов --explore: volume — по объёму
                     магнитопровода (по умолчанию), loss — по суммарным
                     потерям, temperature — по температуре, efficiency — по КПД
  --pareto-only      вывести только кандидатов на фронте Парето
  --json             вывести исход расчёта одним объектом JSON (с --cores,
                     --materials и --find-core — каталог или подбор в JSON)
  --batch            читать проекты из стандартного ввода, по одному объекту
                     JSON в строке, и на каждую строку выводить один объект JSON
  --lang ЯЗЫК        язык сообщений, подписей и справки: ru — русский,
                     en — английский (по умолчанию — язык локали: LC_ALL,
                     LC_MESSAGES, LANG; английский для английской локали,
                     иначе русский); десятичный разделитель — по-прежнему
                     из локали или --separator
  --help             вывести эту справку
  --version          вывести версию программы

ИМЯ=ТЕКСТ задаёт текст поля ввода. ИМЯ — одно из полей:
  U_supply U_rise_pct B_sat mu_eff F_kHz
  U_load1 U_load2 U_load3 U_load4 U_load5 I_load1 I_load2 I_load3 I_load4 I_load5
  D_outer d_inner h_height S_window S_core l_mean
Поле, которое не задано, получает начальный текст окна: "0", для U_rise_pct — "15"
(с --example — текст примера).

Строка пакетного режима (--batch):
  {"topology": "full-bridge", "separator": ",", "fields": {"U_supply": "310", ...}}
Ключи topology и separator необязательны; их значения и не заданные поля берутся
из командной строки.
С --design тексты полей проекта из файла служат значениями по умолчанию для
каждой строки; строка, задающая separator, получает их с этим разделителем.

Каталог: встроенные таблицы колец и ферритов и строки файлов пользователя
cores.csv, materials.csv и material_losses.csv (диапазоны потерь своих
ферритов) из папки $XDG_DATA_HOME/ostrelta (если XDG_DATA_HOME не
задана — ~/.local/share/ostrelta). Файл больше 4 МиБ не читается. Строка этих
файлов с ошибкой (в том числе не в UTF-8 или с кавычкой, не закрытой до конца
строки, и со значением, которое не принял бы расчёт) пропускается, о ней
выводится предупреждение, и работа продолжается. Имена колец и ферритов
сравниваются без учёта регистра, буквы К и х можно писать латиницей, а в
размерах — ставить точку или запятую. Для неизвестного имени выводятся
ближайшие известные, код завершения — 64.
Тексты полей берутся по старшинству: ИМЯ=ТЕКСТ, затем --core и --material, затем
файл проекта (--design) или пример (--example), затем начальный текст окна.
--find-core выводит для каждого подходящего кольца его размеры, габаритную
мощность Pгаб и её запас над используемой Pисп, число витков w1, диаметр d1 и
стандартный провод для него, номера предупреждений (их тексты — под таблицей).
Если ни одно кольцо не подходит, выводится сообщение об этом и код завершения 0;
исходные данные, отклонённые на каждом кольце, дают код 2.

С --json расчёт без ошибки добавляет ключ standard_wire: для d1 и для d2_N
каждого нагруженного выхода N — {"iec_mm": ..., "awg": ..., "awg_mm": ...}
(ближайший не тоньше расчётного провод по IEC 60317 и калибр AWG, null, если
калибра нет) или null, если стандартного провода такой толщины нет.
--cores --json и --materials --json выводят список объектов: кольцо —
{"name", "D_outer", "d_inner", "h_height" (мм), "source", "aliases"}, феррит —
{"name", "maker", "B_sat" (Тл, 100 °C), "B_sat_25C" (Тл), "mu_eff", "curie_C"
(°C) — null, если значения нет, — "source", "loss_data" (checked, unchecked,
disputed или none), "loss_ranges" (диапазоны формулы Штейнмеца)}.
--core-loss --json выводит {"material", "f_kHz", "B_mT", "T_C", "Pv_kW_m3"
(null, если потери неизвестны), "loss_data", "range"}. --find-core --json выводит {"candidates": [{"core": кольцо,
"fields": тексты D_outer, d_inner, h_height, "report": объект расчёта}, ...]},
от меньшего кольца к большему; для отклонённых исходных данных — пустой список
и ключ "rejection" с сообщением.
--explore выводит таблицу кандидатов — пар кольца и феррита, которые
наматываются, не нагреваются выше --limit-C и дают каждый выход в пределах
±5 %, — и число пар по каждой причине отказа; --json выводит {"candidates":
[...], "rejected": {"причина": число, ...}, "pareto": [номера кандидатов в
списке]}. Если исходные данные отклонены на каждой паре, код завершения 2.

Коды завершения: 0 — расчёт без ошибки, 1 — ошибка расчёта, 2 — исходные данные
отклонены или заполнены размеры магнитопровода обоих видов, 64 — неверная
командная строка, 74 — ошибка ввода-вывода.
Файл проекта, который не удалось прочитать (--design), даёт код 2; неудачная
запись --save или --report — код 74, и прежний файл остаётся нетронутым.
)"},
    {TCli_text::Usage_hint, "Справка: ostrelta-calc --help"},
    {TCli_text::Unknown_option, "неизвестный параметр"},
    {TCli_text::Missing_option_value, "у параметра нет значения"},
    {TCli_text::Unknown_topology, "неизвестный вид преобразователя (допустимы half-bridge, full-bridge, centre-tapped)"},
    {TCli_text::Unknown_language, "неизвестный язык (допустимы ru, en)"},
    {TCli_text::Unsuitable_separator,
     "десятичным разделителем не может быть пустой текст, цифра, знак, пробел или буква E"},
    {TCli_text::Not_an_assignment, "ожидалось ИМЯ=ТЕКСТ"},
    {TCli_text::Unknown_field, "неизвестное поле ввода"},
    {TCli_text::Silent_end,
     "Заполнены размеры магнитопровода обоих видов, тороидального и нетороидального: расчёт не выполнен."},
    {TCli_text::Line_not_json, "строка не является текстом JSON"},
    {TCli_text::Line_not_object, "строка должна содержать объект JSON"},
    {TCli_text::Unknown_line_key, "неизвестный ключ"},
    {TCli_text::Topology_not_text, "значение topology должно быть строкой"},
    {TCli_text::Separator_not_text, "значение separator должно быть строкой"},
    {TCli_text::Fields_not_object, "значение fields должно быть объектом"},
    {TCli_text::Field_text_not_text, "текст поля должен быть строкой"},
    {TCli_text::Design_with_example, "параметры --design и --example несовместимы: проект берётся или из файла, или из примера"},
    {TCli_text::Not_in_batch, "в пакетном режиме (--batch) параметр не действует"},
    {TCli_text::Report_extension, "отчёт записывается в файл .html, .htm (HTML) или .md (Markdown)"},
    {TCli_text::Options_conflict, "параметры несовместимы"},
    {TCli_text::Option_twice, "параметр задан дважды"},
    {TCli_text::Same_file_twice, "--save и --report указывают на один и тот же файл"},
    {TCli_text::Unknown_core, "в каталоге нет кольца"},
    {TCli_text::Unknown_material, "в каталоге нет феррита"},
    {TCli_text::Nearest_names, "ближайшие по написанию"},
    {TCli_text::Catalog_warning, "предупреждение"},
    {TCli_text::Output_failed, "не удалось записать результат в стандартный вывод"},
    {TCli_text::Batch_line_too_long, "строка длиннее 1 МиБ, она пропущена"},
    {TCli_text::Batch_line_nul, "в строке есть байт NUL, это не текст JSON"},
    {TCli_text::Build_heading, "Конструкция, потери и нагрев (оценка)"},
    {TCli_text::Build_not_checked, "Не проверялась: расчёт не закончен без ошибки."},
    {TCli_text::Build_unknown, "неизвестно"},
    {TCli_text::Build_yes, "да"},
    {TCli_text::Build_no, "нет"},
    {TCli_text::Build_fits, "Обмотки помещаются в окне"},
    {TCli_text::Build_remaining_hole, "Оставшееся отверстие, мм"},
    {TCli_text::Build_copper_fill, "Заполнение окна медью, %"},
    {TCli_text::Build_winding_line, "{1}: витков {2}, провод {3} мм, слоёв {4}, потери {5} Вт"},
    {TCli_text::Build_output_line, "Выход {1}: {2} В при номинальном питании, {3} В при повышенном, отклонение {4} %, ближайшее целое число витков {5}"},
    {TCli_text::Build_core_loss, "Потери в магнитопроводе, Вт"},
    {TCli_text::Build_copper_loss, "Потери в обмотках, Вт"},
    {TCli_text::Build_surface, "Поверхность охлаждения, см²"},
    {TCli_text::Build_temperature, "Температура трансформатора, °C"},
    {TCli_text::Build_runaway, "тепловой разгон"},
    {TCli_text::Build_efficiency, "КПД трансформатора, %"},
    {TCli_text::Build_bad_number, "недопустимое число"},
    {TCli_text::Build_bad_grade, "класс эмали должен быть 1 или 2"},
    {TCli_text::Build_unknown_material,
     "феррита «{1}» из настроек конструкции в файле нет в каталоге: Bнас взята из поля, потери в сердечнике неизвестны"},
    {TCli_text::Build_bad_rectifier, "выпрямитель задаётся как НОМЕР=bridge или НОМЕР=centre-tap, номер выхода от 1 до 5"},
    {TCli_text::Name_column, "Имя"},
    {TCli_text::Size_column, "D × d × h, мм"},
    {TCli_text::Source_column, "Источник"},
    {TCli_text::Maker_column, "Производитель"},
    {TCli_text::B_sat_column, "Bнас 100 °C, Тл"},
    {TCli_text::B_sat_25C_column, "Bнас 25 °C, Тл"},
    {TCli_text::Permeability_column, "µ"},
    {TCli_text::Not_given, "—"},
    {TCli_text::Curie_column, "Tc, °C"},
    {TCli_text::Loss_data_column, "Потери"},
    {TCli_text::Loss_data_checked, "проверены"},
    {TCli_text::Loss_data_unchecked, "не проверены"},
    {TCli_text::Loss_data_disputed, "спорные, не даны"},
    {TCli_text::Loss_data_none, "нет"},
    {TCli_text::Material_without_mu, "у феррита {1} в каталоге нет начальной проницаемости: поле mu_eff не заполнено из каталога"},
    {TCli_text::Material_without_B_sat, "у феррита {1} в каталоге нет индукции насыщения: поле B_sat не заполнено из каталога"},
    {TCli_text::Core_loss_frequency, "у --core-loss частота в кГц должна быть числом больше нуля"},
    {TCli_text::Core_loss_flux_density, "у --core-loss амплитуда индукции в мТл должна быть числом не меньше нуля"},
    {TCli_text::Core_loss_temperature_value, "у --core-loss температура в °C должна быть числом"},
    {TCli_text::Core_loss_result, "Потери в феррите {1} при {2} кГц, {3} мТл, {4} °C: {5} кВт/м³"},
    {TCli_text::Core_loss_unknown, "Потери в феррите {1} при {2} кГц, {3} мТл, {4} °C: неизвестны"},
    {TCli_text::Core_loss_estimate, "Оценка по формуле Штейнмеца для синусоидальной индукции (данные о потерях: {1}); такие формулы повторяют кривые производителя с точностью около 20–40 %."},
    {TCli_text::Core_loss_no_data, "У феррита нет коэффициентов потерь (данные о потерях: {1})."},
    {TCli_text::Core_loss_no_range, "Частота вне диапазонов, для которых у феррита есть коэффициенты: {1} кГц."},
    {TCli_text::Core_loss_temperature, "Потери даются для температуры от −40 до +150 °C."},
    {TCli_text::Overall_power_column, "Pгаб, Вт"},
    {TCli_text::Margin_column, "Запас над Pисп, %"},
    {TCli_text::Turns_column, "w1"},
    {TCli_text::Primary_wire_column, "d1, мм"},
    {TCli_text::Standard_wire_column, "Провод d1"},
    {TCli_text::Warnings_column, "Предупреждения"},
    {TCli_text::Standard_wire_iec_and_awg, "{1} мм, AWG {2}"},
    {TCli_text::Standard_wire_iec_only, "{1} мм, AWG нет"},
    {TCli_text::Standard_wire_none, "нет"},
    {TCli_text::Search_warnings_heading, "Предупреждения:"},
    {TCli_text::No_ring_works, "Ни на одном кольце каталога расчёт не завершается без ошибки."},
    {TCli_text::Explore_bad_rank, "ключ --rank: volume, loss, temperature или efficiency"},
    {TCli_text::Explore_bad_materials, "--materials-set: all или имена ферритов через запятую"},
    {TCli_text::Explore_bad_frequencies, "--frequencies: частоты в кГц больше нуля через запятую, с десятичной точкой"},
    {TCli_text::Explore_only, "параметр действует только с --explore"},
    {TCli_text::Material_column, "Феррит"},
    {TCli_text::Frequency_column, "F, кГц"},
    {TCli_text::Volume_column, "V, см³"},
    {TCli_text::Core_loss_column, "Pс, Вт"},
    {TCli_text::Copper_loss_column, "Pм, Вт"},
    {TCli_text::Total_loss_column, "P, Вт"},
    {TCli_text::Temperature_column, "T, °C"},
    {TCli_text::Efficiency_column, "КПД, %"},
    {TCli_text::Pareto_column, "Парето"},
    {TCli_text::Pareto_mark, "да"},
    {TCli_text::Explore_no_candidate, "Ни одна пара кольца и феррита не подходит."},
    {TCli_text::Explore_summary, "Проверено пар: {1}, кандидатов: {2}."},
    {TCli_text::Explore_not_candidates, "Не подошли:"},
});
// clang-format on

// The same texts in English.
// clang-format off
constexpr auto English_texts = Text_table<TCli_text>({
    {TCli_text::Help,
     R"(Usage: ostrelta-calc [OPTIONS] [NAME=TEXT ...]
Calculates transformer T2 of a push-pull converter driven by a master
oscillator.

Options:
  --topology KIND    half-bridge: half-bridge converter (the default),
                     full-bridge: full-bridge converter, centre-tapped:
                     primary winding with a centre tap
  --separator SIGN   decimal separator of the field texts and the results
                     (by default, that of the user's locale)
  --example          start from the input of the worked example rather than
                     the initial field texts
  --design FILE      start from the design in an .ostrelta file: converter,
                     core entry, decimal separator and field texts;
                     --topology, --separator and NAME=TEXT replace what the
                     file holds (with --separator, the field texts are
                     converted to that separator)
  --save FILE        save the design, with the changes made on the command
                     line, to an .ostrelta file and print the outcome of the
                     calculation; the core entry saved is the one the
                     calculation used
  --report FILE      write a report of the calculation: HTML for FILE.html and
                     FILE.htm, Markdown for FILE.md; the report of a
                     calculation without an error ends with the standard
                     wires for d1 and d2
  --core NAME        take the dimensions of ring NAME from the catalogue:
                     D_outer, d_inner and h_height (the core is toroidal, and
                     the fields S_window, S_core and l_mean get "0")
  --material NAME    take ferrite NAME from the catalogue: B_sat (saturation
                     flux density at 100 °C) and mu_eff (initial
                     permeability); the field of a value the catalogue does
                     not give is left as it is
  --cores            list the rings of the catalogue: name, D × d × h in mm,
                     source
  --materials        list the ferrites of the catalogue: name, maker,
                     saturation flux density at 100 °C and 25 °C, initial
                     permeability, Curie point, loss data, source
  --core-loss NAME F_kHz B_mT T_C
                     print the core loss density of ferrite NAME in kW/m³ at
                     frequency F, sinusoidal peak flux density B and
                     temperature T (by the catalogue's Steinmetz fit), or
                     "unknown" and why
  --build            after the calculation, check the build (an estimate): how
                     the windings lie on the ring, the core and winding
                     losses, the temperature, the outputs with whole turns;
                     the ferrite is --material's, else the core loss is unknown
  --ambient T_C      ambient temperature for --build (40)
  --grade 1|2        enamel grade of the wire per IEC 60317 for --build (2)
  --rectifier K=bridge|centre-tap
                     the rectifier of output K for --build (bridge)
  --diode-drop U_V   diode drop for --build, of every output or K=U_V (0.7)
  --limit-C T_C      temperature above which --build warns (100)
  --find-core        find the rings of the catalogue on which the design's
                     calculation ends without an error, smallest first; the
                     ferrite comes from --material or from the fields B_sat
                     and mu_eff
  --explore          try every ring of the catalogue in every ferrite with loss
                     data: the calculation and the build check of each pair
                     (as --build, with --ambient, --grade, --rectifier,
                     --diode-drop, --limit-C); the candidates, the Pareto
                     front on volume and loss, the reasons for the others
  --materials-set all|NAME,...
                     the ferrites of --explore: all, every one with loss data
                     (the default), or those named, separated by commas
  --frequencies LIST
                     frequencies in kHz separated by commas (decimal point)
                     for --explore, in place of the field F_kHz
  --rank KEY         order of the candidates of --explore: volume, by core
                     volume (the default), loss, by total loss, temperature,
                     efficiency
  --pareto-only      print only the candidates on the Pareto front
  --json             print the outcome of the calculation as one JSON object
                     (with --cores, --materials and --find-core, the catalogue
                     or the search as JSON)
  --batch            read designs from standard input, one JSON object a line,
                     and print one JSON object for each line
  --lang LANGUAGE    language of the messages, captions and help: ru (Russian)
                     or en (English); by default that of the locale (LC_ALL,
                     LC_MESSAGES, LANG): English for an English locale,
                     Russian for any other; the decimal separator still comes
                     from the locale or --separator
  --help             print this help
  --version          print the version of the program

NAME=TEXT sets the text of an input field. NAME is one of the fields:
  U_supply U_rise_pct B_sat mu_eff F_kHz
  U_load1 U_load2 U_load3 U_load4 U_load5 I_load1 I_load2 I_load3 I_load4 I_load5
  D_outer d_inner h_height S_window S_core l_mean
A field that is not given gets the initial text of the window: "0", and "15"
for U_rise_pct (with --example, the text of the example).

A line in batch mode (--batch):
  {"topology": "full-bridge", "separator": ",", "fields": {"U_supply": "310", ...}}
The keys topology and separator are optional; their values and the fields a
line does not give come from the command line.
With --design, the field texts of the file's design are the defaults of every
line; a line that sets separator gets them with that separator.

Catalogue: the built-in tables of rings and ferrites, plus the rows of the
user's files cores.csv, materials.csv and material_losses.csv (the loss ranges
of the user's own ferrites) in the folder $XDG_DATA_HOME/ostrelta
(~/.local/share/ostrelta when XDG_DATA_HOME is not set). A file larger than
4 MiB is not read. A row of these files with a mistake (also one that is not
UTF-8, leaves a quotation mark open to the end of its line or holds a value the
calculation would not take) is skipped with a warning, and the run goes on.
Names of rings and ferrites are compared without regard to case, the Cyrillic
letters of ring names that look like K and x may be typed as those Latin
letters, and a dimension may have a point or a comma. For an unknown name the
nearest known names are printed, and the exit status is 64.
The field texts are taken in this order of precedence: NAME=TEXT, then --core
and --material, then the design file (--design) or the example (--example),
then the initial text of the window.
For each suitable ring, --find-core prints its dimensions, the overall power
Poverall and its margin over the used power Pused, the primary turns w1, the
diameter d1 and the standard wire for it, and the numbers of the warnings
(their texts follow the table). If no ring works, a message says so and the
exit status is 0; input rejected on every ring gives status 2.

With --json, a calculation without an error adds the key standard_wire: for
d1 and for d2_N of each loaded output N, {"iec_mm": ..., "awg": ..., "awg_mm":
...} (the nearest IEC 60317 wire not thinner than calculated and the AWG gauge,
null if there is no gauge), or null if there is no standard wire that thick.
--cores --json and --materials --json print a list of objects: a ring is
{"name", "D_outer", "d_inner", "h_height" (mm), "source", "aliases"}, a ferrite
is {"name", "maker", "B_sat" (T, 100 °C), "B_sat_25C" (T), "mu_eff", "curie_C"
(°C) (null where there is no value), "source", "loss_data" (checked,
unchecked, disputed or none), "loss_ranges" (the Steinmetz ranges)}.
--core-loss --json prints {"material", "f_kHz", "B_mT", "T_C", "Pv_kW_m3"
(null when the loss is unknown), "loss_data", "range"}. --find-core --json prints {"candidates": [{"core": ring, "fields":
texts of D_outer, d_inner, h_height, "report": calculation object}, ...]},
smallest ring first; for rejected input, an empty list and the key
"rejection" with the message.
--explore prints a table of the candidates, the pairs of ring and ferrite that
can be wound, stay under --limit-C and give every output within ±5 %, and the
number of pairs for each reason the others fail; --json prints {"candidates":
[...], "rejected": {"reason": count, ...}, "pareto": [positions in the list of
candidates]}. Input rejected on every pair gives status 2.

Exit status: 0: the calculation ended without an error; 1: calculation error;
2: the input was rejected, or core dimensions of both kinds are filled in; 64:
wrong command line; 74: input/output error.
A design file that cannot be read (--design) gives status 2; a failed write of
--save or --report gives 74, and the earlier file is left untouched.
)"},
    {TCli_text::Usage_hint, "Help: ostrelta-calc --help"},
    {TCli_text::Unknown_option, "unknown option"},
    {TCli_text::Missing_option_value, "option needs a value"},
    {TCli_text::Unknown_topology, "unknown converter (half-bridge, full-bridge and centre-tapped are known)"},
    {TCli_text::Unknown_language, "unknown language (ru, en are known)"},
    {TCli_text::Unsuitable_separator,
     "a decimal separator cannot be empty text, a digit, a sign, a space or the letter E"},
    {TCli_text::Not_an_assignment, "expected NAME=TEXT"},
    {TCli_text::Unknown_field, "unknown input field"},
    {TCli_text::Silent_end,
     "Core dimensions of both kinds, toroidal and non-toroidal, are filled in: no calculation was made."},
    {TCli_text::Line_not_json, "the line is not JSON text"},
    {TCli_text::Line_not_object, "the line must hold a JSON object"},
    {TCli_text::Unknown_line_key, "unknown key"},
    {TCli_text::Topology_not_text, "the value of topology must be a string"},
    {TCli_text::Separator_not_text, "the value of separator must be a string"},
    {TCli_text::Fields_not_object, "the value of fields must be an object"},
    {TCli_text::Field_text_not_text, "the text of a field must be a string"},
    {TCli_text::Design_with_example, "options --design and --example cannot be combined: the design comes either from a file or from the example"},
    {TCli_text::Not_in_batch, "the option does not apply in batch mode (--batch)"},
    {TCli_text::Report_extension, "a report is written to a .html, .htm (HTML) or .md (Markdown) file"},
    {TCli_text::Options_conflict, "options cannot be combined"},
    {TCli_text::Option_twice, "the option is given twice"},
    {TCli_text::Same_file_twice, "--save and --report name the same file"},
    {TCli_text::Unknown_core, "no such ring in the catalogue"},
    {TCli_text::Unknown_material, "no such ferrite in the catalogue"},
    {TCli_text::Nearest_names, "nearest in spelling"},
    {TCli_text::Catalog_warning, "warning"},
    {TCli_text::Output_failed, "could not write the output to standard output"},
    {TCli_text::Batch_line_too_long, "the line is longer than 1 MiB and is skipped"},
    {TCli_text::Batch_line_nul, "the line holds a NUL byte, which is not JSON text"},
    {TCli_text::Build_heading, "Build, losses and heat (estimate)"},
    {TCli_text::Build_not_checked, "Not checked: the calculation did not end without error."},
    {TCli_text::Build_unknown, "unknown"},
    {TCli_text::Build_yes, "yes"},
    {TCli_text::Build_no, "no"},
    {TCli_text::Build_fits, "The windings fit the window"},
    {TCli_text::Build_remaining_hole, "Remaining hole, mm"},
    {TCli_text::Build_copper_fill, "Copper fill of the window, %"},
    {TCli_text::Build_winding_line, "{1}: turns {2}, wire {3} mm, layers {4}, loss {5} W"},
    {TCli_text::Build_output_line, "Output {1}: {2} V at the nominal supply, {3} V at the raised supply, deviation {4} %, closest whole number of turns {5}"},
    {TCli_text::Build_core_loss, "Core loss, W"},
    {TCli_text::Build_copper_loss, "Winding loss, W"},
    {TCli_text::Build_surface, "Cooling surface, cm²"},
    {TCli_text::Build_temperature, "Transformer temperature, °C"},
    {TCli_text::Build_runaway, "thermal runaway"},
    {TCli_text::Build_efficiency, "Transformer efficiency, %"},
    {TCli_text::Build_bad_number, "not an admissible number"},
    {TCli_text::Build_bad_grade, "the enamel grade must be 1 or 2"},
    {TCli_text::Build_unknown_material,
     "the ferrite “{1}” of the file's build setup is not in the catalogue: Bsat is the field's, the core loss unknown"},
    {TCli_text::Build_bad_rectifier, "a rectifier is given as NUMBER=bridge or NUMBER=centre-tap, the output number from 1 to 5"},
    {TCli_text::Name_column, "Name"},
    {TCli_text::Size_column, "D × d × h, mm"},
    {TCli_text::Source_column, "Source"},
    {TCli_text::Maker_column, "Maker"},
    {TCli_text::B_sat_column, "Bsat 100 °C, T"},
    {TCli_text::B_sat_25C_column, "Bsat 25 °C, T"},
    {TCli_text::Permeability_column, "µ"},
    {TCli_text::Not_given, "—"},
    {TCli_text::Curie_column, "Tc, °C"},
    {TCli_text::Loss_data_column, "Loss data"},
    {TCli_text::Loss_data_checked, "checked"},
    {TCli_text::Loss_data_unchecked, "unchecked"},
    {TCli_text::Loss_data_disputed, "disputed, not given"},
    {TCli_text::Loss_data_none, "none"},
    {TCli_text::Material_without_mu, "the catalogue gives no initial permeability for ferrite {1}: the field mu_eff was not filled from the catalogue"},
    {TCli_text::Material_without_B_sat, "the catalogue gives no saturation flux density for ferrite {1}: the field B_sat was not filled from the catalogue"},
    {TCli_text::Core_loss_frequency, "the frequency in kHz of --core-loss must be a number above zero"},
    {TCli_text::Core_loss_flux_density, "the peak flux density in mT of --core-loss must be a number not below zero"},
    {TCli_text::Core_loss_temperature_value, "the temperature in °C of --core-loss must be a number"},
    {TCli_text::Core_loss_result, "Core loss of ferrite {1} at {2} kHz, {3} mT, {4} °C: {5} kW/m³"},
    {TCli_text::Core_loss_unknown, "Core loss of ferrite {1} at {2} kHz, {3} mT, {4} °C: unknown"},
    {TCli_text::Core_loss_estimate, "An estimate by the Steinmetz equation for sinusoidal flux (loss data: {1}); such fits follow the maker's curves to about 20–40 %."},
    {TCli_text::Core_loss_no_data, "The ferrite has no loss coefficients (loss data: {1})."},
    {TCli_text::Core_loss_no_range, "The frequency is outside the ranges for which the ferrite has coefficients: {1} kHz."},
    {TCli_text::Core_loss_temperature, "Core loss is given for temperatures from −40 to +150 °C."},
    {TCli_text::Overall_power_column, "Poverall, W"},
    {TCli_text::Margin_column, "Margin over Pused, %"},
    {TCli_text::Turns_column, "w1"},
    {TCli_text::Primary_wire_column, "d1, mm"},
    {TCli_text::Standard_wire_column, "Wire for d1"},
    {TCli_text::Warnings_column, "Warnings"},
    {TCli_text::Standard_wire_iec_and_awg, "{1} mm, AWG {2}"},
    {TCli_text::Standard_wire_iec_only, "{1} mm, no AWG"},
    {TCli_text::Standard_wire_none, "none"},
    {TCli_text::Search_warnings_heading, "Warnings:"},
    {TCli_text::No_ring_works, "The calculation ends with an error on every ring of the catalogue."},
    {TCli_text::Explore_bad_rank, "the key of --rank: volume, loss, temperature or efficiency"},
    {TCli_text::Explore_bad_materials, "--materials-set: all, or names of ferrites separated by commas"},
    {TCli_text::Explore_bad_frequencies, "--frequencies: frequencies in kHz above zero separated by commas, with a decimal point"},
    {TCli_text::Explore_only, "the option works only with --explore"},
    {TCli_text::Material_column, "Ferrite"},
    {TCli_text::Frequency_column, "F, kHz"},
    {TCli_text::Volume_column, "V, cm³"},
    {TCli_text::Core_loss_column, "Pcore, W"},
    {TCli_text::Copper_loss_column, "Pcu, W"},
    {TCli_text::Total_loss_column, "P, W"},
    {TCli_text::Temperature_column, "T, °C"},
    {TCli_text::Efficiency_column, "Efficiency, %"},
    {TCli_text::Pareto_column, "Pareto"},
    {TCli_text::Pareto_mark, "yes"},
    {TCli_text::Explore_no_candidate, "No pair of ring and ferrite works."},
    {TCli_text::Explore_summary, "Pairs checked: {1}, candidates: {2}."},
    {TCli_text::Explore_not_candidates, "Not suitable:"},
});
// clang-format on

}  // namespace

// Returns the text for id in the current language. The result is a view, not a copy. It points
// into the namespace-scope constexpr tables above, which last for the whole run, so a caller may
// keep it without copying. Texts with slots such as {1} come back with the slots still in place;
// Cli_text_with is the form that fills them.
std::string_view Cli_text(TCli_text id)
{
    // The identifier's numeric value is the position used in both tables. The same position is
    // read from the Russian and the English table alike, so every TCli_text identifier needs an
    // entry in each table. Adding an identifier to only one table leaves the other lookup without
    // its text.
    const auto at = static_cast<std::size_t>(id);
    // Both table reads are function arguments, so both run on every call, whichever language is
    // current. In_current_language only decides which of the two already-fetched texts is
    // returned.
    return In_current_language(Russian_texts[at], English_texts[at]);
}

// Fetches the text for id in the current language and fills two values into it, returning an owned
// string. The result does not depend on how long first and second live. The texts name their slots
// {1} and {2}, and first and second are the values meant for them. For example, Explore_summary is
// "Pairs checked: {1}, candidates: {2}." in English, so passing "12" and "3" is meant to give
// "Pairs checked: 12, candidates: 3.". A text with a single slot, such as Material_without_mu with
// {1}, takes its value from first.
std::string Cli_text_with(TCli_text id, std::string_view first, std::string_view second)
{
    // The language is chosen before any filling, because Cli_text returns the text already picked
    // for the current language. The values are therefore put into the slots of that text, and the
    // filled-in string follows the language in force. The values themselves are passed through as
    // given.
    return Filled_in(Cli_text(id), {first, second});
}

}  // namespace ostrelta
