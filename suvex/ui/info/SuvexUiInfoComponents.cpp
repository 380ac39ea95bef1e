/*
 * Registers the info widgets by name with the component registry, tying field names to C++
 * members. Four templates build on each other to cover the shared fields: Power and Equip extend
 * Money, while Girl stands alone for the badges. Each returns the registry's builder, so a class
 * with more fields goes on chaining its own. The remaining classes are registered field by field.
 */
#include "suvex/ui/info/SuvexUiInfoComponents.h"

#include "platform/template/ComponentRegistry.h"
#include "suvex/ui/info/SuvexUiCalendarGirlInfo.h"
#include "suvex/ui/info/SuvexUiCalendarMyInfo.h"
#include "suvex/ui/info/SuvexUiDailyGirlInfo.h"
#include "suvex/ui/info/SuvexUiDailyMyInfo.h"
#include "suvex/ui/info/SuvexUiGalleryMyInfo.h"
#include "suvex/ui/info/SuvexUiIndexGirlInfo.h"
#include "suvex/ui/info/SuvexUiIndexLive.h"
#include "suvex/ui/info/SuvexUiIndexMyInfo.h"
#include "suvex/ui/info/SuvexUiLiveTip.h"
#include "suvex/ui/info/SuvexUiRoleInfo.h"
#include "suvex/ui/info/SuvexUiShopMyInfo.h"
#include "suvex/ui/info/SuvexUiStroyLineGirlInfo.h"
#include "suvex/ui/info/SuvexUiStroyLineMyInfo.h"
#include "suvex/ui/info/SuvexUiWardrobeMyInfo.h"

namespace {

// The start for the stat bars. C is the concrete class, so the entry is made for that class even
// though the members may be inherited; a class lacking one of these members fails to compile.
template <class C>
plat::ComponentRegistry::Builder<C> Money(plat::ComponentRegistry& registry, const char* name) {
    return registry.Register<C>(name)
        .Field("moneyText", &C::moneyText)
        .Field("moneyBtn", &C::moneyBtn)
        .Field("diamondText", &C::diamondText)
        .Field("diamondBtn", &C::diamondBtn);
}

// Money's fields plus those for stamina and its tip. A field added to Money therefore reaches the
// bars built by Power and Equip as well.
template <class C>
plat::ComponentRegistry::Builder<C> Power(plat::ComponentRegistry& registry, const char* name) {
    return Money<C>(registry, name)
        .Field("powerText", &C::powerText)
        .Field("powerBtn", &C::powerBtn)
        .Field("powerTipBtn", &C::powerTipBtn)
        .Field("powerTip", &C::powerTip)
        .Field("powerTipText", &C::powerTipText);
}

// For the bars that show an item count in place of stamina; the gallery and wardrobe bars share it
// because both use the names equipText and equipBtn.
template <class C>
plat::ComponentRegistry::Builder<C> Equip(plat::ComponentRegistry& registry, const char* name) {
    return Money<C>(registry, name).Field("equipText", &C::equipText).Field("equipBtn", &C::equipBtn);
}

// The three fields a badge has in common. Classes that add nothing to SuvexUiGirlInfo are complete
// with this call.
template <class C>
plat::ComponentRegistry::Builder<C> Girl(plat::ComponentRegistry& registry, const char* name) {
    return registry.Register<C>(name)
        .Field("faceImg", &C::faceImg)
        .Field("charmText", &C::charmText)
        .Field("faceBtn", &C::faceBtn);
}

}  // namespace

