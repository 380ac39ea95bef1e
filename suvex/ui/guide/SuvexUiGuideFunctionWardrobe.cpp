/*
 * Refuses whatever name it is given and leaves out untouched.
 */
#include "suvex/ui/guide/SuvexUiGuideFunctionWardrobe.h"

bool SuvexUiGuideFunctionWardrobe::Find(const std::string& name, Operation& out) {
    (void)name;
    (void)out;
    return false;
}
