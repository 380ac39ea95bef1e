/*
 * Builds an application root from the one template file named in the flags; a step that fails
 * returns null, and the root is made only once the template stands under the canvas.
 */
#include "app/TemplateRoot.h"

#include "app/AllComponents.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Template.h"

namespace kelvaro {

std::unique_ptr<AppRoot> TemplateRoot::Create(AppContext& ctx, std::string* error) {
    // The message is written through error, so the caller must pass a valid pointer.
    if (ctx.flags.templateFile.empty()) {
        *error = "nothing to show: give a screen template with --template FILE";
        return nullptr;
    }
    // Any screen of any subsystem can be shown.
    RegisterAllComponents(plat::ComponentRegistry::Default());
    auto t = plat::Template::Load(ctx.flags.templateFile, error);
    if (!t) return nullptr;
    plat::Object* shown = t->Instantiate(&ctx.backend.CanvasRoot(), {0, 0, 0}, ctx.assets, error);
    if (!shown) return nullptr;
    auto root = std::make_unique<TemplateRoot>();
    root->shown_ = plat::RefOf(shown);
    return root;
}

}  // namespace kelvaro
