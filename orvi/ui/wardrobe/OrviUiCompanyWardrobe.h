#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"
#include "platform/core/Texture.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"

class OrviUiCompanyWardrobeItem;

// The heroine's outfits as a grid of three per line: a tap previews one (its
// video on the heroine panel, its voices on the panel's voice buttons), a
// price unlocks it, and "use" makes it the home background once its preview,
// voices and background video are on the device.
class OrviUiCompanyWardrobe : public plat::Component {
public:
    using Item = OrviUiCompanyWardrobeItem;

    plat::TexturePtr selectSprite;
    plat::TexturePtr normalSprite;
    // The row template.
    plat::TemplatePtr itemObj;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::ScrollRect> itemScroll;
    plat::Vec3 scrollPos{0, 0, 0};
    float scrollWidth = 0;
    float scrollHeight = 0;
    std::vector<plat::Ref<Item>> itemList;
    plat::Ref<Item> currentSelectItem;
    float startSelectTime = 0;
    std::string loadWardrobeVideo;
    int32_t loadBgVideoID = 0;

    // The heroine panel's player, joined by the company screen: play the
    // named preview looping from its start, pause, and resume.
    plat::Slot<const std::string&> playWardrobeVideoFun;
    plat::Slot<> pauseVideoFun;
    plat::Slot<> resumeVideoFun;

    virtual ~OrviUiCompanyWardrobe() = default;

    virtual void Init();
    virtual void Open();
    virtual void Close();
    virtual void Clear();
    void Run(float time);
    virtual void UpdateUi();
    bool IsOpen() const;

    Item* GetCurrentItem() const { return currentSelectItem.get(); }
    // The row whose preview shows when the heroine panel opens.
    Item* GetVideoItem();
    void SelectItem(Item* item);
    void UseItem(Item* item);
    void WardrobeBuyFail(int result);
    // Whether a second selection is refused for now.
    bool IsSelectLocked() const { return selectLocked_; }

    virtual void PlayWardrobeVideo(const std::string& name);

protected:
    // The player the previews show on: pause while a download runs, resume
    // after it.
    virtual void PauseVideo();
    virtual void ResumeVideo();
    // Whether this wardrobe's page is the current one.
    virtual bool IsOwnPage() const;
    void RememberScroll();
    void BuildItems();
    void ForgetDownload();

private:
    enum class Fetch { PREVIEW, BACKGROUND, PREVIEW_VOICES, ALL };
    void Download(Fetch kind, const std::vector<std::string>& videos, const std::vector<std::string>& voices);
    void DownloadComplete(Fetch kind);
    void DownloadFail();

    bool selectLocked_ = false;
};
