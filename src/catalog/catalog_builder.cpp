#include "catalog/catalog_builder.h"

#include "base/small_file.h"
#include "base/utf8_text.h"
#include "catalog/catalog_table.h"
#include "catalog/core_row.h"
#include "catalog/material_row.h"
#include "catalog/name_matching.h"

#include <algorithm>
#include <system_error>
#include <variant>
#include <vector>

namespace ostrelta {

namespace {

// How much of a name a message quotes.
constexpr std::size_t Quoted_characters = 40;

std::vector<std::u32string> Keys(const std::vector<std::string_view>& names)
{
    std::vector<std::u32string> keys;
    keys.reserve(names.size());
    for (const std::string_view name : names) {
        keys.push_back(Name_key(name));
    }
    return keys;
}

// Takes the names of a row unless one is taken already, which is then the
// row's fault. The names of one row may repeat each other.
void Take_names(std::set<std::u32string>& taken, const std::vector<std::string_view>& names, TRow_reader& row)
{
    if (row.Fault()) {
        return;
    }
    const std::vector<std::u32string> keys = Keys(names);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (taken.contains(keys[i])) {
            row.Fail(Catalog_text_with(TCatalog_text::Name_taken, Shortened(names[i], Quoted_characters)));
            return;
        }
    }
    taken.insert(keys.begin(), keys.end());
}

std::vector<std::string_view> Names_of(const TCore_ring& ring)
{
    std::vector<std::string_view> names{ring.name};
    names.insert(names.end(), ring.aliases.begin(), ring.aliases.end());
    return names;
}

}  // namespace

TCatalog_builder::TCatalog_builder(TCatalog start) : catalog_(std::move(start))
{
    for (const TCore_ring& ring : catalog_.cores) {
        for (const std::u32string& key : Keys(Names_of(ring))) {
            core_names_.insert(key);
        }
    }
    for (const TFerrite_material& material : catalog_.materials) {
        material_names_.insert(Name_key(material.name));
    }
    own_materials_from_ = catalog_.materials.size();
}

void TCatalog_builder::Add_problem(const std::filesystem::path& file, long line, std::string reason)
{
    catalog_.problems.push_back({file, line, std::move(reason)});
}

template <typename Entry, typename Read_entry, typename Names_of_entry>
void TCatalog_builder::Add_rows(std::string_view text, const std::filesystem::path& file,
                                std::span<const std::string_view> columns, Read_entry read_entry,
                                Names_of_entry names_of, std::set<std::u32string>& taken, std::vector<Entry>& entries)
{
    auto read = Read_catalog_table(text, columns);
    if (auto* refusal = std::get_if<TTable_refusal>(&read)) {
        Add_problem(file, 0, std::move(refusal->reason));
        return;
    }
    auto& table = std::get<TCatalog_table>(read);
    while (const std::optional<TCsv_record> record = table.rows.Next()) {
        TRow_reader row(table, *record);
        Entry entry = read_entry(row);
        Take_names(taken, names_of(entry), row);
        if (row.Fault()) {
            Add_problem(file, row.Line(), *row.Fault());
        } else {
            entries.push_back(std::move(entry));
        }
    }
}

void TCatalog_builder::Add_cores(std::string_view text, const std::filesystem::path& file,
                                 const std::optional<std::string>& default_source)
{
    Add_rows(
        text, file, Core_columns(!default_source),
        [&default_source](TRow_reader& row) { return Core_of_row(row, default_source); }, Names_of, core_names_,
        catalog_.cores);
}

void TCatalog_builder::Add_materials(std::string_view text, const std::filesystem::path& file,
                                     const std::optional<std::string>& default_source)
{
    Add_rows(
        text, file, Material_columns(!default_source),
        [&default_source](TRow_reader& row) { return Material_of_row(row, default_source); },
        [](const TFerrite_material& material) { return std::vector<std::string_view>{material.name}; }, material_names_,
        catalog_.materials);
}

std::optional<std::size_t> TCatalog_builder::Material_for_range(const std::map<std::u32string, std::size_t>& index,
                                                                const std::string& name, TRow_reader& row) const
{
    const auto found = index.find(Name_key(name));
    const std::string quoted = Shortened(name, Quoted_characters);
    if (found == index.end()) {
        row.Fail(Catalog_text_with(TCatalog_text::Range_of_unknown_material, quoted));
        return std::nullopt;
    }
    if (found->second < own_materials_from_) {
        row.Fail(Catalog_text_with(TCatalog_text::Range_of_shipped_material, quoted));
        return std::nullopt;
    }
    if (catalog_.materials[found->second].loss_data == TLoss_data::Disputed) {
        row.Fail(Catalog_text_with(TCatalog_text::Range_of_disputed_material, quoted));
        return std::nullopt;
    }
    return found->second;
}

void TCatalog_builder::Add_loss_ranges(std::string_view text, const std::filesystem::path& file,
                                       const std::optional<std::string>& default_source)
{
    auto read = Read_catalog_table(text, Loss_range_columns(!default_source));
    if (auto* refusal = std::get_if<TTable_refusal>(&read)) {
        Add_problem(file, 0, std::move(refusal->reason));
        return;
    }
    auto& table = std::get<TCatalog_table>(read);
    std::map<std::u32string, std::size_t> index;
    for (std::size_t at = 0; at < catalog_.materials.size(); ++at) {
        index.emplace(Name_key(catalog_.materials[at].name), at);
    }
    std::set<std::size_t> given;
    while (const std::optional<TCsv_record> record = table.rows.Next()) {
        TRow_reader row(table, *record);
        std::string name;
        const TSteinmetz_range range = Loss_range_of_row(row, default_source.has_value(), name);
        const std::optional<std::size_t> at = row.Fault() ? std::nullopt : Material_for_range(index, name, row);
        if (!at) {
            Add_problem(file, row.Line(), *row.Fault());
            continue;
        }
        catalog_.materials[*at].loss_ranges.push_back(range);
        given.insert(*at);
    }
    for (const std::size_t at : given) {
        TFerrite_material& material = catalog_.materials[at];
        std::stable_sort(material.loss_ranges.begin(), material.loss_ranges.end(),
                         [](const TSteinmetz_range& a, const TSteinmetz_range& b) { return a.f_min_Hz < b.f_min_Hz; });
        if (material.loss_data == TLoss_data::None) {
            material.loss_data = TLoss_data::Unchecked;
        }
    }
}

std::optional<std::string> TCatalog_builder::File_text(const std::filesystem::path& file)
{
    std::error_code error;
    if (std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    auto read = Read_small_file(file, User_catalog_file_limit);
    if (auto* refusal = std::get_if<TRead_refusal>(&read)) {
        Add_problem(file, 0,
                    refusal->too_big
                        ? Catalog_text_with(TCatalog_text::Too_big, std::to_string(User_catalog_file_limit >> 20U))
                        : std::move(refusal->reason));
        return std::nullopt;
    }
    return std::get<std::string>(std::move(read));
}

void TCatalog_builder::Add_cores_file(const std::filesystem::path& file)
{
    if (const std::optional<std::string> text = File_text(file)) {
        Add_cores(*text, file, file.string());
    }
}

void TCatalog_builder::Add_materials_file(const std::filesystem::path& file)
{
    if (const std::optional<std::string> text = File_text(file)) {
        Add_materials(*text, file, file.string());
    }
}

void TCatalog_builder::Add_loss_ranges_file(const std::filesystem::path& file)
{
    if (const std::optional<std::string> text = File_text(file)) {
        Add_loss_ranges(*text, file, file.string());
    }
}

}  // namespace ostrelta
