#include "design/report_html.h"

#include "base/markup_escape.h"
#include "design/report_content.h"

namespace ostrelta {

namespace {

// Plain enough for any browser and for paper.
constexpr std::string_view Style = R"(
body { font-family: sans-serif; margin: 2em; color: #000; background: #fff; }
h1 { font-size: 1.5em; }
h2 { font-size: 1.2em; margin-top: 1.5em; }
h3 { font-size: 1em; }
table { border-collapse: collapse; margin: 0.5em 0; }
th, td { border: 1px solid #000; padding: 0.2em 0.6em; text-align: left; vertical-align: top; }
td.text { white-space: pre-wrap; }
tr.outputs td { font-weight: bold; }
tr.output td.caption { padding-left: 2em; }
figure { margin: 1em 0; }
figure svg { width: 100%; max-width: 460px; height: auto; }
p.note { font-size: 0.9em; }
@media print { body { margin: 0; } table, figure { page-break-inside: avoid; } }
)";

void Element(std::string& out, std::string_view tag, std::string_view text)
{
    out += '<';
    out += tag;
    out += '>';
    out += Html_escaped(text);
    out += "</";
    out += tag;
    out += ">\n";
}

void Table_head(std::string& out, std::string_view first, std::string_view second)
{
    out += "<table>\n<thead><tr><th>";
    out += Html_escaped(first);
    out += "</th><th>";
    out += Html_escaped(second);
    out += "</th></tr></thead>\n<tbody>\n";
}

void Line(std::string& out, const TReport_line& line)
{
    if (!line.value) {
        out += "<tr class=\"outputs\"><td colspan=\"2\">";
        out += Html_escaped(line.caption);
        out += "</td></tr>\n";
        return;
    }
    out += line.of_output ? "<tr class=\"output\">" : "<tr>";
    out += "<td class=\"caption\">";
    out += Html_escaped(line.caption);
    out += "</td><td class=\"text\">";
    out += Html_escaped(*line.value);
    out += "</td></tr>\n";
}

void Table(std::string& out, const std::vector<TReport_line>& lines, std::string_view first, std::string_view second)
{
    Table_head(out, first, second);
    for (const TReport_line& line : lines) {
        Line(out, line);
    }
    out += "</tbody>\n</table>\n";
}

void Build_section(std::string& out, const TBuild_sheet& sheet, const TReport_content& content)
{
    Element(out, "h2", sheet.heading);
    if (!sheet.checked) {
        Element(out, "p", sheet.not_checked);
        return;
    }
    Element(out, "p", sheet.setup_line);
    if (!sheet.drawing_svg.empty()) {
        out += "<figure class=\"ring\">\n";
        out += sheet.drawing_svg;
        out += "<figcaption>" + Html_escaped(sheet.drawing_caption) + "</figcaption>\n</figure>\n";
    }
    for (const TSheet_group& group : sheet.groups) {
        Element(out, "h3", group.heading);
        Table(out, group.lines, content.quantity_column, content.value_column);
    }
    if (!sheet.warnings.empty()) {
        Element(out, "h3", sheet.warnings_heading);
        for (const std::string& warning : sheet.warnings) {
            Element(out, "p", warning);
        }
    }
    out += "<p class=\"note\">" + Html_escaped(sheet.estimate_note) + "</p>\n";
}

}  // namespace

std::string Report_html(const TDesign& design, const TDesign_report& report, const TReport_facts& facts)
{
    const TReport_content content = Report_content(design, report, facts);
    std::string out;
    out += "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"";
    out += content.language;
    out += "\" xml:lang=\"";
    out += content.language;
    out += "\">\n<head>\n";
    out += "<meta charset=\"utf-8\"/>\n";
    Element(out, "title", content.title);
    out += "<style>";
    out += Style;
    out += "</style>\n</head>\n<body>\n";

    Element(out, "h1", content.title);
    out += "<p>" + Html_escaped(content.date_line) + "<br/>\n" + Html_escaped(content.program_line) + "</p>\n";

    Element(out, "h2", content.converter);
    out += "<figure>\n";
    out += content.schematic;
    out += "<figcaption>" + Html_escaped(content.schematic_caption) + "</figcaption>\n</figure>\n";

    Element(out, "h2", content.inputs_heading);
    out += "<p>" + Html_escaped(content.core_entry_mode_line) + "<br/>\n";
    if (!content.parts_line.empty()) {
        out += Html_escaped(content.parts_line) + "<br/>\n";
    }
    out += Html_escaped(content.separator_line) + "</p>\n";
    Table(out, content.fields, content.field_column, content.typed_column);

    Element(out, "h2", content.results_heading);
    for (const TReport_notice& notice : content.notices) {
        if (!notice.heading.empty()) {
            Element(out, "h3", notice.heading);
        }
        for (const std::string& text : notice.texts) {
            Element(out, "p", text);
        }
    }
    if (!content.results.empty()) {
        Table(out, content.results, content.quantity_column, content.value_column);
    }
    if (!content.standard_wires.empty()) {
        Element(out, "h2", content.standard_wires_heading);
        Table(out, content.standard_wires, content.winding_column, content.standard_wire_column);
    }
    if (content.build) {
        Build_section(out, *content.build, content);
    }
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace ostrelta
