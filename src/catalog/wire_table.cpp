#include "catalog/wire_table.h"

#include "catalog/catalog_table.h"
#include "catalog/name_matching.h"
#include "catalog/row_reader.h"

#include <algorithm>
#include <array>
#include <set>
#include <variant>

namespace ostrelta {

namespace {

constexpr std::array<std::string_view, 4> Columns{"standard", "name", "conductor_diameter_mm", "source"};

bool Thinner(const TWire_size& a, const TWire_size& b)
{
    return a.diameter < b.diameter;
}

}  // namespace

std::optional<int> Awg_gauge(std::string_view name)
{
    constexpr std::array<std::string_view, 4> zeros{"0", "00", "000", "0000"};
    constexpr std::array<std::string_view, 4> slashed{"1/0", "2/0", "3/0", "4/0"};
    for (std::size_t i = 0; i < zeros.size(); ++i) {
        if (name == zeros[i] || name == slashed[i]) {
            return -static_cast<int>(i);
        }
    }
    if (name.empty() || name.size() > 2 || name[0] == '0' ||
        !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int gauge = 0;
    for (const char c : name) {
        gauge = gauge * 10 + (c - '0');
    }
    return gauge;
}

TWire_table Read_wire_table(std::string_view text, const std::filesystem::path& file)
{
    TWire_table wires;
    auto read = Read_catalog_table(text, Columns);
    if (auto* refusal = std::get_if<TTable_refusal>(&read)) {
        wires.problems.push_back({file, 0, std::move(refusal->reason)});
        return wires;
    }
    auto& table = std::get<TCatalog_table>(read);
    std::set<std::u32string> iec_names;
    std::set<int> gauges;
    while (const std::optional<TCsv_record> record = table.rows.Next()) {
        TRow_reader row(table, *record);
        const std::string standard = row.Name("standard");
        TWire_size wire;
        wire.name = row.Name("name");
        TCatalog_number diameter = row.Positive("conductor_diameter_mm");
        const std::optional<TCatalog_number> grade1 = row.Optional_positive("overall_diameter_grade1_mm");
        const std::optional<TCatalog_number> grade2 = row.Optional_positive("overall_diameter_grade2_mm");
        wire.source = row.Name("source");
        wire.diameter = diameter.value;
        wire.diameter_text = std::move(diameter.text);
        if (grade1) {
            wire.overall_grade1_mm = grade1->value;
        }
        if (grade2) {
            wire.overall_grade2_mm = grade2->value;
        }
        if (!row.Fault()) {
            if (standard == "IEC 60317") {
                if (!iec_names.insert(Name_key(wire.name)).second) {
                    row.Fail(Catalog_text_with(TCatalog_text::Name_taken, wire.name));
                }
            } else if (standard == "AWG") {
                wire.awg = Awg_gauge(wire.name);
                if (!wire.awg) {
                    row.Fail(Catalog_text_with(TCatalog_text::Unknown_awg_gauge, wire.name));
                } else if (!gauges.insert(*wire.awg).second) {
                    row.Fail(Catalog_text_with(TCatalog_text::Name_taken, wire.name));
                }
            } else {
                row.Fail(Catalog_text_with(TCatalog_text::Unknown_wire_standard, standard));
            }
        }
        if (row.Fault()) {
            wires.problems.push_back({file, row.Line(), *row.Fault()});
        } else {
            (wire.awg ? wires.awg : wires.iec).push_back(std::move(wire));
        }
    }
    std::stable_sort(wires.iec.begin(), wires.iec.end(), Thinner);
    std::stable_sort(wires.awg.begin(), wires.awg.end(), Thinner);
    return wires;
}

}  // namespace ostrelta
