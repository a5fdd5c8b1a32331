#include "windows/design_session.h"

#include "design/design_file.h"

#include <QFile>
#include <QFileInfo>

namespace ostrelta {

TDesign_session::TDesign_session(const TDesign& design, QObject* parent) : QObject(parent), design_(design) {}

void TDesign_session::Set_text(TInput_field field, const std::string& text)
{
    std::string& kept = design_.texts[static_cast<std::size_t>(Field_index(field))];
    if (kept == text) {
        return;
    }
    kept = text;
    Check_picked(core_);
    Check_picked(material_);
    Note_change();
}

void TDesign_session::Check_picked(std::optional<TPicked>& picked)
{
    if (!picked) {
        return;
    }
    for (const auto& [field, text] : picked->texts) {
        if (design_.texts[static_cast<std::size_t>(Field_index(field))] != text) {
            picked.reset();
            emit Parts_changed();
            return;
        }
    }
}

std::optional<TDesign_session::TPicked> TDesign_session::Picked(const std::string& name,
                                                                const std::vector<TInput_field>& fields) const
{
    TPicked picked{name, {}};
    for (const TInput_field field : fields) {
        picked.texts.emplace_back(field, design_.texts[static_cast<std::size_t>(Field_index(field))]);
    }
    return picked;
}

void TDesign_session::Note_picked(TPart part, const std::string& name, const std::vector<TInput_field>& fields)
{
    (part == TPart::Core ? core_ : material_) = Picked(name, fields);
    emit Parts_changed();
}

TPart_names TDesign_session::Part_names() const
{
    TPart_names names;
    if (core_) {
        names.core = core_->name;
    }
    if (material_) {
        names.material = material_->name;
    }
    return names;
}

// A file names the parts whose values its fields hold: a ring's are D, d
// and h, a ferrite's Bнас and µ.
void TDesign_session::Take_saved(const TBuild_setup& setup, const TPart_names& parts)
{
    core_.reset();
    material_.reset();
    if (parts.core) {
        core_ = Picked(*parts.core, {TInput_field::D_outer, TInput_field::d_inner, TInput_field::h_height});
    }
    if (parts.material) {
        material_ = Picked(*parts.material, {TInput_field::B_sat, TInput_field::mu_eff});
    }
    emit Parts_changed();
    if (build_setup_ != setup) {
        build_setup_ = setup;
        emit Build_setup_changed();
    }
}

void TDesign_session::Set_build_setup(const TBuild_setup& setup)
{
    if (build_setup_ == setup) {
        return;
    }
    build_setup_ = setup;
    emit Build_setup_changed();
    Mark_modified();
}

void TDesign_session::Set_core_entry_mode(TCore_entry_mode mode)
{
    if (design_.core_entry_mode == mode) {
        return;
    }
    design_.core_entry_mode = mode;
    Note_change();
}

void TDesign_session::Note_change()
{
    if (report_) {
        report_.reset();
        emit Report_changed();
    }
    Mark_modified();
}

void TDesign_session::Mark_modified()
{
    if (!file_.isEmpty() && !modified_) {
        modified_ = true;
        emit File_state_changed();
    }
}

const TDesign_report& TDesign_session::Calculate()
{
    report_ = Evaluate_design(design_);
    emit Report_changed();
    return *report_;
}

TDesign_report TDesign_session::Current_report() const
{
    return report_ ? *report_ : Evaluate_design(design_);
}

void TDesign_session::Set_file(const QString& path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    if (full == file_ && !modified_) {
        return;
    }
    file_ = full;
    last_file_ = full;
    modified_ = false;
    emit File_state_changed();
}

void TDesign_session::Leave_file()
{
    if (file_.isEmpty()) {
        return;
    }
    file_.clear();
    modified_ = false;
    emit File_state_changed();
}

std::optional<TFile_error> TDesign_session::Save_to(const QString& path)
{
    if (auto error = Write_design_file(QFile::encodeName(path).toStdString(), Saved())) {
        return error;
    }
    Set_file(path);
    return std::nullopt;
}

}  // namespace ostrelta
