/*
 * Turns screen points, typed text and keys into calls on widgets. HitWalk and ScrollWalk go down
 * the tree, carrying the world transform and clip, to find what lies under a point; HandlerFor
 * then climbs to the object that takes the press. PointerDown sets up the drag and presses the
 * handler, PointerMove moves a slider or list view, and PointerUp ends the drag before it decides
 * on a click. Widget callbacks may destroy objects, so the press, the focus and the drag are held
 * as Refs between calls.
 */
#include "platform/ui/Input.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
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
    // The blocker is asked first because only it can report full screen.
    if (auto* blocker = o.GetComponent<TouchBlocker>()) {
        *fullScreen = blocker->fullScreen;
        return true;
    }
    if (Handles(o)) return true;
    auto* g = o.GetComponent<Graphic>();
    return g && g->raycastTarget();
}

// Nothing outside the clip (masks, list views) can be hit, not even a
// full-screen blocker under a mask.
void HitWalk(const Object& o, const Affine2& parentWorld, const ClipArea& clip, Vec2 p, Object** top) {
    if (!o.IsAlive() || !o.activeSelf()) return;
    // A node without a rect passes its parent's transform on unchanged.
    Affine2 world = parentWorld;
    auto* rect = o.GetComponent<RectTransform>();
    if (rect) world = parentWorld * rect->LocalMatrix();
    bool full = false;
    // A later hit overwrites an earlier one, so the last node visited, the one on top, wins. Full
    // screen skips the rect test but not the clip test.
    if (clip.Contains(p) && IsTarget(o, &full) && (full || (rect && rect->WorldRect(world).Contains(p))))
        *top = const_cast<Object*>(&o);
    if (o.children().empty()) return;
    ClipArea inner = ChildClip(o, world, clip);
    // The inner clip can't be wider than clip, so a point outside it rules out the whole subtree.
    if (!inner.Contains(p)) return;
    for (const auto& c : o.children()) HitWalk(*c, world, inner, p, top);
}

// The topmost shown list view whose view holds the point.
void ScrollWalk(const Object& o, const Affine2& parentWorld, const ClipArea& clip, Vec2 p, ScrollRect** top) {
    if (!o.IsAlive() || !o.activeSelf()) return;
    Affine2 world = parentWorld;
    if (auto* rect = o.GetComponent<RectTransform>()) world = parentWorld * rect->LocalMatrix();
    if (auto* scroll = o.GetComponent<ScrollRect>())
        if (RectTransform* view = scroll->View(); view && clip.Contains(p) && view->WorldRect().Contains(p))
            *top = scroll;
    if (o.children().empty()) return;
    ClipArea inner = ChildClip(o, world, clip);
    if (!inner.Contains(p)) return;
    for (const auto& c : o.children()) ScrollWalk(*c, world, inner, p, top);
}

Affine2 ParentWorld(const Object& root) {
    if (Object* p = root.parent())
        if (auto* r = p->GetComponent<RectTransform>()) return r->WorldMatrix();
    return {};
}
}  // namespace

Input::Input() = default;
Input::~Input() {
    // Without this, Current() would return a destroyed Input.
    if (installed == this) installed = nullptr;
}

Input& Input::Current() {
    static Input fallback;
    return installed ? *installed : fallback;
}

// Keeps the bare pointer and takes no ownership; the caller must keep the Input alive while it is
// installed.
void Input::Install(Input* input) { installed = input; }

Object* Input::HitTest(Object& root, Vec2 screen) {
    Object* top = nullptr;
    // The walk tests activity only from root downwards, so hidden ancestors have to be caught
    // here.
    if (!root.IsActiveInTree()) return nullptr;
    // The root's own parent chain (if any) contributes to its transform and clip.
    HitWalk(root, ParentWorld(root), ClipOf(root), screen, &top);
    return top;
}

ScrollRect* Input::ScrollViewAt(Object& root, Vec2 screen) {
    ScrollRect* top = nullptr;
    if (!root.IsActiveInTree()) return nullptr;
    ScrollWalk(root, ParentWorld(root), ClipOf(root), screen, &top);
    return top;
}

Object* Input::HandlerFor(Object* target) {
    for (Object* o = target; o; o = o->parent()) {
        // Tested before the blocker, so an object with both a Button and a TouchBlocker still
        // handles its press.
        if (Handles(*o)) return o;
        // Only the hit object itself can swallow; ancestors are passed through.
        if (o == target && o->GetComponent<TouchBlocker>()) return nullptr;
    }
    return nullptr;
}

Input::Result Input::Down(Object& handler, Vec2 screen) {
    // Any earlier press is forgotten first, so a refused press can't be followed by a click on the
    // old button.
    pressed_.reset();
    if (auto* button = handler.GetComponent<Button>()) {
        // Returns before Unfocus, so pressing a disabled button leaves the focused field in edit.
        if (!button->interactable()) return Result::NotInteractable;
        // Unfocus fires the old field's onEndEdit, so that handler runs before the button's
        // pointer down.
        Unfocus();
        pressed_ = RefOf(&handler);
        button->onPointerDown();
        return Result::Clicked;
    }
    if (auto* field = handler.GetComponent<InputField>()) {
        if (!field->interactable()) return Result::NotInteractable;
        // Pressing the field that already has focus doesn't end its edit.
        if (focused_.get() != field) {
            Unfocus();
            focused_ = RefOf(field);
        }
        return Result::Clicked;
    }
    if (auto* slider = handler.GetComponent<Slider>()) {
        if (!slider->interactable()) return Result::NotInteractable;
        Unfocus();
        slider->SetNormalizedValue(slider->NormalizedAt(screen));
        return Result::Clicked;
    }
    return Result::NoHandler;
}

