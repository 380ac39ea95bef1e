#pragma once

#include <string>
#include <string_view>

#include "platform/core/Ref.h"

class Suvex;
class SuvexDataRoleCopy;

// The nine script variables of the Suvex game, bound to the root's role copy.
class SuvexCodeVariable {
public:
    // Script names, in registration order.
    static constexpr const char* NAMES[] = {"money", "heart", "health", "talent", "power",
                                            "hot",   "charm", "theart", "favor"};

    explicit SuvexCodeVariable(plat::Ref<Suvex> root) : root_(std::move(root)) {}

    // Registers the nine names and installs the read and write callbacks.
    void Init();
    // The bound value; 0 for any other name.
    float GetVariable(const std::string& _key) const;
    // Stores the value rounded up (2.1 gives 3, -2.7 gives -2); beyond the
    // int range it is clamped, NaN changes nothing, and any other name
    // changes nothing.
    void SetVariable(const std::string& _key, float _number);

    // The field of a script name in a role copy, or null.
    static int* Field(SuvexDataRoleCopy& copy, std::string_view key);

private:
    plat::Ref<Suvex> root_;
};
