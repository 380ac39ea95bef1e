#pragma once

#include <memory>
#include <string>

#include "app/AppRoot.h"
#include "platform/core/Object.h"

namespace kelvaro {

// The stand-in root: one template file shown under the canvas root. The
// component kinds of every subsystem are registered first, so the template
// may be any screen.
class TemplateRoot : public AppRoot {
public:
    static std::unique_ptr<AppRoot> Create(AppContext& ctx, std::string* error);

private:
    plat::Ref<plat::Object> shown_;
};

}  // namespace kelvaro
