#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Texture.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"

class ConfigOrvi;
class OrviUiCard;
class OrviUiCompanyCharacterWardrobeItem;

// The skins of one character, three to a row: a picture and a video skin
// per level step of the character, each unlocked at that level. Choosing an
// unlocked skin asks the server to put it on; a video skin is downloaded
// first. A selection holds off the next one for orvi_basic
// wardrobeSelectInterval seconds.
class OrviUiCompanyCharacterWardrobe : public plat::Component {
public:
    struct WardrobeStruct {
        int level = 0;
        std::string icon;
        bool operator==(const WardrobeStruct&) const = default;
    };

    plat::TexturePtr selectSprite;
    plat::TexturePtr normalSprite;
    // The row template.
    plat::TemplatePtr itemObj;
    plat::Ref<OrviUiCard> card;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::ScrollRect> itemScroll;
    std::vector<plat::TexturePtr> itemIconSpriteList;
    plat::Vec3 scrollPos;
    float scrollWidth = 0;
    float scrollHeight = 0;
    float startSelectTime = 0;
    std::vector<plat::Ref<OrviUiCompanyCharacterWardrobeItem>> itemList;
    int characterID = 0;
    int characterLevel = 0;

    void Init();
    void Open(int characterID, int characterLevel);
    void Close();
    void Clear();
    bool IsOpen() const;
    void UpdateUi();
    void UpdateCard();
    void Run(float time);
    void CreateItem();
    void SelectItem(OrviUiCompanyCharacterWardrobeItem* item);
    bool IsCanSelectItem() const { return startSelectTime == 0; }
    // The skin picture of that sprite name, or null.
    plat::TexturePtr FindIconSprite(const std::string& name) const;
    // Asks for the row's skin: a picture skin at once, a video skin once it
    // is downloaded (a download the panel outlives no longer sends).
    void ChangeSkin(OrviUiCompanyCharacterWardrobeItem* item);

    // The skins of a character's level steps in order: the picture, then
    // the video of each step, names "" and "0" left out.
    static std::vector<WardrobeStruct> SkinList(const ConfigOrvi& config, int characterID);

    // The frame clock the selection lock reads (the last Run's time).
    float now = 0;

private:
    void VideoSkinLoaded(unsigned run, int characterID, const std::string& name);
    static void DropLoadingCallbacks();
    // Bumped by every video download and by Clear: a download of an older
    // run sends nothing.
    unsigned loadRun_ = 0;
};
