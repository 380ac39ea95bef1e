/*
 * Holds the process-wide root factory in a function-local static, empty until SetRootFactory fills
 * it.
 */
#include "app/AppRoot.h"

namespace kelvaro {

namespace {
RootFactory& Factory() {
    static RootFactory factory;
    return factory;
}
}  // namespace

void SetRootFactory(RootFactory factory) { Factory() = std::move(factory); }
const RootFactory& GetRootFactory() { return Factory(); }

}  // namespace kelvaro
