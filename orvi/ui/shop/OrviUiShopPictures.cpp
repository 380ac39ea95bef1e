/*
 * Finds pictures for the shop widgets and puts them on images. An installed look-up replaces the
 * game's own resources completely: when it returns nothing, they are not tried. The look-ups may
 * return null, which Show accepts by hiding the image.
 */
#include "orvi/ui/shop/OrviUiShopPictures.h"

#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/ui/OrviUiIcons.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesMgr.h"

OrviUiShopPictures::Lookups& OrviUiShopPictures::Current() {
    static Lookups lookups;
    return lookups;
}

plat::TexturePtr OrviUiShopPictures::GetIcon(std::string_view name) { return OrviUiIcons::GetIcon(name); }

plat::TexturePtr OrviUiShopPictures::GetIconSmall(std::string_view name) {
    plat::TexturePtr found;
    if (auto& f = Current().iconSmall) {
        found = f(name);
    } else if (Orvi* orvi = Orvi::Current(); orvi && orvi->resources) {
        found = orvi->resources->GetIconSmall(name);
    }
    return OrviUiIcons::Found(found, "small icon " + std::string(name));
}

plat::TexturePtr OrviUiShopPictures::GetBuiltIn(const std::string& name) {
    // An empty name returns at once, before any look-up and without going through Found.
    if (name.empty()) return nullptr;
    plat::TexturePtr found;
    if (auto& f = Current().builtIn) {
        found = f(name);
    } else if (ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr) {
        found = load->GetIconResources(name);
    }
    return OrviUiIcons::Found(found, "picture " + name);
}

void OrviUiShopPictures::Show(plat::Image* image, plat::TexturePtr picture) {
    if (!image) return;
    image->SetSprite(std::move(picture));
    // The picture has been moved away by now, so the image itself is asked. The native size is
    // taken only when there is a picture to measure.
    if (image->sprite()) image->SetNativeSize();
    image->object()->SetActive(image->sprite() != nullptr);
}

void OrviUiShopPictures::Show(plat::RawImage* image, plat::TexturePtr picture, bool nativeSize) {
    if (!image) return;
    image->SetTexture(std::move(picture));
    if (image->texture() && nativeSize) image->SetNativeSize();
    image->object()->SetActive(image->texture() != nullptr);
}
