#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// A star threshold marker along the score bar.
class OrviUiChapterAnimationArrow : public plat::Component {
public:
    plat::Ref<plat::Text> scoreText;

    void Init() { Close(); }
    void SetData(int score);
    void Clear();
    void Open();
    void Close();
};
