/*
 * Routes a step's target name to the target set of its screen, and a start-walk check to the check
 * set. Init must run first, since the sets are null until then and both lookups would find
 * nothing.
 */
#include "orvi/ui/guide/OrviUiGuideFun.h"

#include "orvi/data/OrviDataGuideDef.h"
#include "orvi/ui/guide/OrviUiGuideFunChapter.h"
#include "orvi/ui/guide/OrviUiGuideFunCheck.h"
#include "orvi/ui/guide/OrviUiGuideFunCompany.h"
#include "orvi/ui/guide/OrviUiGuideFunIndex.h"
#include "orvi/ui/guide/OrviUiGuideFunLuckDraw.h"
#include "orvi/ui/guide/OrviUiGuideFunSettlement.h"
#include "orvi/ui/guide/OrviUiGuideFunStroyLine.h"
#include "orvi/ui/guide/OrviUiGuidePage.h"

namespace {

// Takes the component already on the object if there is one, so a second Init adds no duplicates.
template <class T>
void Make(plat::Object* object, plat::Ref<T>& field) {
    T* made = object->GetComponent<T>();
    field = plat::RefOf(made ? made : object->AddComponent<T>());
}

}  // namespace

void OrviUiGuideFun::Init(OrviUiGuidePage* guidePage) {
    page = plat::RefOf(guidePage);
    Make(object(), index);
    Make(object(), stroyLine);
    Make(object(), settlemenet);
    Make(object(), luckDraw);
    Make(object(), company);
    Make(object(), chapter);
    Make(object(), check);
    check->isRight = false;
}

std::optional<OrviUiGuideFun::ObjList> OrviUiGuideFun::RunFun(int pageType, const std::string& key,
                                                              const std::string& param) {
    OrviUiGuideFunBase* set = nullptr;
    // These are the same scenes that OrviUiGuide::IsSceneShowing knows. A new scene needs a case
    // in both places, or its steps either stay hidden or find no targets.
    switch (pageType) {
        case OrviDataGuideDef::SCENE_TYPE_INDEX:
            set = index.get();
            break;
        case OrviDataGuideDef::SCENE_TYPE_STROY_LINE:
            set = stroyLine.get();
            break;
        case OrviDataGuideDef::SCENE_TYPE_SETTLEMENT:
            set = settlemenet.get();
            break;
        case OrviDataGuideDef::SCENE_TYPE_LUCKDRAW:
            set = luckDraw.get();
            break;
        case OrviDataGuideDef::SCENE_TYPE_COMPANY:
            set = company.get();
            break;
        case OrviDataGuideDef::SCENE_TYPE_CHAPTER:
            set = chapter.get();
            break;
        default:
            break;
    }
    if (!set) return std::nullopt;
    return set->Fun(key, param, page.get());
}

// The start walk reads false as a failed check and steps back one guide, so an unknown name does
// that too.
bool OrviUiGuideFun::RunFun(const std::string& key, const std::string& param) {
    return check ? check->Fun(key, param) : false;
}
