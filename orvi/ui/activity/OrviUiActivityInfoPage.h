#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

class ConfigOrvi;
class OrviDataActivityItem;
class OrviUiActivityItem;
class OrviUiEquipItem;
class OrviUiEquipTip;

// The right side of the activity pop-up: the banner, what the activity asks
// and how far the player is, its rewards, and the go or claim button.
class OrviUiActivityInfoPage : public plat::Component {
public:
    // Banner downloads tried each time the page is filled.
    static constexpr int URL_LOADING_TRIES = 3;

    plat::TemplatePtr equipTipObj;
    plat::Ref<plat::Text> prizeTitleText;
    plat::Ref<plat::Text> infoText;
    plat::Ref<plat::RawImage> girlImg;
    plat::Ref<plat::Button> goPageBtn;
    plat::Ref<plat::Button> prizeBtn;
    std::vector<plat::Ref<OrviUiEquipItem>> equipItemList;
    std::vector<plat::Ref<plat::Text>> equipTextList;
    std::vector<plat::Ref<OrviUiActivityItem>> itemList;
    plat::Ref<OrviUiEquipTip> equipTip;
    int32_t activityID = 0;
    int32_t activityTargetPage = 0;
    int32_t activityState = 0;
    int32_t urlLoadingFailCount = 0;

    void Init();
    void Open();
    void Close();
    void Clear();
    // Fills the page from the record; with none it stays empty.
    void UpdateUi(const OrviDataActivityItem* data);
    // Shows the banner of that relative address, fetching it when no
    // activity holds it yet.
    void CheckImgUrl(const std::string& url);
    // A second press on the reward whose bubble shows closes it.
    void OpenEquipTip(OrviUiActivityItem* item, int32_t equipID, const std::string& tip);
    void CreateEquipTip(OrviUiActivityItem* item, int32_t equipID, const std::string& tip);
    void UrlLoadingComplete(plat::TexturePtr texture, const std::string& url);
    void UrlLoadingFail(plat::TexturePtr texture, const std::string& url);
    void GoPageBtnClick();
    void PrizeBtnClick();

    // What the activity asks and how far the player is, by its goal type.
    static std::string GoalText(const OrviDataActivityItem& data, const ConfigOrvi* config);

private:
    bool IsShowing() const;
    void ReleaseLoader();

    // The banner asked for: its relative address and the full one the
    // loader reports a failure with.
    std::string loadingImgUrl_;
    std::string loadingFullUrl_;
};
