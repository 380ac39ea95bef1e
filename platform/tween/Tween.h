#pragma once

#include <functional>
#include <memory>

#include "platform/core/Object.h"
#include "platform/core/Slot.h"
#include "platform/ui/Geometry.h"

namespace plat {

class Graphic;
class RectTransform;

enum class Ease { Linear, OutQuad };

// A running tween: moves, fades or resizes one widget property from its value
// at the start to a target over a time, then calls its end callback once.
//
// Tweens are stepped by the frame loop's ticker phase with the frame time. The
// start value is read when the tween is made; its clock starts at the first
// frame that steps it (the current frame when made during the root step or a
// task, the next one when made by input between frames), at progress 0. Several tweens may drive the same property:
// each writes its own value every frame, the later-made one last. A tween whose target is destroyed stops silently and
// never calls back. The default easing is OutQuad.
//
//   plat::Tween::MoveLocalX(panel, 0, 0.3f).OnEnd(RefOf(this), [this] { SlideDone(); });
class Tween {
public:
    Tween() = default;

    static Tween MoveLocal(RectTransform* target, Vec3 to, float seconds);
    static Tween MoveLocalX(RectTransform* target, float x, float seconds);
    static Tween Fade(Graphic* target, float alpha, float seconds);
    static Tween ResizeWidth(RectTransform* target, float width, float seconds);
    // Generic: apply(t) with t the eased progress 0..1, while owner lives.
    static Tween Custom(const std::shared_ptr<LifeToken>& owner, float seconds, std::function<void(float)> apply);

    // The end callback, called once after the final value is set; bind it to
    // a target so a destroyed target is skipped.
    template <class T, class F>
    Tween& OnEnd(const Ref<T>& target, F fn) {
        if (state_) state_->onEnd.Set(target, std::move(fn));
        return *this;
    }
    template <class F>
    Tween& OnEnd(F fn) {
        if (state_) state_->onEnd = std::move(fn);
        return *this;
    }
    Tween& SetEase(Ease ease) {
        if (state_) state_->ease = ease;
        return *this;
    }

    // Running: not finished, not killed, target alive.
    bool IsActive() const;
    // Stops it where it is; with complete, jumps to the end value and calls back.
    void Kill(bool complete = false);

private:
    struct State {
        std::weak_ptr<LifeToken> target;
        std::function<void(float)> apply;
        Slot<> onEnd;
        double start = 0;
        bool started = false;
        float duration = 0;
        Ease ease = Ease::OutQuad;
        bool done = false;
        bool TargetAlive() const {
            auto t = target.lock();
            return t && t->alive;
        }
        void Finish();
    };
    static Tween Start(const std::shared_ptr<LifeToken>& owner, float seconds, std::function<void(float)> apply);
    std::shared_ptr<State> state_;
};

}  // namespace plat
