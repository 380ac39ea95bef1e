/*
 * Builds a live root in one pass: the template is found and instantiated, its ResourcesLab is
 * completed, and a new Kelvaro runs Create and then Start. The backend's frame step and focus
 * signal are connected last, so neither reaches a root that is still being created. An early exit
 * fills the caller's error text, if given, and returns null.
 */
#include "shell/KelvaroRoot.h"

#include "platform/backend/Backend.h"
#include "platform/template/Template.h"
#include "shell/ResourcesLab.h"
#include "shell/ShellComponents.h"

Kelvaro* CreateKelvaroRoot(plat::Backend& backend, const plat::AssetResolver* assets, KelvaroSetup setup,
                           std::string* error, std::string_view rootTemplate) {
    auto fail = [&](std::string text) -> Kelvaro* {
        if (error) *error = std::move(text);
        return nullptr;
    };
    RegisterShellComponents(plat::ComponentRegistry::Default());
    plat::TemplatePtr tpl = assets ? assets->FindTemplate(rootTemplate) : nullptr;
    if (!tpl) return fail("no root template \"" + std::string(rootTemplate) + "\"");
    std::string why;
    plat::Object* root = tpl->Instantiate(&backend.CanvasRoot(), {0, 0, 0}, assets, &why);
    if (!root) return fail(why);
    ResourcesLab* lab = root->GetComponent<ResourcesLab>();
    if (!lab) {
        // The tree already hangs under the canvas root here, so it is destroyed before the failure
        // is reported.
        root->Destroy();
        return fail("root template \"" + std::string(rootTemplate) + "\" carries no ResourcesLab");
    }
    lab->assets = assets;
    if (!lab->canvasRoot) lab->canvasRoot = plat::RefOf(&backend.CanvasRoot());
    if (!lab->canvasScaler) lab->canvasScaler = plat::RefOf(&backend.scaler());

    Kelvaro* kelvaro = root->AddComponent<Kelvaro>(std::move(setup));
    kelvaro->Create();
    kelvaro->Start();
    plat::Ref<Kelvaro> handle = plat::RefOf(kelvaro);
    backend.SetRootStep([handle](float time) {
        if (handle) handle->Update(time);
    });
    backend.onFocusChanged.Set(handle, [handle](bool focused) {
        if (handle) handle->OnApplicationFocus(focused);
    });
    return kelvaro;
}
