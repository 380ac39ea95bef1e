#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "suvex/ui/chat/SuvexUiPhoneSelectBtn.h"

// One answer of the WeChat answer list: taking it only writes it into the
// input bar; Send applies it.
class SuvexUiWeiXinSelectBtn : public SuvexUiPhoneSelectBtn {
public:
    plat::Ref<plat::Image> lineImg;

    void BtnClick() override;
};
