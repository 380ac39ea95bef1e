/*
 * Parses script arguments and finds the role copy for the script functions; either result can be
 * empty, so callers test both.
 */
#include "suvex/core/SuvexCodeArgs.h"

#include "hux/Hux_StringCodeNumber.h"
#include "suvex/core/Suvex.h"
#include "suvex/data/SuvexData.h"

namespace SuvexCodeArgs {

std::optional<std::vector<int>> Ints(const std::vector<std::string>& args, size_t count) {
    // Surplus arguments are ignored: with count 2, the list 5, 3, 9 gives {5, 3}.
    if (args.size() < count) return std::nullopt;
    std::vector<int> out;
    for (size_t i = 0; i < count; ++i) {
        auto value = Hux_StringCodeNumber::ParseInt(args[i]);
        if (!value) return std::nullopt;
        out.push_back(*value);
    }
    return out;
}

SuvexDataRoleCopy* RoleCopy(const plat::Ref<Suvex>& root) {
    Suvex* suvex = root.get();
    return suvex && suvex->data ? suvex->data->roleCopy.get() : nullptr;
}

}  // namespace SuvexCodeArgs
