#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <vector>

namespace ostrelta {

// What a catalogue dialog lists: its title, the column headers and the rows,
// each cell with the text shown, what it sorts by (a number for a number) and
// an optional hint; and for each row a note shown below the table.
struct TCatalog_listing {
    struct TCell {
        QString text;
        QVariant sort_key;
        QString tip;
    };

    QString name;  // the dialog's object name
    QString title;
    QStringList headers;
    std::vector<std::vector<TCell>> rows;
    // A line shown below the table for the row chosen (where its data come
    // from), one for each row; none when empty. The filter looks in it too.
    std::vector<QString> notes;
    // The index in the list the table was made from of each row's entry,
    // where the rows come in another order; the row's own index when empty.
    std::vector<std::size_t> entries;

    std::size_t Entry(int row) const
    {
        const auto index = static_cast<std::size_t>(row);
        return entries.empty() ? index : entries.at(index);
    }
    QString Note(int row) const
    {
        const auto index = static_cast<std::size_t>(row);
        return index < notes.size() ? notes[index] : QString();
    }
};

}  // namespace ostrelta
