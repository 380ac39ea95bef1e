/*
 * Numbers the mail states in order: new, read, attachments taken.
 */
#pragma once

#include <cstdint>

// Mail states.
class OrviDataMailDef {
public:
    static constexpr int8_t STATE_NEW = 0;
    static constexpr int8_t STATE_READ = 1;
    static constexpr int8_t STATE_GET = 2;

    OrviDataMailDef() {}
};
