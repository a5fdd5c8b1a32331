#pragma once

#include <QString>

#include <functional>
#include <string_view>
#include <utility>

namespace ostrelta {

// The text of the standard error box for an exception's message: a full
// stop is added when the message is not empty and its last character sorts
// after "." in byte order.
QString Error_box_text(std::string_view message);

// Where an exception that escaped a command is reported.
class TError_reporter {
public:
    virtual ~TError_reporter() = default;
    virtual void Report(const QString& text) = 0;
};

// The reporter of the running application, set at start-up; null until then.
// Without one, a failed command is written to the diagnostic output.
void Set_error_reporter(TError_reporter* reporter);

// Runs a command of a window. An exception that escapes it is reported in
// the error box (its message as Error_box_text writes it) and the program
// goes on, as after any command: an exception must not unwind through Qt's
// own frames, which do not expect one.
void Run_command(const std::function<void()>& command) noexcept;

// A slot that runs `command` as Run_command does; whatever the signal
// carries is not passed on.
template <typename TCommand>
auto Guarded(TCommand command)
{
    return [command = std::move(command)] { Run_command(command); };
}

}  // namespace ostrelta
