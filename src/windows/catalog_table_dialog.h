#pragma once

#include "windows/catalog_listing.h"

#include <QDialog>

#include <QString>

#include <optional>
#include <vector>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

namespace ostrelta {

// A catalogue table to choose one row from: a filter box that keeps the rows
// holding its text in any cell or hint (compared as catalogue names are, so
// that "k40x25" finds "К40×25×11"), the table sortable by any column
// (numbers as numbers), and the buttons "Выбрать" and "Отмена". A double
// click or Enter on a row chooses it. Below the table, the note of the row
// chosen (where its data come from).
//
// The dialog is never larger than the screen it opens on; a text too long
// for its column or line is cut short with "…" and given whole in its hint.
class TCatalog_table_dialog final : public QDialog {
public:
    TCatalog_table_dialog(const TCatalog_listing& table, QWidget* parent);

    QLineEdit* Filter() const { return filter_; }
    QTableView* Table() const { return view_; }
    QDialogButtonBox* Buttons() const { return buttons_; }
    // The line below the table: the note of the row chosen, whole in its hint.
    QLabel* Note() const { return note_; }
    // The row of the table given that is chosen now, where the rows shown
    // may be sorted or filtered; none while no row is current.
    std::optional<int> Chosen_row() const;

private:
    void Create_model(const TCatalog_listing& table);
    void Create_filter();
    void Create_view();
    void Create_buttons();
    void Lay_out();
    void Update_choose_button();
    void Show_note();
    // Wide enough for every column and as tall as the rows want, within the
    // screen's free area.
    void Fit_to_screen();

    QStandardItemModel* model_ = nullptr;
    QSortFilterProxyModel* proxy_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QTableView* view_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QLabel* note_ = nullptr;
    std::vector<QString> notes_;
};

// The look of a table to choose a row from: whole rows, one at a time, not
// editable, alternating colours, compact rows without numbers, and sortable
// by a header's click, in the given order until then.
void Set_up_choice_table(QTableView* view);

}  // namespace ostrelta
