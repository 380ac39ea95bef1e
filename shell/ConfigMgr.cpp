/*
 * Builds the two game stores and the language lists, then sends parsing to whichever store
 * Kelvaro::PlaysSuvex() picks at the time of the call. Factories have to be installed before Init,
 * because Init is where they are called.
 */
#include "shell/ConfigMgr.h"

#include "shell/Kelvaro.h"

namespace {

ConfigMgr::GameFactory& SuvexFactory() {
    static ConfigMgr::GameFactory factory;
    return factory;
}

ConfigMgr::GameFactory& OrviFactory() {
    static ConfigMgr::GameFactory factory;
    return factory;
}

// An unset factory and one that returns null both end in a plain ConfigGame, so Init can use the
// result without a check.
std::unique_ptr<ConfigGame> Make(const ConfigMgr::GameFactory& factory) {
    std::unique_ptr<ConfigGame> made = factory ? factory() : nullptr;
    return made ? std::move(made) : std::make_unique<ConfigGame>();
}

}  // namespace

void ConfigMgr::SetSuvexFactory(GameFactory factory) { SuvexFactory() = std::move(factory); }
void ConfigMgr::SetOrviFactory(GameFactory factory) { OrviFactory() = std::move(factory); }

void ConfigMgr::Init() {
    suvex = Make(SuvexFactory());
    suvex->Init();
    orvi = Make(OrviFactory());
    language = std::make_unique<ConfigLanguage>();
}

void ConfigMgr::Analytical() {
    if (language) language->Analytical();
    if (ConfigGame* game = Selected()) game->Analytical();
}

ConfigGame* ConfigMgr::Selected() const { return Kelvaro::PlaysSuvex() ? suvex.get() : orvi.get(); }

void ConfigMgr::Clear() {
    if (suvex) suvex->Clear();
}
