#include "design/report_markdown.h"

#include "base/markup_escape.h"
#include "design/base64.h"
#include "design/report_content.h"

namespace ostrelta {

namespace {

void Paragraph(std::string& out, std::string_view prefix, std::string_view text)
{
    out += prefix;
    out += Markdown_escaped(text);
    out += "\n\n";
}

void Table(std::string& out, const std::vector<TReport_line>& lines, std::string_view first, std::string_view second)
{
    out += "| " + Markdown_escaped(first) + " | " + Markdown_escaped(second) + " |\n| --- | --- |\n";
    for (const TReport_line& line : lines) {
        out += "| ";
        if (line.of_output) {
            // A line of one output stands under its row's caption, set in.
            out += "\u2003";
        }
        if (line.value) {
            out += Markdown_escaped(line.caption) + " | " + Markdown_escaped(*line.value) + " |\n";
        } else {
            out += "**" + Markdown_escaped(line.caption) + "** | |\n";
        }
    }
    out += '\n';
}

void Build_section(std::string& out, const TBuild_sheet& sheet, const TReport_content& content)
{
    Paragraph(out, "## ", sheet.heading);
    if (!sheet.checked) {
        Paragraph(out, "", sheet.not_checked);
        return;
    }
    Paragraph(out, "", sheet.setup_line);
    if (!sheet.drawing_svg.empty()) {
        out += "![" + Markdown_escaped(sheet.drawing_caption) + "](data:image/svg+xml;base64," +
               Base64(sheet.drawing_svg) + ")\n\n";
    }
    for (const TSheet_group& group : sheet.groups) {
        Paragraph(out, "### ", group.heading);
        Table(out, group.lines, content.quantity_column, content.value_column);
    }
    if (!sheet.warnings.empty()) {
        Paragraph(out, "### ", sheet.warnings_heading);
        for (const std::string& warning : sheet.warnings) {
            Paragraph(out, "", warning);
        }
    }
    Paragraph(out, "", sheet.estimate_note);
}

}  // namespace

std::string Report_markdown(const TDesign& design, const TDesign_report& report, const TReport_facts& facts)
{
    const TReport_content content = Report_content(design, report, facts);
    std::string out;
    Paragraph(out, "# ", content.title);
    Paragraph(out, "", content.date_line);
    Paragraph(out, "", content.program_line);

    Paragraph(out, "## ", content.converter);
    out += "![" + Markdown_escaped(content.schematic_caption) + "](data:image/svg+xml;base64," +
           Base64(content.schematic) + ")\n\n";

    Paragraph(out, "## ", content.inputs_heading);
    Paragraph(out, "", content.core_entry_mode_line);
    if (!content.parts_line.empty()) {
        Paragraph(out, "", content.parts_line);
    }
    Paragraph(out, "", content.separator_line);
    Table(out, content.fields, content.field_column, content.typed_column);

    Paragraph(out, "## ", content.results_heading);
    for (const TReport_notice& notice : content.notices) {
        if (!notice.heading.empty()) {
            Paragraph(out, "### ", notice.heading);
        }
        for (const std::string& text : notice.texts) {
            Paragraph(out, "", text);
        }
    }
    if (!content.results.empty()) {
        Table(out, content.results, content.quantity_column, content.value_column);
    }
    if (!content.standard_wires.empty()) {
        Paragraph(out, "## ", content.standard_wires_heading);
        Table(out, content.standard_wires, content.winding_column, content.standard_wire_column);
    }
    if (content.build) {
        Build_section(out, *content.build, content);
    }
    // One newline at the end, not two.
    out.pop_back();
    return out;
}

}  // namespace ostrelta
