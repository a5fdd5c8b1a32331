#pragma once

#include <QString>
#include <QStringList>

namespace ostrelta {

// The design files opened or saved last, most recent first, at most
// Recent_design_count of them, kept in the user's settings of the program.
class TRecent_designs {
public:
    static constexpr int Recent_design_count = 8;

    QStringList Paths() const;
    // Puts the file first (once only), dropping the oldest beyond the count.
    void Add(const QString& path);
    void Remove(const QString& path);

private:
    void Store(const QStringList& paths);
};

}  // namespace ostrelta
