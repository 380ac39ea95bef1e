/*
 * Registers the gift components under string names and ties each field name to a member, so that
 * the registry can find them by text. Each kind is registered only if Find does not know it yet,
 * so calling the function again adds nothing twice. The purchase pages share one helper for their
 * common fields and chain their own fields after it.
 */
#include "orvi/ui/gift/OrviUiGiftComponents.h"

#include "orvi/ui/gift/OrviUiGift.h"
#include "orvi/ui/gift/OrviUiGiftBag.h"
#include "orvi/ui/gift/OrviUiGiftCardBag.h"
#include "orvi/ui/gift/OrviUiGiftDailyBag.h"
#include "orvi/ui/gift/OrviUiGiftItem.h"
#include "orvi/ui/gift/OrviUiGiftVideoBag.h"
#include "orvi/ui/gift/OrviUiMoonCard.h"
#include "orvi/ui/gift/OrviUiMoonCardEquipItem.h"
#include "orvi/ui/shop/OrviUiEquipItem.h"
#include "platform/template/ComponentRegistry.h"
#include "shell/MyRawImgVideoPlayer.h"

namespace {

// The fields every purchase page has.
template <class P>
plat::ComponentRegistry::Builder<P> RegisterPage(plat::ComponentRegistry& registry, const char* kind) {
    // The builder is returned so that the caller can go on adding fields. These three members are
    // declared in OrviUiGiftBagPage, so &P::icon is a pointer to a member of that base class,
    // whichever page P is.
    return registry.Register<P>(kind)
        .Field("icon", &P::icon)
        .Field("closeBtn", &P::closeBtn)
        .Field("buyBtn", &P::buyBtn);
}

}  // namespace

// The names are plain strings to the compiler: renaming a member does not change its string, and a
// misspelt one still compiles.
void RegisterOrviUiGiftComponents(plat::ComponentRegistry& registry) {
    if (!registry.Find("OrviUiGiftBag"))
        RegisterPage<OrviUiGiftBag>(registry, "OrviUiGiftBag").Field("priceText", &OrviUiGiftBag::priceText);
    if (!registry.Find("OrviUiGiftVideoBag"))
        RegisterPage<OrviUiGiftVideoBag>(registry, "OrviUiGiftVideoBag")
            .Field("playBtn", &OrviUiGiftVideoBag::playBtn)
            .Field("videoPlayer", &OrviUiGiftVideoBag::videoPlayer);
    // These two pages add no members to the shared base, so the common fields are all they need.
    if (!registry.Find("OrviUiGiftCardBag")) RegisterPage<OrviUiGiftCardBag>(registry, "OrviUiGiftCardBag");
    if (!registry.Find("OrviUiGiftDailyBag")) RegisterPage<OrviUiGiftDailyBag>(registry, "OrviUiGiftDailyBag");
    using I = OrviUiGiftItem;
    // Only the widgets are bound by name. The row data and the link to the shelf are set in code
    // while the shelf builds its entries.
    if (!registry.Find("OrviUiGiftItem"))
        registry.Register<I>("OrviUiGiftItem")
            .Field("icon", &I::icon)
            .Field("itemBtn", &I::itemBtn)
            .Field("overIcon", &I::overIcon)
            .Field("nameText", &I::nameText);
    using G = OrviUiGift;
    // Init uses closeBtn without a null test, so it must be filled before Init runs. The entry
    // list is left out, because BuildItems fills it from itemObj.
    if (!registry.Find("OrviUiGift"))
        registry.Register<G>("OrviUiGift")
            .Field("itemObj", &G::itemObj)
            .Field("closeBtn", &G::closeBtn)
            .Field("itemScroll", &G::itemScroll)
            .Field("giftBag", &G::giftBag)
            .Field("giftVideoBag", &G::giftVideoBag)
            .Field("giftCardBag", &G::giftCardBag)
            .Field("giftDailyBag", &G::giftDailyBag);
    using C = OrviUiMoonCardEquipItem;
    if (!registry.Find("OrviUiMoonCardEquipItem"))
        registry.Register<C>("OrviUiMoonCardEquipItem")
            .Field("equipItem", &C::equipItem)
            .Field("equipText", &C::equipText)
            .Field("itemBtn", &C::itemBtn);
    using M = OrviUiMoonCard;
    // Unlike the shelf's list of the same name, itemList is bound here as a field.
    if (!registry.Find("OrviUiMoonCard"))
        registry.Register<M>("OrviUiMoonCard")
            .Field("tipObj", &M::tipObj)
            .Field("closeBtn", &M::closeBtn)
            .Field("buyBtn", &M::buyBtn)
            .Field("getBtn", &M::getBtn)
            .Field("descText", &M::descText)
            .Field("dayText", &M::dayText)
            .Field("priceText", &M::priceText)
            .Field("itemList", &M::itemList);
}
