/*
 * Gives widgets one place to reach the running game, checking each link of the pointer chain on
 * the way. Nothing is cached here apart from the constant icon name table: each call looks the
 * object up again, so a result reflects the game as it is at that moment. The pointers are
 * borrowed, and callers test them for null before use.
 */
#include "suvex/ui/SuvexUiLinks.h"

#include <utility>

#include "platform/template/AssetResolver.h"
#include "shell/DataMgr.h"
#include "shell/DataStroy.h"
#include "shell/Kelvaro.h"
#include "shell/LanguageMgr.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"
#include "shell/SceneWaitMask.h"
#include "shell/SoundMgr.h"
#include "suvex/config/ConfigSuvexGame.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/Suvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"

SuvexUi* SuvexUiLinks::Ui() {
    Suvex* suvex = Suvex::Current();
    return suvex ? suvex->ui.get() : nullptr;
}

SuvexData* SuvexUiLinks::Data() {
    Suvex* suvex = Suvex::Current();
    return suvex ? suvex->data.get() : nullptr;
}

// Comes from ConfigSuvexGame's own current instance, so unlike Ui, Data and Resources it does not
// go through Suvex::Current().
const ConfigSuvex* SuvexUiLinks::Config() { return ConfigSuvexGame::Current(); }

SuvexResources* SuvexUiLinks::Resources() {
    Suvex* suvex = Suvex::Current();
    return suvex ? suvex->resources.get() : nullptr;
}

CommandSuvex* SuvexUiLinks::Command() { return CommandSuvex::Current(); }

SceneTip* SuvexUiLinks::Tip() { return Kelvaro::sceneMgr ? Kelvaro::sceneMgr->tip.get() : nullptr; }

SceneWaitMask* SuvexUiLinks::WaitMask() { return Kelvaro::sceneMgr ? Kelvaro::sceneMgr->waitMask.get() : nullptr; }

void SuvexUiLinks::MoveWaitMask(plat::Object* page) {
    if (SceneWaitMask* mask = WaitMask()) {
        // The mask is attached to the page first and cleared afterwards, so it ends up on the new
        // page in its cleared state.
        mask->SetData(page, 0);
        mask->Clear();
    }
}

const plat::AssetResolver* SuvexUiLinks::Assets() {
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    return lab ? lab->assets : nullptr;
}

std::shared_ptr<plat::Texture> SuvexUiLinks::EventDescIcon(std::string_view name) {
    SuvexResources* resources = Resources();
    // A listed sprite wins over the table below; missing resources count as not listed.
    if (plat::TexturePtr listed = resources ? resources->GetEventDescIconSprite(name) : nullptr) return listed;
    // Several names may share one picture: both "水晶" and "钻石" lead to
    // suvex_ui_calendar_icon_crystal.
    static const std::pair<std::string_view, std::string_view> own[] = {
        {"金币", "money"},
        {"体力", "power"},
        {"魅力", "charm"},
        {"心情男", "heart"},
        {"精力", "health"},
        {"修养", "talent"},
        {"心情女", "girl_heart"},
        {"活力", "hot"},
        {"好感度", "favor"},
        {"水晶", "crystal"},
        {"钻石", "crystal"},
        // The heroine badge's wishes name them so.
        {"热度", "health"},
        {"钱", "money"},
        {"休养", "talent"},
        {"亲密值", "favor"},
    };
    const plat::AssetResolver* assets = Assets();
    // The name must match a key exactly; an unknown name, or no resolver, ends in null.
    for (const auto& [key, file] : own)
        if (key == name && assets) return assets->FindTexture("suvex_ui_calendar_icon_" + std::string(file));
    return nullptr;
}

void SuvexUiLinks::PlayBtnSound() {
    if (Kelvaro::sound) Kelvaro::sound->PlayBtnSound();
}

std::string SuvexUiLinks::General(int index) { return Kelvaro::language ? Kelvaro::language->General(index) : ""; }

int SuvexUiLinks::StroyID() {
    // Gives 0 when the data manager or its story data is absent.
    return Kelvaro::dataMgr && Kelvaro::dataMgr->stroy ? Kelvaro::dataMgr->stroy->GetStroyID() : 0;
}
