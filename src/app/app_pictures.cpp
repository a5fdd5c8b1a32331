#include "app/app_pictures.h"

#include "windows/window_pictures.h"

static void Register_app_resources()
{
    Q_INIT_RESOURCE(app);
}

namespace ostrelta {

namespace {

QString App_picture_file(const char* name)
{
    static const bool registered = (Register_app_resources(), true);
    (void)registered;
    return QStringLiteral(":/app/%1.svg").arg(QLatin1String(name));
}

}  // namespace

QPixmap App_picture(const char* name)
{
    return Sharp_picture(App_picture_file(name));
}

QIcon App_icon(const char* name)
{
    return Sharp_icon(App_picture_file(name));
}

}  // namespace ostrelta
