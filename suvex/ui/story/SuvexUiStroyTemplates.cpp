/*
 * Finds the templates the story and loading pages are built from, and reports missing pictures.
 * Each template getter passes its resources field to Or, which prefers that field and otherwise
 * looks up the default name. The result is null when there is no asset resolver, so callers need
 * to check it.
 */
#include "suvex/ui/story/SuvexUiStroyTemplates.h"

#include <set>
#include <string>

#include "platform/core/Log.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUiLinks.h"

const plat::AssetResolver* SuvexUiStroyTemplates::Assets() { return SuvexUiLinks::Assets(); }

plat::TemplatePtr SuvexUiStroyTemplates::Or(const plat::TemplatePtr& field, std::string_view name) {
    if (field) return field;
    const plat::AssetResolver* assets = Assets();
    return assets ? assets->FindTemplate(name) : nullptr;
}

plat::TemplatePtr SuvexUiStroyTemplates::StroyPage() {
    // Without resources the field counts as unset, so the lookup by name still gets its turn.
    SuvexResources* r = SuvexUiLinks::Resources();
    return Or(r ? r->stroyPage : nullptr, STROY_PAGE);
}

plat::TemplatePtr SuvexUiStroyTemplates::DialogueBtn() {
    SuvexResources* r = SuvexUiLinks::Resources();
    return Or(r ? r->stroyDialogueBtn : nullptr, DIALOGUE_BTN);
}

plat::TemplatePtr SuvexUiStroyTemplates::Face() {
    SuvexResources* r = SuvexUiLinks::Resources();
    return Or(r ? r->rawImgObj : nullptr, FACE);
}

plat::TemplatePtr SuvexUiStroyTemplates::LoadingPage() {
    SuvexResources* r = SuvexUiLinks::Resources();
    return Or(r ? r->loadingPage : nullptr, LOADING_PAGE);
}

plat::TemplatePtr SuvexUiStroyTemplates::LoadingWardrobePage() {
    SuvexResources* r = SuvexUiLinks::Resources();
    return Or(r ? r->loadingWardrobePage : nullptr, LOADING_WARDROBE_PAGE);
}

plat::TexturePtr SuvexUiStroyTemplates::Found(plat::TexturePtr picture, std::string_view what) {
    if (!picture) {
        // Kept for the whole run and shared by all callers. insert reports true only for a new
        // name, so a picture asked for on every line is logged once.
        static std::set<std::string, std::less<>> told;
        if (told.insert(std::string(what)).second) plat::Log("Suvex picture missing : " + std::string(what));
    }
    return picture;
}
