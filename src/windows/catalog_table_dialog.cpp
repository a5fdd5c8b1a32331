#include "windows/catalog_table_dialog.h"

#include "catalog/name_matching.h"
#include "windows/classic_window.h"
#include "windows/window_texts.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace ostrelta {

namespace {

// What the proxy sorts by, and what the filter looks in: the row's texts
// and hints in the form catalogue names are compared in, on its first cell.
constexpr int Sort_role = Qt::UserRole;
constexpr int Search_role = Qt::UserRole + 1;

QString Search_key(const QString& text)
{
    const std::u32string key = Name_key(text.toStdString());
    return QString::fromUcs4(key.data(), static_cast<qsizetype>(key.size()));
}

QString Row_search_key(const std::vector<TCatalog_listing::TCell>& row, const QString& note)
{
    QStringList texts;
    for (const TCatalog_listing::TCell& cell : row) {
        texts << cell.text << cell.tip;
    }
    texts << note;
    // A character no name holds, so that a text typed does not match across two cells.
    return Search_key(texts.join(QChar(0x1F)));
}

QStandardItem* Item(const TCatalog_listing::TCell& cell)
{
    auto* item = new QStandardItem(cell.text);
    item->setData(cell.sort_key, Sort_role);
    item->setToolTip(cell.tip.isEmpty() ? cell.text : cell.tip);
    item->setEditable(false);
    return item;
}

// No column wider than this, in average character widths: a longer text is
// cut short, and its hint has it whole.
constexpr int Widest_column_chars = 40;

// A line of text cut short with "…" to the width it is given, whole in its hint.
class TElided_label final : public QLabel {
public:
    explicit TElided_label(QWidget* parent) : QLabel(parent)
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    void Set_whole_text(const QString& text)
    {
        whole_ = text;
        setToolTip(text);
        Elide();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        Elide();
    }

private:
    void Elide() { setText(fontMetrics().elidedText(whole_, Qt::ElideMiddle, std::max(0, contentsRect().width()))); }

    QString whole_;
};

}  // namespace

TCatalog_table_dialog::TCatalog_table_dialog(const TCatalog_listing& table, QWidget* parent) : QDialog(parent)
{
    setObjectName(table.name);
    setFont(Classic_font());
    setWindowTitle(table.title);
    setAccessibleName(table.title);
    Create_model(table);
    Create_filter();
    Create_view();
    Create_buttons();
    note_ = new TElided_label(this);
    note_->setObjectName(QStringLiteral("Catalog_note"));
    notes_ = table.notes;
    Lay_out();
    Update_choose_button();
    Show_note();
}

void TCatalog_table_dialog::Create_model(const TCatalog_listing& table)
{
    model_ = new QStandardItemModel(0, static_cast<int>(table.headers.size()), this);
    model_->setHorizontalHeaderLabels(table.headers);
    for (int column = 0; column < table.headers.size(); ++column) {
        model_->setHeaderData(column, Qt::Horizontal, table.headers.at(column), Qt::ToolTipRole);
    }
    for (std::size_t index = 0; index < table.rows.size(); ++index) {
        const auto& row = table.rows[index];
        QList<QStandardItem*> items;
        for (const TCatalog_listing::TCell& cell : row) {
            items << Item(cell);
        }
        if (!items.isEmpty()) {
            items.front()->setData(Row_search_key(row, table.Note(static_cast<int>(index))), Search_role);
        }
        model_->appendRow(items);
    }
    proxy_ = new QSortFilterProxyModel(this);
    proxy_->setSourceModel(model_);
    proxy_->setSortRole(Sort_role);
    proxy_->setFilterKeyColumn(0);
    proxy_->setFilterRole(Search_role);
    proxy_->setSortCaseSensitivity(Qt::CaseInsensitive);
    proxy_->setSortLocaleAware(true);
}

void TCatalog_table_dialog::Create_filter()
{
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("Catalog_filter"));
    filter_->setClearButtonEnabled(true);
    filter_->setToolTip(Window_text(TWindow_text::Catalog_filter_hint));
    filter_->setAccessibleName(Window_text(TWindow_text::Catalog_filter_hint));
    filter_->setPlaceholderText(Window_text(TWindow_text::Catalog_filter_hint));
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        proxy_->setFilterFixedString(Search_key(text));
        Update_choose_button();
    });
}

void Set_up_choice_table(QTableView* view)
{
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    // The given order until a header is clicked.
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view->setSortingEnabled(true);
}

void TCatalog_table_dialog::Create_view()
{
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("Catalog_table"));
    view_->setModel(proxy_);
    view_->setToolTip(Window_text(TWindow_text::Catalog_table_hint));
    view_->setAccessibleName(windowTitle());
    view_->setAccessibleDescription(Window_text(TWindow_text::Catalog_table_hint));
    Set_up_choice_table(view_);
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->setTextElideMode(Qt::ElideRight);
    view_->setWordWrap(false);
    view_->resizeColumnsToContents();
    const int widest = view_->fontMetrics().averageCharWidth() * Widest_column_chars;
    for (int column = 0; column < model_->columnCount(); ++column) {
        view_->setColumnWidth(column, std::min(view_->columnWidth(column), widest));
    }
    connect(view_, &QTableView::activated, this, [this] { accept(); });
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        Update_choose_button();
        Show_note();
    });
}

void TCatalog_table_dialog::Create_buttons()
{
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->setObjectName(QStringLiteral("Catalog_buttons"));
    buttons_->button(QDialogButtonBox::Ok)->setText(Window_text(TWindow_text::Catalog_choose));
    buttons_->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Catalog_choose"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(Window_text(TWindow_text::Catalog_cancel));
    buttons_->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Catalog_cancel"));
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] { accept(); });
    connect(buttons_, &QDialogButtonBox::rejected, this, [this] { reject(); });
}

void TCatalog_table_dialog::Lay_out()
{
    auto* caption = new QLabel(Window_text(TWindow_text::Catalog_filter_caption), this);
    caption->setBuddy(filter_);
    auto* filter_row = new QHBoxLayout;
    filter_row->addWidget(caption);
    filter_row->addWidget(filter_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter_row);
    layout->addWidget(view_);
    layout->addWidget(note_);
    layout->addWidget(buttons_);
    Fit_to_screen();
}

void TCatalog_table_dialog::Fit_to_screen()
{
    int width = 0;
    for (int column = 0; column < model_->columnCount(); ++column) {
        width += view_->columnWidth(column);
    }
    const QSize wanted(std::clamp(width + 40, 480, 1000), 420);
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        resize(wanted);
        return;
    }
    // Room for the window's frame and title bar, which the window manager adds.
    const QSize frame(16, 48);
    const QSize room = screen->availableGeometry().size() - frame;
    setMaximumSize(room);
    resize(wanted.boundedTo(room));
}

void TCatalog_table_dialog::Show_note()
{
    const std::optional<int> row = Chosen_row();
    auto* note = static_cast<TElided_label*>(note_);
    note->Set_whole_text(row && static_cast<std::size_t>(*row) < notes_.size() ? notes_[static_cast<std::size_t>(*row)]
                                                                               : QString());
}

std::optional<int> TCatalog_table_dialog::Chosen_row() const
{
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid()) {
        return std::nullopt;
    }
    return proxy_->mapToSource(current).row();
}

void TCatalog_table_dialog::Update_choose_button()
{
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(Chosen_row().has_value());
}

}  // namespace ostrelta
