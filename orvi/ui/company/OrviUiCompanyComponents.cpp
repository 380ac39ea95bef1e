/*
 * Describes four company component kinds to the registry, tying each field name to the C++ member
 * that holds it. Each kind is checked and registered on its own, so the order of the blocks does
 * not matter and a kind that is already known does not keep the others from being added.
 */
#include "orvi/ui/company/OrviUiCompanyComponents.h"

#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/company/OrviUiCompany.h"
#include "orvi/ui/company/OrviUiCompanyCharacter.h"
#include "orvi/ui/company/OrviUiCompanyCharacterComposeBtn.h"
#include "orvi/ui/company/OrviUiCompanyIndex.h"
#include "orvi/ui/shop/OrviUiEquipUse.h"
#include "platform/template/ComponentRegistry.h"
#include "shell/MyRawImgVideoPlayer.h"

// The strings are the names the registry works with and the member pointers are the C++ side.
// Renaming a member needs only its pointer changed here; changing a string changes the name the
// registry knows.
void RegisterOrviUiCompanyComponents(plat::ComponentRegistry& registry) {
    using B = OrviUiCompanyCharacterComposeBtn;
    using C = OrviUiCompanyCharacter;
    using I = OrviUiCompanyIndex;
    using P = OrviUiCompany;
    // Testing the name first is what makes a second call harmless; the string given to Find must
    // stay equal to the one given to Register.
    if (!registry.Find("OrviUiCompanyCharacterComposeBtn"))
        registry.Register<B>("OrviUiCompanyCharacterComposeBtn")
            .Field("btn", &B::btn)
            .Field("btnImg", &B::btnImg)
            .Field("ID", &B::ID)
            .Field("composeID", &B::composeID)
            .Field("equipID", &B::equipID)
            .Field("equipNum", &B::equipNum);
    if (!registry.Find("OrviUiCompanyCharacter"))
        registry.Register<C>("OrviUiCompanyCharacter")
            .Field("cardObj", &C::cardObj)
            .Field("composeBtnObj", &C::composeBtnObj)
            .Field("backBtn", &C::backBtn)
            .Field("myInfo", &C::myInfo)
            .Field("cardScroll", &C::cardScroll)
            .Field("CARD_SCALE", &C::CARD_SCALE);
    // audioSource is left out on purpose of this list's contract: Init adds that component itself
    // when the reference is empty.
    if (!registry.Find("OrviUiCompanyIndex"))
        registry.Register<I>("OrviUiCompanyIndex")
            .Field("videoPlayer", &I::videoPlayer)
            .Field("backBtn", &I::backBtn)
            .Field("myInfo", &I::myInfo)
            .Field("levelTitleText", &I::levelTitleText)
            .Field("levelText", &I::levelText)
            .Field("expBar", &I::expBar)
            .Field("expText", &I::expText)
            .Field("addTitleText", &I::addTitleText)
            .Field("addText", &I::addText)
            .Field("levelUpMoneyText", &I::levelUpMoneyText)
            .Field("levelUpBtn", &I::levelUpBtn)
            .Field("flowerBtn", &I::flowerBtn)
            .Field("girlBtn", &I::girlBtn)
            .Field("wardrobeBtn", &I::wardrobeBtn)
            .Field("audioBtn0", &I::audioBtn0)
            .Field("audioBtn1", &I::audioBtn1)
            .Field("audioBtn2", &I::audioBtn2)
            .Field("audioBtn3", &I::audioBtn3);
    // The place of Optional() in the chain matters, so new fields belong before equipUse or after
    // equipUseObj. FlowerBtnClick copes with an equipUse that is null.
    if (!registry.Find("OrviUiCompany"))
        registry.Register<P>("OrviUiCompany")
            .Field("index", &P::index)
            .Field("wardrobe", &P::wardrobe)
            .Field("character", &P::character)
            .Field("characterInfo", &P::characterInfo)
            .Field("characterWardrobe", &P::characterWardrobe)
            .Field("equipUse", &P::equipUse)
            .Optional()
            .Field("equipUseObj", &P::equipUseObj);
}
