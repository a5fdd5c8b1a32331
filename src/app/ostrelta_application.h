#pragma once

#include <QApplication>

namespace ostrelta {

class TError_reporter;

// The application object. Qt does not let an exception cross its event
// loop: the windows run their commands under a guard (Run_command) that
// reports an exception in the standard error box, and the application goes
// on. Every event is delivered under the same guard as well, for what
// escapes anywhere else.
class TOstrelta_application final : public QApplication {
public:
    TOstrelta_application(int& argc, char** argv, TError_reporter& errors);
    ~TOstrelta_application() override;
    TOstrelta_application(const TOstrelta_application&) = delete;
    TOstrelta_application& operator=(const TOstrelta_application&) = delete;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    TError_reporter& errors_;
};

}  // namespace ostrelta
