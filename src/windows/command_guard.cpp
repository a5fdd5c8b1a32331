#include "windows/command_guard.h"

#include "windows/classic_window.h"

#include <QtGlobal>

#include <exception>

namespace ostrelta {

namespace {

TError_reporter* Reporter = nullptr;

void Report(const QString& text) noexcept
{
    try {
        if (Reporter != nullptr) {
            Reporter->Report(text);
        } else {
            qCritical("%s", qUtf8Printable(text));
        }
    } catch (...) {
        // Reporting failed as well (no memory for the box): nothing is left to tell.
    }
}

}  // namespace

QString Error_box_text(std::string_view message)
{
    QString text = Qt_text(message);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) {
        text += QLatin1Char('.');
    }
    return text;
}

void Set_error_reporter(TError_reporter* reporter)
{
    Reporter = reporter;
}

void Run_command(const std::function<void()>& command) noexcept
{
    try {
        command();
    } catch (const std::exception& error) {
        Report(Error_box_text(error.what()));
    } catch (...) {
        // An exception of no known kind is reported with an empty message.
        Report(Error_box_text({}));
    }
}

}  // namespace ostrelta
