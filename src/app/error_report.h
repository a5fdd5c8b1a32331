#pragma once

#include "windows/command_guard.h"

namespace ostrelta {

// The standard error box: modal, captioned with the application's title,
// with the error icon and one OK button.
class TError_box_reporter final : public TError_reporter {
public:
    void Report(const QString& text) override;
};

}  // namespace ostrelta
