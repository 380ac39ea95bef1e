#include "platform/ui/Input.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TouchBlocker.h"

namespace plat {

namespace {
Input* installed = nullptr;

bool Handles(const Object& o) {
    return o.GetComponent<Button>() || o.GetComponent<InputField>() || o.GetComponent<Slider>();
}

// Whether a press at the point can land on this object, and how.
bool IsTarget(const Object& o, bool* fullScreen) {
    *fullScreen = false;
    if (auto* blocker = o.GetComponent<TouchBlocker>()) {
        *fullScreen = blocker->fullScreen;
        return true;
    }
    if (Handles(o)) return true;
    auto* g = o.GetComponent<Graphic>();
    return g && g->raycastTarget();
}

void HitWalk(const Object& o, const Affine2& parentWorld, Vec2 p, Object** top) {
    if (!o.IsAlive() || !o.activeSelf()) return;
    Affine2 world = parentWorld;
    auto* rect = o.GetComponent<RectTransform>();
    if (rect) world = parentWorld * rect->LocalMatrix();
    bool full = false;
    if (IsTarget(o, &full) && (full || (rect && rect->WorldRect(world).Contains(p)))) *top = const_cast<Object*>(&o);
    for (const auto& c : o.children()) HitWalk(*c, world, p, top);
}
}  // namespace

Input::Input() = default;
Input::~Input() {
    if (installed == this) installed = nullptr;
}

Input& Input::Current() {
    static Input fallback;
    return installed ? *installed : fallback;
}

void Input::Install(Input* input) { installed = input; }

Object* Input::HitTest(Object& root, Vec2 screen) {
    Object* top = nullptr;
    // The root's own parent chain (if any) contributes to its transform.
    Affine2 base;
    if (Object* p = root.parent())
        if (auto* r = p->GetComponent<RectTransform>()) base = r->WorldMatrix();
    if (!root.IsActiveInTree()) return nullptr;
    HitWalk(root, base, screen, &top);
    return top;
}

Object* Input::HandlerFor(Object* target) {
    for (Object* o = target; o; o = o->parent()) {
        if (Handles(*o)) return o;
        // Only the hit object itself can swallow; ancestors are passed through.
        if (o == target && o->GetComponent<TouchBlocker>()) return nullptr;
    }
    return nullptr;
}

Input::Result Input::Down(Object& handler, Vec2 screen) {
    pressed_.reset();
    if (auto* button = handler.GetComponent<Button>()) {
        if (!button->interactable()) return Result::NotInteractable;
        Unfocus();
        pressed_ = RefOf(&handler);
        button->onPointerDown();
        return Result::Clicked;
    }
    if (auto* field = handler.GetComponent<InputField>()) {
        if (!field->interactable()) return Result::NotInteractable;
        if (focused_.get() != field) {
            Unfocus();
            focused_ = RefOf(field);
        }
        return Result::Clicked;
    }
    if (auto* slider = handler.GetComponent<Slider>()) {
        if (!slider->interactable()) return Result::NotInteractable;
        Unfocus();
        Affine2 inv;
        auto* rect = RectTransform::Of(&handler);
        if (rect->WorldMatrix().Invert(&inv)) {
            Rect r = rect->LocalRect();
            Vec2 local = inv.Apply(screen);
            float t = r.Width() > 0 ? (local.x - r.xMin) / r.Width() : 0;
            slider->SetNormalizedValue(std::clamp(t, 0.0f, 1.0f));
        }
        return Result::Clicked;
    }
    return Result::NoHandler;
}

Input::Result Input::PointerDown(Object& root, Vec2 screen, Object** handledBy) {
    Object* handler = HandlerFor(HitTest(root, screen));
    if (handledBy) *handledBy = handler;
    if (!handler) {
        pressed_.reset();
        Unfocus();
        return Result::Blocked;
    }
    return Down(*handler, screen);
}

void Input::PointerUp(Object& root, Vec2 screen) {
    Object* was = pressed_.get();
    pressed_.reset();
    if (!was) return;  // nothing pressed, or destroyed while held
    Ref<Button> button = RefOf(was->GetComponent<Button>());
    if (!button) return;
    button->onPointerUp();
    if (button && button->interactable() && button->object()->IsActiveInTree() &&
        HandlerFor(HitTest(root, screen)) == button->object())
        button->onClick();
}

Input::Result Input::PressAt(Object& root, Vec2 screen, Object** handledBy) {
    Result r = PointerDown(root, screen, handledBy);
    if (r == Result::Clicked) PointerUp(root, screen);
    return r;
}

Input::Result Input::Click(Object& root, Object& node, Object** blockedBy) {
    if (blockedBy) *blockedBy = nullptr;
    if (!node.IsActiveInTree()) return Result::NotShown;
    if (!Handles(node)) return Result::NoHandler;
    if (auto* b = node.GetComponent<Button>(); b && !b->interactable()) return Result::NotInteractable;
    Vec2 centre = RectTransform::Of(&node)->WorldRect().Center();
    Object* hit = HitTest(root, centre);
    Object* handler = HandlerFor(hit);
    if (handler != &node) {
        if (blockedBy) *blockedBy = hit;
        return Result::Blocked;
    }
    Result r = Down(node, centre);
    if (r == Result::Clicked) PointerUp(root, centre);
    return r;
}

Input::Result Input::Type(Object& root, Object& node, std::string_view text) {
    auto* field = node.GetComponent<InputField>();
    if (!node.IsActiveInTree()) return Result::NotShown;
    if (!field) return Result::NoHandler;
    Result r = Click(root, node);
    if (r != Result::Clicked) return r;
    Ref<InputField> ref = RefOf(field);
    // Typing replaces the contents, as after select-all.
    if (!field->text().empty()) field->SetText("");
    if (ref) TypeText(text);
    Unfocus();
    return Result::Clicked;
}

void Input::TypeText(std::string_view text) {
    if (InputField* f = focused_.get()) f->Type(text);
}

InputField* Input::Focused() const { return focused_.get(); }

void Input::Unfocus() {
    if (InputField* f = focused_.get()) {
        focused_.reset();
        f->EndEdit();
    }
    focused_.reset();
}

void Input::PressKey(Key key) {
    if (key == Key::Backspace)
        if (InputField* f = focused_.get()) f->Backspace();
    if (key == Key::Enter) Unfocus();
    if (std::find(down_.begin(), down_.end(), key) == down_.end()) down_.push_back(key);
}

bool Input::GetKeyDown(Key key) const { return std::find(down_.begin(), down_.end(), key) != down_.end(); }

void Input::EndFrame() { down_.clear(); }

const char* InputResultName(Input::Result r) {
    switch (r) {
        case Input::Result::Clicked:
            return "clicked";
        case Input::Result::NotShown:
            return "not shown";
        case Input::Result::NotInteractable:
            return "not interactable";
        case Input::Result::Blocked:
            return "blocked";
        case Input::Result::NoHandler:
            return "not clickable";
    }
    return "?";
}

}  // namespace plat
