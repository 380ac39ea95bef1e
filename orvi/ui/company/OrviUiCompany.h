#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/template/Template.h"

class OrviUiCompanyCharacter;
class OrviUiCompanyIndex;
class OrviUiEquipUse;

// The company page: six panels on one screen. The heroine panel shows on
// every Open; the other panels open from it and from the roster.
class OrviUiCompany : public plat::Component {
public:
    plat::Ref<OrviUiCompanyIndex> index;
    // The heroine wardrobe, the character page and the character skins are
    // the nodes of their panels; they are driven through the screen root.
    plat::Ref<plat::Object> wardrobe;
    plat::Ref<OrviUiCompanyCharacter> character;
    plat::Ref<plat::Object> characterInfo;
    plat::Ref<plat::Object> characterWardrobe;
    // The item-use dialog; built from equipUseObj at Init when not set.
    plat::Ref<OrviUiEquipUse> equipUse;
    plat::TemplatePtr equipUseObj;

    void Init();
    void Run(float time);
    void Clear();
    void Open();
    void Close();
    void UpdateUi();
    void UpdateRoleInfo();

    // Whether the heroine wardrobe is shown.
    bool IsWardrobeShown() const;
    void OpenWardrobe();
    void CloseWardrobe();
    // Opens the character page for that character.
    void OpenCharacterInfo(int characterID);

    // The company page above a panel, or null.
    static OrviUiCompany* Of(const plat::Object* object);
};
