#pragma once

#include "build/build_setup.h"
#include "catalog/catalog.h"
#include "evaluation/design.h"
#include "input/input_field.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace ostrelta {

class TCatalog_chooser;
class TMessage_sink;

// The catalogue's commands of a calculation window: a ferrite from the
// catalogue into the fields Bнас and µэфф, a ring into D, d and h, and the
// rings of the catalogue on which the design works, to choose one from. Two
// small buttons right of those fields offer them (the ring's opens a menu of
// the two ring commands), and so does the window's context menu.
//
// The catalogue is read when a command first needs it; what was skipped in
// the user's files is told then, in one message.
class TCatalog_commands final : public QObject {
public:
    // `design` gives the design in the window as it stands; `fill` shows a
    // design whose fields the command has filled in.
    TCatalog_commands(QWidget* window, QWidget* inputs, TMessage_sink& messages, std::function<TDesign()> design,
                      std::function<void(const TDesign&)> fill);

    void Pick_material();
    void Pick_core();
    void Find_core();
    // Opens the explorer over the catalogue's rings and ferrites; its
    // choice fills the fields as a ring's and a ferrite's do.
    void Explore();

    // The four commands in the order of the context menu.
    const QList<QAction*>& Actions() const { return actions_; }
    QToolButton* Material_button() const { return material_button_; }
    QToolButton* Core_button() const { return core_button_; }
    QMenu* Core_menu() const { return core_menu_; }

    // Where the rows are chosen (the catalogue dialog unless set), and where
    // the catalogue comes from (the shipped one and the user's files unless set).
    void Set_chooser(TCatalog_chooser& chooser) { chooser_ = &chooser; }
    void Set_loader(std::function<TCatalog()> loader);
    // Where the explorer takes the build setup it checks with, and where its
    // choice puts the chosen ferrite's name (the default setup and nowhere
    // unless set).
    void Set_build_setup(std::function<TBuild_setup()> setup, std::function<void(const TBuild_setup&)> take)
    {
        setup_ = std::move(setup);
        take_setup_ = std::move(take);
    }
    // The catalogue, read when first asked for; what was skipped in the
    // user's files is told then.
    const TCatalog& Catalog();
    // Told the name of the ring or ferrite whose values were just written,
    // and the fields they went to.
    using TPick_listener = std::function<void(bool core, const std::string& name, const std::vector<TInput_field>&)>;
    void Set_pick_listener(TPick_listener listener) { pick_listener_ = std::move(listener); }

private:
    void Create_actions();
    void Create_material_button(QWidget* inputs);
    void Create_core_button(QWidget* inputs);
    void Note_core(const std::string& name);

    QWidget* window_;
    TMessage_sink& messages_;
    std::function<TDesign()> design_;
    std::function<void(const TDesign&)> fill_;
    TCatalog_chooser* chooser_;
    std::function<TCatalog()> loader_;
    std::function<TBuild_setup()> setup_;
    std::function<void(const TBuild_setup&)> take_setup_;
    TPick_listener pick_listener_;
    std::optional<TCatalog> catalog_;
    QList<QAction*> actions_;
    QToolButton* material_button_ = nullptr;
    QToolButton* core_button_ = nullptr;
    QMenu* core_menu_ = nullptr;
};

}  // namespace ostrelta
