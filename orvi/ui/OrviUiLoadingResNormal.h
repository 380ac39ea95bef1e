#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// The download overlay's progress view: the game's background picture, the
// percentage text and a bar filled from 0 to 1.
class OrviUiLoadingResNormal : public plat::Component {
public:
    static constexpr const char* PROGRESS_PREFIX = "正在加載：";

    plat::Ref<plat::RawImage> bgImg;
    plat::Ref<plat::Text> progressText;
    plat::Ref<plat::Image> progressBarBg;
    plat::Ref<plat::Image> progressBar;

    // Text at 0 %, empty bar, hidden.
    void Init();
    // Text at 0 %, empty bar.
    void Clear();
    // Shows the view over the game's own background picture (none when the
    // content lacks it: logged once, left empty).
    void Open();
    void Close();
    bool IsOpen() const;
    void UpdateUi() {}
    // p from 0 to 1: "正在加載：" + the first five characters of p × 100 + "%".
    void SetProgress(float p);

    // The number in plain decimal notation, as short as reads back the same.
    static std::string PlainDecimal(float value);
    static std::string ProgressText(float p);
};