void RegisterSuvexUiInfoComponents(plat::ComponentRegistry& registry) {
    // One name stands for the whole set, so a second call does nothing. This works only while
    // SuvexUiIndexMyInfo is registered in this function under exactly this name; removing or
    // renaming it means choosing another name to test.
    if (registry.Find("SuvexUiIndexMyInfo")) return;
    // The name is a plain string that the compiler doesn't compare with the template argument, so
    // the two must be kept in step by hand. The same goes for the field names and their members.
    Power<SuvexUiIndexMyInfo>(registry, "SuvexUiIndexMyInfo").Field("setBtn", &SuvexUiIndexMyInfo::setBtn);
    Power<SuvexUiCalendarMyInfo>(registry, "SuvexUiCalendarMyInfo").Field("backBtn", &SuvexUiCalendarMyInfo::backBtn);
    Power<SuvexUiDailyMyInfo>(registry, "SuvexUiDailyMyInfo");
    Power<SuvexUiStroyLineMyInfo>(registry, "SuvexUiStroyLineMyInfo");
    Money<SuvexUiShopMyInfo>(registry, "SuvexUiShopMyInfo");
    Equip<SuvexUiGalleryMyInfo>(registry, "SuvexUiGalleryMyInfo");
    Equip<SuvexUiWardrobeMyInfo>(registry, "SuvexUiWardrobeMyInfo");

    // Only the widgets and lists are registered. isOpenPowerBtnEffect is left out because it is
    // running state, set by OpenPowerBtnEffect and ClosePowerBtnEffect.
    Girl<SuvexUiIndexGirlInfo>(registry, "SuvexUiIndexGirlInfo")
        .Field("tipText", &SuvexUiIndexGirlInfo::tipText)
        .Field("tipBg", &SuvexUiIndexGirlInfo::tipBg)
        .Field("unlockImgList", &SuvexUiIndexGirlInfo::unlockImgList)
        .Field("unlockArrowImgList", &SuvexUiIndexGirlInfo::unlockArrowImgList)
        .Field("unlockTextList", &SuvexUiIndexGirlInfo::unlockTextList)
        .Field("memorandumBtn", &SuvexUiIndexGirlInfo::memorandumBtn)
        .Field("memorandumBtnText", &SuvexUiIndexGirlInfo::memorandumBtnText)
        .Field("activityBtn", &SuvexUiIndexGirlInfo::activityBtn)
        .Field("activityBtnText", &SuvexUiIndexGirlInfo::activityBtnText)
        .Field("signBtn", &SuvexUiIndexGirlInfo::signBtn)
        .Field("signBtnText", &SuvexUiIndexGirlInfo::signBtnText)
        .Field("powerBtn", &SuvexUiIndexGirlInfo::powerBtn)
        .Field("powerBtnText", &SuvexUiIndexGirlInfo::powerBtnText)
        .Field("powerBtnEffect", &SuvexUiIndexGirlInfo::powerBtnEffect);
    Girl<SuvexUiCalendarGirlInfo>(registry, "SuvexUiCalendarGirlInfo");
    Girl<SuvexUiDailyGirlInfo>(registry, "SuvexUiDailyGirlInfo");
    Girl<SuvexUiStroyLineGirlInfo>(registry, "SuvexUiStroyLineGirlInfo");

    using R = SuvexUiRoleInfo;
    // The role info page shares no helper, as it has its own set of texts and bars. The six guide
    // lists are marked optional one by one, so a new optional list needs its own Optional()
    // directly after its Field.
    registry.Register<R>("SuvexUiRoleInfo")
        .Field("myNameText", &R::myNameText)
        .Field("girlNameText", &R::girlNameText)
        .Field("tipTalentText", &R::tipTalentText)
        .Field("tipHealthText", &R::tipHealthText)
        .Field("tipHeartText", &R::tipHeartText)
        .Field("tipCharmText", &R::tipCharmText)
        .Field("tipGirlHotText", &R::tipGirlHotText)
        .Field("tipGirlHeartText", &R::tipGirlHeartText)
        .Field("healthBar", &R::healthBar)
        .Field("heartBar", &R::heartBar)
        .Field("girlHeartBar", &R::girlHeartBar)
        .Field("girlHotBar", &R::girlHotBar)
        .Field("talentText", &R::talentText)
        .Field("healthText", &R::healthText)
        .Field("heartText", &R::heartText)
        .Field("charmText", &R::charmText)
        .Field("girlHotText", &R::girlHotText)
        .Field("girlHeartText", &R::girlHeartText)
        .Field("playerIDText", &R::playerIDText)
        .Field("closeBtn", &R::closeBtn)
        .Field("guideTalentList", &R::guideTalentList)
        .Optional()
        .Field("guideHealthList", &R::guideHealthList)
        .Optional()
        .Field("guideHeartList", &R::guideHeartList)
        .Optional()
        .Field("guideGirlCharmList", &R::guideGirlCharmList)
        .Optional()
        .Field("guideGirlHotList", &R::guideGirlHotList)
        .Optional()
        .Field("guideGirlHeartList", &R::guideGirlHeartList)
        .Optional();

    // The slide's flags, start time and tween stay out of the entry: Init and the slide methods
    // set them.
    registry.Register<SuvexUiIndexLive>("SuvexUiIndexLive")
        .Field("nameText", &SuvexUiIndexLive::nameText)
        .Field("tipText", &SuvexUiIndexLive::tipText)
        .Field("liveBtn", &SuvexUiIndexLive::liveBtn)
        .Field("tipMask", &SuvexUiIndexLive::tipMask)
        .Field("tipImg", &SuvexUiIndexLive::tipImg)
        .Field("tipBtn", &SuvexUiIndexLive::tipBtn);
    registry.Register<SuvexUiLiveTip>("SuvexUiLiveTip")
        .Field("tipText", &SuvexUiLiveTip::tipText)
        .Field("goImg", &SuvexUiLiveTip::goImg)
        .Field("closeBtn", &SuvexUiLiveTip::closeBtn)
        .Field("goBtn", &SuvexUiLiveTip::goBtn);
}
