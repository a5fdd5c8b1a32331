#pragma once

#include "base/file_error.h"
#include "build/build_setup.h"
#include "calc/converter_topology.h"
#include "calc/core_entry_mode.h"
#include "design/saved_design.h"
#include "evaluation/design.h"
#include "evaluation/evaluate_design.h"
#include "input/field_texts.h"
#include "input/input_field.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ostrelta {

// The design a calculation window holds while it is open: its texts and core
// entry mode, the design file it lives in, whether it changed since that file
// was read or written, and the report of its last calculation. The window
// presents and edits it; other windows that show something of the same design
// observe it here rather than reach into the window.
//
// The report is kept only while the design it was made from stands: any
// change of a text or of the core entry mode drops it.
class TDesign_session final : public QObject {
    Q_OBJECT

public:
    TDesign_session(const TDesign& design, QObject* parent = nullptr);

    // The design as it stands, with its converter and decimal separator.
    const TDesign& Design() const { return design_; }
    TCore_entry_mode Core_entry_mode() const { return design_.core_entry_mode; }

    // The edits. Each one that changes the design drops the kept report and
    // marks a design that lives in a file as modified.
    void Set_text(TInput_field field, const std::string& text);
    void Set_core_entry_mode(TCore_entry_mode mode);

    // Evaluates the design as it stands and keeps its report.
    const TDesign_report& Calculate();
    // The report of the last calculation while its design stands; null when
    // there is none.
    const TDesign_report* Report() const { return report_ ? &*report_ : nullptr; }
    // The report of the design as it stands: the one kept, or one made now
    // (and not kept: the window does not show it).
    TDesign_report Current_report() const;

    // How the transformer is to be built. A change marks a design that lives
    // in a file as modified; the calculation's report stands.
    const TBuild_setup& Build_setup() const { return build_setup_; }
    void Set_build_setup(const TBuild_setup& setup);

    // The parts picked from the catalogue whose values the fields still hold.
    TPart_names Part_names() const;
    // A ring (D, d, h) or a ferrite (Bнас, µ) from the catalogue has just
    // written `fields`: its name stands while they hold what they hold now.
    enum class TPart { Core, Material };
    void Note_picked(TPart part, const std::string& name, const std::vector<TInput_field>& fields);
    // The setup and the names a design file keeps for the design now in the
    // fields, which it was just read from: taken without a mark of change.
    void Take_saved(const TBuild_setup& setup, const TPart_names& parts);
    // The design with its setup and names, as a design file keeps it.
    TSaved_design Saved() const { return {design_, build_setup_, Part_names()}; }

    // The full name of the design file the design lives in, or an empty text
    // for a design that never touched a file.
    const QString& File() const { return file_; }
    bool Modified() const { return modified_; }
    // The design now is what the file holds: it was just read from it or
    // written to it.
    void Set_file(const QString& path);
    // Writes the design to the file, which it then lives in; or returns why
    // it could not and changes nothing.
    std::optional<TFile_error> Save_to(const QString& path);
    // The design no longer lives in its file: it was replaced by one that
    // never touched a file.
    void Leave_file();
    // The design file last read or written, which it may have left since:
    // where saving starts.
    const QString& Last_file() const { return last_file_; }

signals:
    // The kept report was made or dropped.
    void Report_changed();
    // The file or whether the design changed since it was read or written.
    void File_state_changed();
    // The build setup changed.
    void Build_setup_changed();
    // A part's name was noted or dropped.
    void Parts_changed();

private:
    // A part and the texts it wrote.
    struct TPicked {
        std::string name;
        std::vector<std::pair<TInput_field, std::string>> texts;
    };

    void Note_change();
    void Mark_modified();
    // Drops a part whose field no longer holds what it wrote.
    void Check_picked(std::optional<TPicked>& picked);
    std::optional<TPicked> Picked(const std::string& name, const std::vector<TInput_field>& fields) const;

    TDesign design_;
    TBuild_setup build_setup_;
    std::optional<TPicked> core_;
    std::optional<TPicked> material_;
    std::optional<TDesign_report> report_;
    QString file_;
    QString last_file_;
    bool modified_ = false;
};

}  // namespace ostrelta
