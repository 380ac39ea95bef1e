#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Geometry.h"

namespace plat {

class InputField;
class ScrollRect;
class Slider;

enum class Key { Escape, Backspace, Enter };

// Pointer, key and text input for one screen, shared by every backend.
//
// Pointer presses go to the topmost pointer target under the point: a
// Button, InputField or Slider, a TouchBlocker, or a Graphic marked as a
// raycast target. Later siblings and children are on top of earlier ones;
// only shown objects count. From the target the press goes up to the first
// ancestor (or itself) that handles it; a blocker or a plain graphic on top
// swallows it.
//
// Dragging: a press on a slider and moving the pointer sets the value
// under it as it goes; a press inside a list view and moving the pointer
// more than kDragThreshold screen units scrolls the view with it, and the
// button held (if any) gets pointer up without a click. The wheel scrolls
// the topmost list view under the pointer.
//
// Keys pressed read as down from the moment they are pressed until the end
// of the frame they were seen in (EndFrame, called by the backend after the
// frame step).
class Input {
public:
    enum class Result { Clicked, NotShown, NotInteractable, Blocked, NoHandler, OutOfView };
    static constexpr float kDragThreshold = 10;

    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The input of this process (the backend installs its own).
    static Input& Current();
    static void Install(Input* input);  // null restores the default

    // The topmost pointer target under a screen point, or null.
    static Object* HitTest(Object& root, Vec2 screen);
    // The topmost shown list view whose (clipped) view holds the point.
    static ScrollRect* ScrollViewAt(Object& root, Vec2 screen);
    // The object that handles a press on that target (itself or an ancestor
    // with a Button, InputField or Slider), or null when it is swallowed.
    static Object* HandlerFor(Object* target);

    // A press at a screen point (origin bottom left, y up): pointer down on
    // the button there; focus for an input field; the value under the point
    // for a slider.
    Result PointerDown(Object& root, Vec2 screen, Object** handledBy = nullptr);
    // The release: pointer up on the button pressed (if it still exists),
    // then click when released over that same button.
    void PointerUp(Object& root, Vec2 screen);
    // The pointer moved while pressed (after PointerDown or BeginDrag):
    // drags a slider or a list view; true while something is dragged.
    bool PointerMove(Vec2 screen);
    // What a press at the point would drag; PointerDown does it itself.
    void BeginDrag(Object& root, Vec2 screen);
    // Ends the press's drag; true when the press became a drag (no click).
    bool EndDrag();
    bool Dragging() const { return drag_.dragging; }
    // Wheel notches over the point; true when a list view scrolled.
    bool Wheel(Object& root, Vec2 screen, Vec2 notches);
    // PointerDown and PointerUp at one point.
    Result PressAt(Object& root, Vec2 screen, Object** handledBy = nullptr);
    // The same, aimed at the centre of a given object. It only goes through
    // when the object is shown, interactable and the topmost target there
    // (not under an overlay), and some of it lies inside its masks and list
    // views (else OutOfView); blockedBy tells what is on top instead.
    Result Click(Object& root, Object& node, Object** blockedBy = nullptr);

    // Clicks an input field (it must be reachable like Click), replaces its
    // text by typing the given one character by character (an empty text just
    // clears it), and ends editing.
    Result Type(Object& root, Object& node, std::string_view text);
    // Text typed into the focused input field.
    void TypeText(std::string_view text);
    InputField* Focused() const;
    void Unfocus();

    // A key goes down (Backspace also deletes in the focused field, Enter
    // ends its editing); GetKeyDown reads it until EndFrame.
    void PressKey(Key key);
    bool GetKeyDown(Key key) const;
    void EndFrame();

private:
    struct Drag {
        bool pressing = false;
        bool dragging = false;
        Vec2 start, last;
        Ref<Slider> slider;
        Ref<ScrollRect> scroll;
    };
    Result Down(Object& handler, Vec2 screen);
    Drag drag_;
    Ref<InputField> focused_;
    Ref<Object> pressed_;
    std::vector<Key> down_;
};

const char* InputResultName(Input::Result r);

}  // namespace plat
