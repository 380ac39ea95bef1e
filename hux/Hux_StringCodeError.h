#pragma once

#include <string>

#include "platform/core/Slot.h"

// The error sink: error texts are offered to errorOutput and dropped when it is empty.
class Hux_StringCodeError {
public:
    using ErrorOutput = plat::Slot<const std::string&>;
    ErrorOutput errorOutput;

    void Init() {}
    void Error(const std::string& text) const;
};
