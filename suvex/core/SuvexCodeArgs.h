#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

class Suvex;
class SuvexDataRoleCopy;

// What the Suvex script functions share: their arguments read as whole
// decimal numbers, and the role copy they work on.
namespace SuvexCodeArgs {

// The first `count` arguments as whole numbers; none when there are fewer or
// one of them is not a whole number.
std::optional<std::vector<int>> Ints(const std::vector<std::string>& args, size_t count);
// The root's role copy, or null once the root or its model is gone.
SuvexDataRoleCopy* RoleCopy(const plat::Ref<Suvex>& root);

}  // namespace SuvexCodeArgs
