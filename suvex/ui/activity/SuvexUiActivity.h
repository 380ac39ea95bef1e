#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"

class LoadingUrl;
class SuvexUiActivityBtn;
class SuvexUiActivityPage;
class SuvexUiEquipItem;
class SuvexUiEquipTip;

// The activity screen: a column of activity buttons, the selected
// activity's downloaded banner and its page; prize items open a tip.
class SuvexUiActivity : public plat::Component {
public:
    static constexpr const char* ACTIVITY_PAGE = "suvex_ui_activity";
    // Downloads of one banner per selection: a failed one is asked for once
    // more at most, so an unreachable server is not asked every frame.
    static constexpr int BANNER_TRIES = 2;

    plat::Ref<plat::ScrollRect> btnList;
    plat::Ref<plat::RawImage> urlImg;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<SuvexUiActivityPage> activityPage;
    plat::Vec3 btnListPos{0, 0, 0};
    float btnListWidth = 0;
    float btnListHeight = 0;
    std::vector<plat::Ref<SuvexUiActivityBtn>> btnItemList;
    plat::Ref<SuvexUiActivityBtn> selectBtn;
    plat::Ref<SuvexUiEquipTip> equipTip;

    void Init();
    void Show();
    void Hide();
    void Clear();
    void UpdateUi();
    bool IsShow() const { return object()->activeSelf(); }
    void CloseBtnClick();
    void CreateBtnListItem();
    void SelectBtn(SuvexUiActivityBtn* btn);
    void UrlLoadingComplete(const plat::TexturePtr& picture, const std::string& url);
    void UrlLoadingFail(const plat::TexturePtr& picture, const std::string& url);
    void OpenEquipTip(SuvexUiEquipItem* item);

    // Banner downloads started for the current selection.
    int BannerStarts() const { return bannerStarts_; }

private:
    static LoadingUrl* Loader();
    void ClearLoader();
    void ShowBanner();
    void StartBanner();
    void DestroyEquipTip();

    int bannerStarts_ = 0;
    // The full address the last banner download went to.
    std::string bannerFullUrl_;
};
