#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

class OrviUiRankItem;
class OrviUiRulePage;

// The favour ranking pop-up of the home screen: the current and the last
// period, one row per place. Rows are built by the first reply of each list
// and kept; later replies only refresh them.
class OrviUiRank : public plat::Component {
public:
    plat::TemplatePtr itemObj;
    plat::TexturePtr currnetBtnSelectSprite, currnetBtnNoSelectSprite;
    plat::TexturePtr lastBtnSelectSprite, lastBtnNoSelectSprite;
    plat::Ref<plat::Image> currentBtnImg;
    plat::Ref<plat::Image> lastBtnImg;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> currentBtn;
    plat::Ref<plat::Button> lastBtn;
    plat::Ref<plat::Button> helpBtn;
    plat::Ref<plat::Text> freeText;
    plat::Ref<plat::Text> equipText;
    plat::Ref<plat::ScrollRect> currentList;
    plat::Ref<plat::ScrollRect> lastList;
    plat::Ref<OrviUiRulePage> rulePage;
    plat::Vec3 currentListPos{0, 0, 0};
    plat::Vec3 lastListPos{0, 0, 0};
    float currentListWidth = 0, currentListHeight = 0;
    float lastListWidth = 0, lastListHeight = 0;
    std::vector<plat::Ref<OrviUiRankItem>> currentItemList;
    std::vector<plat::Ref<OrviUiRankItem>> lastItemList;

    void Init();
    void Open();
    void Close();
    void Clear();
    void Run(float time) { (void)time; }
    void UpdateUi();
    void UpdateCurrentItem(int characterID);
    void GetCurrentRankComplete();
    void GetCurrentRankFail(int result) { (void)result; }
    void GetLastRankComplete();
    void GetLastRankFail(int result) { (void)result; }

    void CloseBtnClick();
    void CurrentBtnClick();
    void LastBtnClick();
    void HelpBtnClick();

    static plat::TexturePtr IconTexture(const std::string& name);

private:
    // One row per entry under the list's content, the first at the top.
    void BuildRows(plat::ScrollRect* list, float width, size_t count, bool isLast,
                   std::vector<plat::Ref<OrviUiRankItem>>& rows);
    void SelectTab(bool current);
};
