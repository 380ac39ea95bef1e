/*
 * Keeps a list of timed effect objects and destroys them once they are done or cleared.
 * AddChapterAni starts an item's clock and lists it. Run steps the listed items and, on a later
 * pass, removes those marked done.
 */
#include "orvi/ui/OrviUiEffect.h"

#include "orvi/ui/OrviUiEffectItem.h"

namespace {

void DestroyWithObject(const plat::Ref<OrviUiEffectItem>& item) {
    if (item) item->object()->Destroy();
}

}  // namespace

void OrviUiEffect::Run(float time) {
    // Walking from the back lets an entry be erased without skipping its neighbour, and the i-- >
    // 0 test ends at once on an empty list.
    for (size_t i = effectList.size(); i-- > 0;) {
        const plat::Ref<OrviUiEffectItem> item = effectList[i];
        // An object destroyed elsewhere leaves nothing to time.
        if (!item || item->isDel) {
            DestroyWithObject(item);
            effectList.erase(effectList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        item->Step(time);
    }
}

void OrviUiEffect::Clear() {
    for (const auto& item : effectList) DestroyWithObject(item);
    effectList.clear();
}

void OrviUiEffect::AddChapterAni(plat::Object* effectObj, float time, bool isLoop) {
    if (!effectObj) return;
    OrviUiEffectItem* item = effectObj->GetComponent<OrviUiEffectItem>();
    if (!item) item = effectObj->AddComponent<OrviUiEffectItem>();
    item->StartEffect(time, isLoop, static_cast<int>(EffectType::CHAPTER_ANI));
    const plat::Ref<OrviUiEffectItem> ref = plat::RefOf(item);
    // Adding a listed object again has restarted its clock above; it must not be listed twice.
    for (const auto& known : effectList)
        if (known == ref) return;
    effectList.push_back(ref);
}

void OrviUiEffect::ClearChapterAni() {
    for (size_t i = effectList.size(); i-- > 0;) {
        const plat::Ref<OrviUiEffectItem> item = effectList[i];
        // Empty refs are not skipped here, so they leave the list too.
        if (item && item->GetEffectType() != static_cast<int>(EffectType::CHAPTER_ANI)) continue;
        DestroyWithObject(item);
        effectList.erase(effectList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
