#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// One cast member on the finish panel: picture, quality frame and the
// experience earned.
class OrviUiChapterFinishCharacterIcon : public plat::Component {
public:
    plat::Ref<plat::Image> frame;
    plat::Ref<plat::RawImage> icon;
    plat::Ref<plat::Text> iconText;

    void Init() { Close(); }
    void Clear();
    void Open();
    void Close();
    void SetData(int characterID, int exp);
};
