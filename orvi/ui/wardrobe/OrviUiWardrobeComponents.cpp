/*
 * Registers the outfit rows, the grid panel and the wardrobe page with the component registry,
 * tying field names to members. The two row kinds share one field list and the two grid kinds
 * another, each held in a template over the concrete type. A kind the registry already knows is
 * skipped, so the registration can be run again.
 */
#include "orvi/ui/wardrobe/OrviUiWardrobeComponents.h"

#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/wardrobe/OrviUiCompanyWardrobe.h"
#include "orvi/ui/wardrobe/OrviUiCompanyWardrobeItem.h"
#include "orvi/ui/wardrobe/OrviUiWardrobe.h"
#include "orvi/ui/wardrobe/OrviUiWardrobeItem.h"
#include "platform/template/ComponentRegistry.h"
#include "shell/MyRawImgVideoPlayer.h"

namespace {

// R is the type registered, while the member pointers name the base that declares the fields, so a
// derived row gets the same list. The wardrobe link is not bound, as it is set when a row is
// built.
template <class R>
void RegisterItem(plat::ComponentRegistry& registry, const char* kind) {
    using I = OrviUiCompanyWardrobeItem;
    if (registry.Find(kind)) return;
    registry.Register<R>(kind)
        .Field("flowerSprite", &I::flowerSprite)
        .Field("diamondSprite", &I::diamondSprite)
        .Field("goldSprite", &I::goldSprite)
        .Field("itemImg", &I::itemImg)
        .Field("itemBtn", &I::itemBtn)
        .Field("icon", &I::icon)
        .Field("nameText", &I::nameText)
        .Field("lockText", &I::lockText)
        .Field("buyBtn", &I::buyBtn)
        .Field("buyBtnIcon", &I::buyBtnIcon)
        .Field("buyBtnText", &I::buyBtnText)
        .Field("usingIcon", &I::usingIcon)
        .Field("useBtn", &I::useBtn);
}

// The grid's fields; the caller adds its own to the builder.
template <class R>
plat::ComponentRegistry::Builder<R> RegisterGrid(plat::ComponentRegistry& registry, const char* kind) {
    using W = OrviUiCompanyWardrobe;
    // Makes no check for an existing kind, unlike RegisterItem, so callers must try Find first.
    auto builder = registry.Register<R>(kind);
    builder.Field("selectSprite", &W::selectSprite)
        .Field("normalSprite", &W::normalSprite)
        .Field("itemObj", &W::itemObj)
        .Field("itemScroll", &W::itemScroll);
    return builder;
}

}  // namespace

void RegisterOrviUiWardrobeComponents(plat::ComponentRegistry& registry) {
    RegisterItem<OrviUiCompanyWardrobeItem>(registry, "OrviUiCompanyWardrobeItem");
    RegisterItem<OrviUiWardrobeItem>(registry, "OrviUiWardrobeItem");
    if (!registry.Find("OrviUiCompanyWardrobe"))
        RegisterGrid<OrviUiCompanyWardrobe>(registry, "OrviUiCompanyWardrobe")
            .Field("closeBtn", &OrviUiCompanyWardrobe::closeBtn);
    using P = OrviUiWardrobe;
    // The page binds backBtn where the panel has closeBtn. audioSource is left unbound, and
    // OrviUiWardrobe::Init adds one when it is empty.
    if (!registry.Find("OrviUiWardrobe"))
        RegisterGrid<P>(registry, "OrviUiWardrobe")
            .Field("backBtn", &P::backBtn)
            .Field("myInfo", &P::myInfo)
            .Field("videoPlayer", &P::videoPlayer)
            .Field("audioBtn0", &P::audioBtn0)
            .Field("audioBtn1", &P::audioBtn1)
            .Field("audioBtn2", &P::audioBtn2)
            .Field("audioBtn3", &P::audioBtn3);
}
