#include "design/design_file.h"

#include "base/atomic_file.h"
#include "base/base_texts.h"
#include "base/small_file.h"
#include "design/design_document.h"
#include "design/design_texts.h"

namespace ostrelta {

std::variant<TDesign, TFile_error> Read_design_file(const std::filesystem::path& path)
{
    auto read = Read_saved_design_file(path);
    if (auto* error = std::get_if<TFile_error>(&read)) {
        return std::move(*error);
    }
    return std::get<TSaved_design>(std::move(read)).design;
}

std::variant<TSaved_design, TFile_error> Read_saved_design_file(const std::filesystem::path& path)
{
    auto contents = Read_small_file(path, Design_file_size_limit);
    if (const auto* refusal = std::get_if<TRead_refusal>(&contents)) {
        return File_error(Design_text(TDesign_text::Open_failed), path.string(),
                          refusal->too_big ? Design_text(TDesign_text::Too_big) : std::string_view(refusal->reason));
    }
    return Read_saved_design_document(std::get<std::string>(contents), path.string());
}

std::optional<TFile_error> Write_design_file(const std::filesystem::path& path, const TDesign& design)
{
    return Write_design_file(path, TSaved_design{design, {}, {}});
}

std::optional<TFile_error> Write_design_file(const std::filesystem::path& path, const TSaved_design& saved)
{
    if (const std::optional<std::string> problem = Design_document_problem(saved.design)) {
        return File_error(Base_text(TBase_text::Write_failed), path.string(), *problem);
    }
    return Write_file_atomically(path, Design_document_text(saved));
}

}  // namespace ostrelta
