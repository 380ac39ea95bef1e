/*
 * Finds pictures by name, asking an installed look-up first and the game's own sources only when
 * there is none. Results pass through OrviUiIcons::Found with a label that names the picture.
 */
#include "orvi/ui/story/OrviUiStroyLinePictures.h"

#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiLinks.h"
#include "platform/template/AssetResolver.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"

OrviUiStroyLinePictures::Lookups& OrviUiStroyLinePictures::Current() {
    // Shared by the whole program: a look-up assigned through the returned reference stays in
    // force until it is replaced.
    static Lookups lookups;
    return lookups;
}

plat::TexturePtr OrviUiStroyLinePictures::IconTexture(const std::string& name) {
    // An empty name returns before Found, so it is not reported as missing.
    if (name.empty()) return nullptr;
    // An installed look-up has the last word; its null does not fall through to the assets.
    if (auto& f = Current().iconTexture) return OrviUiIcons::Found(f(name), "icon texture " + name);
    plat::TexturePtr found;
    if (const plat::AssetResolver* assets = OrviUiLinks::Assets()) found = assets->FindTexture(name);
    if (!found) {
        ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
        if (load) found = load->GetIconResources(name);
    }
    return OrviUiIcons::Found(found, "icon texture " + name);
}

plat::TexturePtr OrviUiStroyLinePictures::IconSmall(std::string_view name) {
    if (auto& f = Current().iconSmall) return OrviUiIcons::Found(f(name), "small icon " + std::string(name));
    Orvi* orvi = Orvi::Current();
    const OrviResources* r = orvi ? orvi->resources.get() : nullptr;
    return OrviUiIcons::Found(r ? r->GetIconSmall(name) : nullptr, "small icon " + std::string(name));
}
