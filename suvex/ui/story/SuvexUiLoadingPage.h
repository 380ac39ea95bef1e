#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// The general download page: a loading picture, the percentage text and a
// bar filled from 0 to 1.
class SuvexUiLoadingPage : public plat::Component {
public:
    plat::Ref<plat::RawImage> bgImg;
    plat::Ref<plat::Text> progressText;
    plat::Ref<plat::Image> progressBarBg;
    plat::Ref<plat::Image> progressBar;

    // 0 %, one of the loading pictures; with the base row's bar switch only
    // the picture shows.
    void Init();
    void SetProgress(float value);

    // value × 100 in general format (7 significant digits), at most 5 characters.
    static std::string Percent(float value);
};
