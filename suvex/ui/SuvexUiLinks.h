#pragma once

#include <memory>
#include <string>
#include <string_view>

class CommandSuvex;
class ConfigSuvex;
class SceneTip;
class SceneWaitMask;
class SuvexData;
class SuvexResources;
class SuvexUi;

namespace plat {
class AssetResolver;
class Object;
struct Texture;
}  // namespace plat

// What the Suvex widgets reach of the running game: the screen root, the
// player data, the tables, the resources, the command object, the shell's
// tip and wait mask, the button sound and the assets; each is null (or does
// nothing) when that part is not there.
class SuvexUiLinks {
public:
    static SuvexUi* Ui();
    static SuvexData* Data();
    static const ConfigSuvex* Config();
    static SuvexResources* Resources();
    static CommandSuvex* Command();
    static SceneTip* Tip();
    static SceneWaitMask* WaitMask();
    // Puts the wait mask on a page that opens, at depth 0, closed.
    static void MoveWaitMask(plat::Object* page);
    static const plat::AssetResolver* Assets();
    // The picture of an attribute by its table name ("金币", "好感度" ...):
    // the resources' own when listed, else the client's picture of it
    // (names like these cannot be packed as asset names).
    static std::shared_ptr<plat::Texture> EventDescIcon(std::string_view name);
    static void PlayBtnSound();
    // The launcher's general text of that index ("" without a row).
    static std::string General(int index);
    // The id of the selected game.
    static int StroyID();
};