void Input::BeginDrag(Object& root, Vec2 screen) {
    drag_ = {};
    // last starts at the press point, so the first scroll step also covers the distance spent
    // reaching the threshold.
    drag_.last = drag_.start = screen;
    drag_.pressing = true;
    Object* hit = HitTest(root, screen);
    if (Object* handler = HandlerFor(hit))
        if (auto* slider = handler->GetComponent<Slider>(); slider && slider->interactable()) {
            drag_.slider = RefOf(slider);
            return;
        }
    // A press that something swallows drags nothing under it.
    if (hit && !HandlerFor(hit) && hit->GetComponent<TouchBlocker>()) return;
    // The nearest list view at or above the hit wins, so an inner one scrolls rather than the one
    // around it.
    for (Object* o = hit; o; o = o->parent())
        if (auto* scroll = o->GetComponent<ScrollRect>()) {
            drag_.scroll = RefOf(scroll);
            return;
        }
}

bool Input::PointerMove(Vec2 screen) {
    if (!drag_.pressing) return false;
    if (Slider* slider = drag_.slider.get()) {
        if (!slider->interactable() || !slider->object()->IsActiveInTree()) return false;
        drag_.dragging = true;
        slider->SetNormalizedValue(slider->NormalizedAt(screen));
        drag_.last = screen;
        return true;
    }
    ScrollRect* scroll = drag_.scroll.get();
    if (!scroll || !scroll->object()->IsActiveInTree()) return false;
    if (!drag_.dragging) {
        Vec2 d = screen - drag_.start;
        // Squared lengths avoid a square root: a move of (6, 8) gives 36 + 64 = 100, not below 10
        // * 10, so it starts the drag.
        if (d.x * d.x + d.y * d.y < kDragThreshold * kDragThreshold) return false;
        drag_.dragging = true;
        // A drag is no press: the held button lets go without a click.
        if (Object* was = pressed_.get()) {
            // Cleared before the callback, so the coming PointerUp finds no button to click.
            pressed_.reset();
            if (auto* b = was->GetComponent<Button>()) b->onPointerUp();
        }
    }
    Vec2 d = screen - drag_.last;
    drag_.last = screen;
    // The Ref is read again here, as onPointerUp above may have destroyed the view.
    if (Ref<ScrollRect> s = drag_.scroll) s->DragBy(d);
    return true;
}

bool Input::EndDrag() {
    bool dragged = drag_.dragging;
    drag_ = {};
    return dragged;
}

bool Input::Wheel(Object& root, Vec2 screen, Vec2 notches) {
    ScrollRect* scroll = ScrollViewAt(root, screen);
    return scroll && scroll->Wheel(notches);
}

Input::Result Input::PointerDown(Object& root, Vec2 screen, Object** handledBy) {
    BeginDrag(root, screen);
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
    if (EndDrag()) pressed_.reset();  // the drag already let the button go
    Object* was = pressed_.get();
    pressed_.reset();
    if (!was) return;  // nothing pressed, or destroyed while held
    // onPointerUp may destroy, hide or disable the button, so all of this is tested again before
    // the click.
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
    // Only buttons are checked this early; a disabled field or slider is found in Down, after the
    // view and overlay tests.
    if (auto* b = node.GetComponent<Button>(); b && !b->interactable()) return Result::NotInteractable;
    // Aimed at the centre of the part its masks and list views let through.
    ClipArea seen = ClipOf(node).Narrowed(RectTransform::Of(&node)->WorldRect());
    if (seen.Empty() || seen.rect.Width() <= 0 || seen.rect.Height() <= 0) return Result::OutOfView;
    Vec2 centre = seen.rect.Center();
    Object* hit = HitTest(root, centre);
    Object* handler = HandlerFor(hit);
    // The hit may be a child, such as a raycast label inside the button, as long as its handler is
    // node.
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
    // Clearing the text fires onValueChanged, which may destroy the field. Over the old text "x",
    // typing "ab" reports "", "a" and "ab".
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
        // Focus is dropped before EndEdit, so an onEndEdit handler that calls Unfocus doesn't fire
        // it a second time.
        focused_.reset();
        f->EndEdit();
    }
    focused_.reset();
}

void Input::PressKey(Key key) {
    if (key == Key::Backspace)
        if (InputField* f = focused_.get()) f->Backspace();
    // Enter ends the edit before the key is recorded, so an onEndEdit handler doesn't yet read
    // this press through GetKeyDown.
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
        case Input::Result::OutOfView:
            return "outside its view";
    }
    return "?";
}

}  // namespace plat
