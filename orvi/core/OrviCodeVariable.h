#pragma once

#include <string>
#include <string_view>

#include "platform/core/Ref.h"

class Orvi;
class OrviDataPlotCopy;

// The seven script variables of the Orvi game, bound to the root's plot copy
// (the values a story works on, not the role record).
class OrviCodeVariable {
public:
    // Script names, in registration order.
    static constexpr const char* NAMES[] = {"favor", "heart", "talent", "health", "gHeart", "gHot", "gCharm"};

    explicit OrviCodeVariable(plat::Ref<Orvi> root) : root_(std::move(root)) {}

    // Registers the seven names and installs the read and write callbacks.
    void Init();
    // The bound value; 0 for any other name.
    float GetVariable(const std::string& _key) const;
    // Stores the value rounded toward +infinity (2.1 gives 3, -1.5 gives -1);
    // beyond the int range it is clamped, NaN changes nothing, and any other
    // name changes nothing.
    void SetVariable(const std::string& _key, float _number);

    // The field of a script name in a plot copy, or null.
    static int* Field(OrviDataPlotCopy& copy, std::string_view key);
    // The whole number a written value becomes; none for NaN.
    static bool ToStored(float number, int* out);

private:
    OrviDataPlotCopy* PlotCopy() const;

    plat::Ref<Orvi> root_;
};
