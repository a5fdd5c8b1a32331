#include "app/recent_designs.h"

#include <QSettings>

#include <memory>

namespace ostrelta {

namespace {

const QString Recent_key = QStringLiteral("recent_designs");

std::unique_ptr<QSettings> Settings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ostrelta"),
                                       QStringLiteral("ostrelta"));
}

}  // namespace

QStringList TRecent_designs::Paths() const
{
    QStringList paths = Settings()->value(Recent_key).toStringList();
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths.mid(0, Recent_design_count);
}

void TRecent_designs::Add(const QString& path)
{
    QStringList paths = Paths();
    paths.removeAll(path);
    paths.prepend(path);
    Store(paths.mid(0, Recent_design_count));
}

void TRecent_designs::Remove(const QString& path)
{
    QStringList paths = Paths();
    paths.removeAll(path);
    Store(paths);
}

void TRecent_designs::Store(const QStringList& paths)
{
    const std::unique_ptr<QSettings> settings = Settings();
    settings->setValue(Recent_key, paths);
    settings->sync();
}

}  // namespace ostrelta
