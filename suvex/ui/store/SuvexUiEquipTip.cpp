/*
 * Makes a description bubble from the resources' template, fills it with the config text of an
 * item and measures it for the owner. Init runs before the config lookup, so an id without a row
 * gives a tip with an empty description, not a null result.
 */
#include "suvex/ui/store/SuvexUiEquipTip.h"

#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUiLinks.h"

SuvexUiEquipTip* SuvexUiEquipTip::Make(plat::Object* parent, int equipID) {
    SuvexResources* resources = SuvexUiLinks::Resources();
    if (!parent || !resources || !resources->equipTip) return nullptr;
    plat::Object* obj = resources->equipTip->Instantiate(parent, {0, 0, 0}, SuvexUiLinks::Assets());
    SuvexUiEquipTip* tip = obj ? obj->GetComponent<SuvexUiEquipTip>() : nullptr;
    // An instance without the tip component is destroyed here, since the caller gets only null and
    // could not remove it.
    if (!tip) {
        if (obj) obj->Destroy();
        return nullptr;
    }
    tip->Init();
    const ConfigSuvex* config = SuvexUiLinks::Config();
    if (const auto* row = config ? config->GetEquip(equipID) : nullptr) tip->SetDesc(row->des);
    return tip;
}

float SuvexUiEquipTip::Width() const { return plat::RectTransform::Of(tipImg ? tipImg->object() : object())->width(); }

float SuvexUiEquipTip::Height() const {
    return plat::RectTransform::Of(tipImg ? tipImg->object() : object())->height();
}
