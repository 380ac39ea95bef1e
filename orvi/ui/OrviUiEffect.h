#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

class OrviUiEffectItem;

// Timed effect objects (the chapter result animation's): a non-looping one
// is destroyed with its object the frame after its time is up; every page
// change clears them all.
class OrviUiEffect : public plat::Component {
public:
    enum class EffectType : int { NULL_ = 0, CHAPTER_ANI = 1 };

    std::vector<plat::Ref<OrviUiEffectItem>> effectList;

    void Init() {}
    void Run(float time);
    // Destroys every effect object and empties the list.
    void Clear();
    // Times the object (null: nothing) for `time` seconds from now, or keeps
    // it until cleared when `isLoop`.
    void AddChapterAni(plat::Object* effectObj, float time, bool isLoop);
    void ClearChapterAni();
};
