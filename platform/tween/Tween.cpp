/*
 * Drives timed property changes from the frame loop. The factories read the current value, then
 * hand Start a lambda that interpolates from it; Start registers a ticker that shares a State with
 * the returned handle, so a tween keeps running when its handle is dropped. Natural completion and
 * Kill(true) both end in State::Finish.
 */
#include "platform/tween/Tween.h"

#include "platform/core/FrameLoop.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace plat {

namespace {
// OutQuad runs ahead of linear: t = 0.5 gives 0.5 * 1.5 = 0.75.
float Eased(Ease ease, float t) {
    if (ease == Ease::OutQuad) return t * (2 - t);
    return t;
}
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

void Tween::State::Finish() {
    // Set before any callback runs, so a Kill from inside apply or the end callback returns at
    // once.
    done = true;
    if (!TargetAlive()) return;
    apply(1.0f);
    Slot<> end = std::move(onEnd);
    onEnd.Clear();
    // The end callback may destroy the target or start another tween.
    end();
}

Tween Tween::Start(const std::shared_ptr<LifeToken>& owner, float seconds, std::function<void(float)> apply) {
    Tween tw;
    // A null or dead owner yields an empty handle: its setters do nothing and the end callback
    // never runs.
    if (!owner || !owner->alive) return tw;
    auto state = std::make_shared<State>();
    state->target = owner;
    state->apply = std::move(apply);
    FrameLoop& loop = FrameLoop::Current();
    state->duration = seconds;
    tw.state_ = state;
    loop.AddTickerUntil(owner, [state, &loop](float) {
        if (state->done) return false;
        // Must come before any apply, since the factories' lambdas hold a raw target pointer.
        if (!state->TargetAlive()) {
            state->done = true;
            return false;
        }
        if (!state->started) {
            // The clock starts at the first frame that steps the tween.
            state->started = true;
            state->start = loop.NowPrecise();
        }
        double elapsed = loop.NowPrecise() - state->start;
        // A zero duration ends here on the first step, ahead of the division below, not inside
        // Start.
        if (state->duration <= 0 || elapsed >= state->duration) {
            state->Finish();
            return false;
        }
        state->apply(Eased(state->ease, static_cast<float>(elapsed / state->duration)));
        return true;
    });
    return tw;
}

Tween Tween::MoveLocal(RectTransform* target, Vec3 to, float seconds) {
    if (!target) return {};
    Vec3 from = target->localPosition();
    return Start(target->lifeToken(), seconds, [target, from, to](float t) {
        target->SetLocalPosition({Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)});
    });
}

Tween Tween::MoveLocalX(RectTransform* target, float x, float seconds) {
    if (!target) return {};
    float from = target->localX();
    return Start(target->lifeToken(), seconds, [target, from, x](float t) { target->SetLocalX(Lerp(from, x, t)); });
}

Tween Tween::Fade(Graphic* target, float alpha, float seconds) {
    if (!target) return {};
    float from = target->alpha();
    return Start(target->lifeToken(), seconds,
                 [target, from, alpha](float t) { target->SetAlpha(Lerp(from, alpha, t)); });
}

Tween Tween::ResizeWidth(RectTransform* target, float width, float seconds) {
    if (!target) return {};
    float from = target->width();
    return Start(target->lifeToken(), seconds,
                 [target, from, width](float t) { target->SetWidth(Lerp(from, width, t)); });
}

Tween Tween::Custom(const std::shared_ptr<LifeToken>& owner, float seconds, std::function<void(float)> apply) {
    return Start(owner, seconds, std::move(apply));
}

bool Tween::IsActive() const { return state_ && !state_->done && state_->TargetAlive(); }

// With complete, the final value and the end callback run inside this call; otherwise the ticker
// sees done at its next step and quits.
void Tween::Kill(bool complete) {
    if (!state_ || state_->done) return;
    if (complete) {
        state_->Finish();
    } else {
        state_->done = true;
    }
}

}  // namespace plat
