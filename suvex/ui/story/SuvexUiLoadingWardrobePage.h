#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The small download page of the wardrobe: a bar and a fixed text.
class SuvexUiLoadingWardrobePage : public plat::Component {
public:
    plat::Ref<plat::Image> progressBar;
    plat::Ref<plat::Text> progressText;

    void Init();
    // Only the bar moves.
    void SetProgress(float value);
};
