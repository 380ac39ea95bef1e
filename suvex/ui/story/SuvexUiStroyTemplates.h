#pragma once

#include <string_view>

#include "platform/core/Texture.h"
#include "platform/template/AssetResolver.h"

// The templates of the story screen, the download pages and their widgets:
// the game resources' field when the scene sets it, else the template of the
// default name among the game's assets.
class SuvexUiStroyTemplates {
public:
    static constexpr const char* STROY_PAGE = "suvex_ui_stroy";
    static constexpr const char* DIALOGUE_BTN = "suvex_ui_stroy_dialogue_btn";
    static constexpr const char* FACE = "suvex_ui_stroy_face";
    static constexpr const char* LOADING_PAGE = "suvex_ui_loading";
    static constexpr const char* LOADING_WARDROBE_PAGE = "suvex_ui_loading_wardrobe";

    static const plat::AssetResolver* Assets();
    static plat::TemplatePtr StroyPage();
    static plat::TemplatePtr DialogueBtn();
    static plat::TemplatePtr Face();
    static plat::TemplatePtr LoadingPage();
    static plat::TemplatePtr LoadingWardrobePage();

    // A picture that is missing is logged once per name; the caller leaves it empty.
    static plat::TexturePtr Found(plat::TexturePtr picture, std::string_view what);

private:
    static plat::TemplatePtr Or(const plat::TemplatePtr& field, std::string_view name);
};
