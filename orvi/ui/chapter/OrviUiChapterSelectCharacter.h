#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/template/AssetResolver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"

class OrviUiChapterSelectItem;

// The character grid of the cast selection: every unlocked character but the
// heroine, four to a row; a click toggles one in or out of the cast.
class OrviUiChapterSelectCharacter : public plat::Component {
public:
    plat::TemplatePtr selectItem;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::ScrollRect> characterScroll;
    plat::Vec3 scrollPos{0, 0, 0};
    float scrollWidth = 0;
    float scrollHeight = 0;
    std::vector<plat::Ref<OrviUiChapterSelectItem>> selectItemList;

    void Init();
    void Open();
    void Close();
    void Clear();
    void CreateList();
    void UpdateUi();
    void SelectItemClick(OrviUiChapterSelectItem* item);
    void CloseBtnClick();
};
