/*
 * Keeps one target class per page type on its own object and passes a target call to the class
 * that matches the page. Init must run first, because ClassOf only reads the refs that Init fills.
 * The page type picks the class, and the class then looks the target name up in its own table. An
 * unknown page type or name gives no value, while a known target that could make no copy gives an
 * empty list.
 */
#include "suvex/ui/guide/SuvexUiGuideFunction.h"

#include "suvex/data/SuvexDataGuideDef.h"
#include "suvex/ui/guide/SuvexUiGuideFunctionBag.h"
#include "suvex/ui/guide/SuvexUiGuideFunctionCalendar.h"
#include "suvex/ui/guide/SuvexUiGuideFunctionDaily.h"
#include "suvex/ui/guide/SuvexUiGuideFunctionEquipUse.h"
#include "suvex/ui/guide/SuvexUiGuideFunctionEvent.h"
#include "suvex/ui/guide/SuvexUiGuideFunctionIndex.h"
#include "suvex/ui/guide/SuvexUiGuideFunctionRoleInfo.h"
#include "suvex/ui/guide/SuvexUiGuideFunctionSettlement.h"
#include "suvex/ui/guide/SuvexUiGuideFunctionStroyDialogueContent.h"
#include "suvex/ui/guide/SuvexUiGuideFunctionStroyLine.h"
#include "suvex/ui/guide/SuvexUiGuideFunctionStroySelectList.h"
#include "suvex/ui/guide/SuvexUiGuideFunctionWardrobe.h"

namespace {

// Takes a component already on the object before adding one, so a repeated Init makes no
// duplicates, though each class's own Init runs again.
template <class T>
void Make(plat::Object* object, plat::Ref<T>& field) {
    T* made = object->GetComponent<T>();
    if (!made) made = object->AddComponent<T>();
    made->Init();
    field = plat::RefOf(made);
}

}  // namespace

void SuvexUiGuideFunction::Init() {
    plat::Object* obj = object();
    Make(obj, funIndex);
    Make(obj, funCalendar);
    Make(obj, funEvent);
    Make(obj, funRoleInfo);
    Make(obj, funSettlement);
    Make(obj, funStroyDialogueContent);
    Make(obj, funStroySelectList);
    Make(obj, funWardrobe);
    Make(obj, funEquipUse);
    Make(obj, funBag);
    Make(obj, funDaily);
    Make(obj, funStroyLine);
}

// A new page type needs a case here as well as a field and a Make call in Init; without the case
// its targets are reported as unknown.
SuvexUiGuideFunctionBase* SuvexUiGuideFunction::ClassOf(int page) const {
    using G = SuvexDataGuideDef;
    switch (page) {
        case G::PAGE_INDEX:
            return funIndex.get();
        case G::PAGE_SETTLEMENT:
            return funSettlement.get();
        case G::PAGE_WARDROBE:
            return funWardrobe.get();
        case G::PAGE_STROY_SELECT_LIST:
            return funStroySelectList.get();
        case G::PAGE_ROLE_INFO:
            return funRoleInfo.get();
        case G::PAGE_STROY_LINE:
            return funStroyLine.get();
        case G::PAGE_STROY_DIALOGUE_CONTENT:
            return funStroyDialogueContent.get();
        case G::PAGE_CALENDAR:
            return funCalendar.get();
        case G::PAGE_EVENT:
            return funEvent.get();
        case G::PAGE_DAILY:
            return funDaily.get();
        case G::PAGE_BAG:
            return funBag.get();
        case G::PAGE_EQUIP_USE:
            return funEquipUse.get();
        default:
            return nullptr;
    }
}

std::optional<SuvexUiGuideFunction::ObjList> SuvexUiGuideFunction::GuideFunction(int page, const std::string& name,
                                                                                 const std::string& param,
                                                                                 SuvexUiGuidePage* guidePage) {
    SuvexUiGuideFunctionBase* fun = ClassOf(page);
    // No value, not an empty list, so the caller can tell this from a target that ran and made
    // nothing.
    if (!fun) return std::nullopt;
    return fun->GuideFunction(name, param, guidePage);
}
