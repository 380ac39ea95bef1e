#pragma once

class CommandOrvi;
class ConfigOrvi;
class OrviData;
class OrviUi;

namespace plat {
class AssetResolver;
}

// What the Orvi widgets reach of the running game: the screen root, the
// player data, the tables, the command object, the button sound and the
// assets; each is null (or does nothing) when that part is not there.
class OrviUiLinks {
public:
    static OrviUi* Ui();
    static OrviData* Data();
    static const ConfigOrvi* Config();
    static CommandOrvi* Command();
    static const plat::AssetResolver* Assets();
    static void PlayBtnSound();
    static bool IsOrviGame();
    static bool IsSuvexGame();
};
