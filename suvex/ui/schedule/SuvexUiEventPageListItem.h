#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "suvex/config/ConfigDefSuvex.h"
#include "suvex/data/SuvexDataEventListData.h"

class SuvexUiEventPageList;

// One owned event of the event list: picture, title, length, count and
// rewards.
class SuvexUiEventPageListItem : public plat::Component {
public:
    // Its own rectangle when the template names none; its width is the entry's.
    plat::Ref<plat::RectTransform> itemRect;
    plat::Ref<plat::RawImage> itemImg;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> timeText;
    plat::Ref<plat::Text> countText;
    std::vector<plat::Ref<plat::Image>> descImgList;
    std::vector<plat::Ref<plat::Text>> descTextList;
    plat::Ref<plat::Image> selectImg;
    plat::Ref<plat::Button> btn;
    SuvexDataEventListData eventData;
    // Set by the list.
    plat::Ref<SuvexUiEventPageList> list;

    void Init();
    void SetData(const SuvexDataEventListData& data);
    void ShowDesc(const ConfigDefSuvex::SuvexAffairInfo& info);
    void UpdateData();
    void UpdateUi() {}
    void Select();
    void UnSelect();
    void Click();
    const SuvexDataEventListData& GetData() const { return eventData; }
    float Width() const;
};
