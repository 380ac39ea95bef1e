/*
 * Lets scripts read and write seven whole numbers of the plot copy as floats. Both directions find
 * the copy through the root, then the field by name; a write also passes through ToStored.
 */
#include "orvi/core/OrviCodeVariable.h"

#include "hux/Hux_StringCode.h"
#include "hux/Hux_StringCodeNumber.h"
#include "orvi/core/Orvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataPlotCopy.h"
#include "shell/Kelvaro.h"

void OrviCodeVariable::Init() {
    if (!Kelvaro::stringCode) return;
    Hux_StringCodeVariable& registry = Kelvaro::stringCode->variable;
    for (const char* name : NAMES) registry.Register(name);
    registry.findVariable.Set(root_, [this](const std::string& key, float& value) { value = GetVariable(key); });
    registry.setVariable.Set(root_, [this](const std::string& key, float value) { SetVariable(key, value); });
}

// Looked up on each access and not kept, so a replaced plot copy is picked up at once; while there
// is none, reads give 0 and writes are dropped.
OrviDataPlotCopy* OrviCodeVariable::PlotCopy() const {
    Orvi* root = root_.get();
    return root && root->data ? root->data->plotCopy.get() : nullptr;
}

// Names are case-sensitive and must match NAMES: a name registered there but not handled here
// would read as 0.
int* OrviCodeVariable::Field(OrviDataPlotCopy& copy, std::string_view key) {
    if (key == "favor") return &copy.favor;
    if (key == "heart") return &copy.heart;
    if (key == "talent") return &copy.talent;
    if (key == "health") return &copy.health;
    if (key == "gHeart") return &copy.gHeart;
    if (key == "gHot") return &copy.gHot;
    if (key == "gCharm") return &copy.gCharm;
    return nullptr;
}

bool OrviCodeVariable::ToStored(float number, int* out) {
    auto stored = Hux_StringCodeNumber::CeilToInt(number);
    if (!stored) return false;
    *out = *stored;
    return true;
}

float OrviCodeVariable::GetVariable(const std::string& _key) const {
    OrviDataPlotCopy* copy = PlotCopy();
    int* field = copy ? Field(*copy, _key) : nullptr;
    // A float holds whole numbers exactly only up to 16777216; larger values may reach the script
    // rounded.
    return field ? static_cast<float>(*field) : 0.0f;
}

void OrviCodeVariable::SetVariable(const std::string& _key, float _number) {
    OrviDataPlotCopy* copy = PlotCopy();
    int* field = copy ? Field(*copy, _key) : nullptr;
    int stored = 0;
    if (field && ToStored(_number, &stored)) *field = stored;
}
