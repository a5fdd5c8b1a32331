#pragma once

#include "build/build_report.h"
#include "catalog/catalog.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QSvgWidget;
class QVBoxLayout;

namespace ostrelta {

class TDesign_session;
class TResult_group;
struct TBuild_sheet;

// The window "Конструкция, потери и нагрев": the build check of the design
// a calculation window holds. It keeps beside that window without blocking
// it, and holds the setup of the check (the ferrite, the ambient and
// permissible temperatures, the wire's enamel, each output's rectifier and
// diode drop, the cooling surface of a core given by its areas), the results
// in groups and the drawing of the wound ring.
//
// It follows the design: after every calculation it checks the design anew,
// and while the calculation window's curtain is down it shows only
// "Рассчитайте трансформатор". A change of the setup goes to the design,
// which a design file then holds as changed.
class TBuild_window final : public QWidget {
    Q_OBJECT

public:
    // `catalog` gives the catalogue's ferrites, read when first needed.
    TBuild_window(TDesign_session& session, const TResult_group& results, std::function<const TCatalog&()> catalog,
                  QWidget* parent);

    // Shows the window, beside its parent the first time, and brings it to the front.
    void Present();

    // Whether it shows "Рассчитайте трансформатор" rather than results.
    bool Shows_placeholder() const;
    // The build check shown, if any.
    const std::optional<TBuild_report>& Report() const { return report_; }
    // The texts of the results shown: each group's heading and its lines,
    // "caption: value", then the warnings (for the tests and the screen reader).
    QStringList Shown_lines() const;

    QComboBox* Material_box() const { return material_; }
    QDoubleSpinBox* Ambient_box() const { return ambient_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Create_setup(QVBoxLayout* column);
    void Create_drawing(QVBoxLayout* column);
    void Create_results(QWidget* area);
    // The controls show the session's setup; the session takes theirs.
    void Show_setup();
    void Take_setup();
    void Fill_materials();
    void Show_parts();
    void Refresh();
    void Show_sheet(const TBuild_sheet& sheet);
    void Show_placeholder();

    TDesign_session& session_;
    const TResult_group& results_;
    std::function<const TCatalog&()> catalog_;
    bool placed_ = false;
    bool showing_setup_ = false;

    QComboBox* material_ = nullptr;
    QDoubleSpinBox* ambient_ = nullptr;
    QComboBox* grade_ = nullptr;
    QDoubleSpinBox* limit_ = nullptr;
    QDoubleSpinBox* surface_ = nullptr;
    std::array<QComboBox*, Output_count> rectifiers_{};
    std::array<QDoubleSpinBox*, Output_count> drops_{};
    QGroupBox* drawing_group_ = nullptr;
    QSvgWidget* drawing_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QLabel* placeholder_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* sheet_ = nullptr;
    QLabel* parts_ = nullptr;
    QLabel* material_note_ = nullptr;
    std::optional<TBuild_report> report_;
};

}  // namespace ostrelta
