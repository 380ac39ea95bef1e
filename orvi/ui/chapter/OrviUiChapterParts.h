#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Image.h"

class ConfigOrvi;
class OrviDataChapter;
class OrviDataCharacter;
class OrviUiChapter;

namespace plat {
class RectTransform;
}

// Small pieces the chapter screens share: showing widgets, the sprites found
// by name, the numeral and multiplier pieces, rows of cloned images and the
// label slots of a level.
class OrviUiChapterParts {
public:
    static void Show(const plat::Component* c, bool shown);
    static void Show(plat::Object* o, bool shown);
    static plat::RectTransform* Rect(const plat::Component* c);

    // The numeral pieces of a chapter button: "第", the number, "章".
    static std::vector<std::string> NumeralPieces(int chapter);
    // The heroine's multiplier (mainvalue / 1000) in decimal: 1500 "1.5".
    static std::string MultiplierText(int mainvalue);
    // The sprite names of a multiplier: "x", one per character, "bei".
    static std::vector<std::string> MultiplierPieces(int mainvalue);
    // The sprite names of a final score: "本次得分", the digits, "!".
    static std::vector<std::string> ScorePieces(int score);
    // The x of grid column c (0 to 3) for items of width w.
    static float GridX(float viewWidth, float w, int column);

    // Clones the shared image template under parent, one image per sprite
    // (none for a missing sprite), native size, left to right and centred on
    // x = 0 at the given y. Empty without the template or the parent.
    static std::vector<plat::Ref<plat::Image>> MakeImageRow(plat::Object* parent,
                                                            const std::vector<plat::TexturePtr>& sprites, float y);
    static void DestroyAll(std::vector<plat::Ref<plat::Image>>& list);

    // Fills the label slots with the first label row of each type, in order;
    // types without a row leave no gap. Every other slot is hidden.
    static void FillLabels(const std::vector<plat::Ref<plat::Image>>& slots, const std::vector<int>* types);

    // A built-in icon picture by name (the test look-up when installed).
    static plat::TexturePtr IconResource(const std::string& name);

    static OrviUiChapter* Chapter();
    static const ConfigOrvi* Config();
    static OrviDataChapter* ChapterData();
    static OrviDataCharacter* CharacterData();
    static float Now();
};
