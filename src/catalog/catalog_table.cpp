#include "catalog/catalog_table.h"

#include "base/utf8_text.h"
#include "catalog/trimmed.h"

namespace ostrelta {

namespace {

TTable_refusal Refusal(TCatalog_text id, std::string_view first = {}, std::string_view second = {})
{
    return {Catalog_text_with(id, first, second)};
}

}  // namespace

std::optional<std::size_t> TCatalog_table::Column(std::string_view name) const
{
    const auto found = columns.find(name);
    if (found == columns.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::variant<TCatalog_table, TTable_refusal> Read_catalog_table(std::string_view text,
                                                                std::span<const std::string_view> required)
{
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (text.starts_with(byte_order_mark)) {
        text.remove_prefix(byte_order_mark.size());
    }
    TCsv_reader reader(text);
    const std::optional<TCsv_record> header = reader.Next();
    if (!header) {
        return Refusal(TCatalog_text::Empty);
    }
    if (header->fault) {
        return Refusal(TCatalog_text::Broken_header, Fault_text(*header));
    }
    TCatalog_table table;
    table.column_count = header->fields.size();
    for (std::size_t at = 0; at < header->fields.size(); ++at) {
        const std::string_view name = Trimmed(header->fields[at]);
        if (name.empty()) {
            continue;
        }
        if (!table.columns.emplace(std::string(name), at).second) {
            return Refusal(TCatalog_text::Duplicate_column, Shortened(name, 40));
        }
    }
    std::vector<std::string_view> missing;
    for (const std::string_view name : required) {
        if (!table.Column(name)) {
            missing.push_back(name);
        }
    }
    if (!missing.empty()) {
        std::string list;
        for (const std::string_view name : missing) {
            if (!list.empty()) {
                list += ", ";
            }
            list += Catalog_text_with(TCatalog_text::Column_name_quoted, name);
        }
        return Refusal(missing.size() == 1 ? TCatalog_text::Missing_column : TCatalog_text::Missing_columns, list);
    }
    table.rows = reader;
    return table;
}

}  // namespace ostrelta
