/*
 * Checks the UI toolkit through a tree of objects built by hand, with no window: layout first,
 * then widgets, then pointer and key input. The layout and pointer tests put rects on a 1280x720
 * canvas, so expected points are written as offsets from its centre (640,360), with y growing
 * upwards. Widget callbacks append to local vectors, and comparing a whole vector proves both the
 * order of the events and that no extra one fired. The steps inside a test build on each other,
 * since scale, focus, active flags and recorded calls carry over to the next check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchBlocker.h"

using namespace plat;

namespace {

// A 1280x720 screen-space canvas with a centred root.
struct Screen {
    // The canvas and scaler pointers are borrowed from components that root owns, so they are
    // valid just as long as this struct lives.
    Object root{"Canvas"};
    Canvas* canvas;
    CanvasScaler* scaler;
    Screen() {
        scaler = root.AddComponent<CanvasScaler>();
        canvas = root.AddComponent<Canvas>();
        canvas->SetScreenSize(1280, 720);
    }
    // Runs before the root member is destroyed, because a destructor's body comes ahead of its
    // members' destruction.
    ~Screen() { Object::FreeDestroyed(); }
    // Places a child by its centre, as an offset from the parent's centre in canvas units. An item
    // at (50,0) sized 100x100 on the root covers x 640 to 740 and y 310 to 410 at scale factor 1.
    Object* Add(Object* parent, const char* name, float x, float y, float w, float h) {
        Object* o = parent->AddChild(name);
        auto* r = RectTransform::Of(o);
        r->SetLocalPosition(x, y);
        r->SetSize(w, h);
        return o;
    }
};

// Compares per axis with a tolerance, since rotation and scaling leave small float errors that an
// exact Vec2 comparison would reject.
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

}  // namespace

// The panel's scale stays at 2 for the whole test, so both expected offsets are the child's 10
// units doubled: +20 in y after the quarter turn, -20 in x after the half turn.
TEST(RectTransform, WorldPositionThroughScaleAndRotation) {
    Screen s;
    Object* panel = s.Add(&s.root, "panel", 100, 50, 400, 300);
    auto* pr = RectTransform::Of(panel);
    pr->SetLocalScale({2, 2, 1});
    pr->SetLocalEulerAngles({0, 0, 90});
    Object* child = s.Add(panel, "child", 10, 0, 20, 20);
    auto* cr = RectTransform::Of(child);
    // Screen centre (640,360) + panel (100,50); the child's x is turned to +y and doubled.
    Vec3 w = cr->WorldPosition();
    EXPECT_NEAR(w.x, 740, 1e-3);
    EXPECT_NEAR(w.y, 410 + 20, 1e-3);

    // Setting the world position round-trips through the same transform.
    cr->SetWorldPosition({700, 400, 0});
    EXPECT_NEAR(cr->WorldPosition().x, 700, 1e-3);
    EXPECT_NEAR(cr->WorldPosition().y, 400, 1e-3);

    // Half a turn about the vertical axis mirrors left and right.
    pr->SetLocalEulerAngles({0, 180, 0});
    // The round trip above left the child at another local position, so it has to go back to 10
    // before the mirrored value can be worked out.
    cr->SetLocalPosition(10, 0);
    EXPECT_NEAR(cr->WorldPosition().x, 740 - 20, 1e-3);
}

// On a stretched rect the size is the anchored part of the parent plus sizeDelta. Anchors from 0
// to 1 span the whole parent, so a zero delta means exactly the parent's size.
TEST(RectTransform, AnchorsStretchWithTheParentAndPivotIsCentred) {
    Screen s;
    Object* panel = s.Add(&s.root, "panel", 0, 0, 400, 300);
    Object* fill = panel->AddChild("fill");
    auto* fr = RectTransform::Of(fill);
    EXPECT_EQ(fr->pivot(), Vec2(0.5f, 0.5f));
    fr->SetAnchors({0, 0}, {1, 1});
    fr->SetSizeDelta({0, 0});
    EXPECT_EQ(fr->size(), Vec2(400, 300));
    RectTransform::Of(panel)->SetSize(200, 100);
    EXPECT_EQ(fr->size(), Vec2(200, 100));
    fr->SetSize(250, 100);  // stretched: the delta absorbs the difference
    EXPECT_EQ(fr->sizeDelta(), Vec2(50, 0));
    // The delta of 50 set above is kept when the parent changes: 300 + 50 = 350.
    RectTransform::Of(panel)->SetWidth(300);
    EXPECT_EQ(fr->width(), 350);
}

// Match 0 takes the width ratio, match 1 the height ratio, and values between blend them as
// powers. For 640x720 at 0.5 the ratios are 0.5 and 1, giving sqrt(0.5), about 0.707; a plain
// average would give 0.75.
TEST(Canvas, ScalerMatchAndReferenceResolution) {
    struct Case {
        int w, h;
        float match;
        float factor;
    } cases[] = {
        {1280, 720, 0, 1},
        {2560, 1440, 0.5f, 2},
        {1024, 768, 0, 0.8f},
        {1024, 768, 1, 768.0f / 720},
        {640, 720, 0.5f, std::sqrt(0.5f)},
    };
    for (const Case& c : cases) {
        // A new screen per case keeps one case's match and size from leaking into the next.
        Screen s;
        s.scaler->SetReferenceResolution({1280, 720});
        s.scaler->SetMatchWidthOrHeight(c.match);
        s.canvas->SetScreenSize(c.w, c.h);
        EXPECT_NEAR(s.canvas->scaleFactor(), c.factor, 1e-4) << c.w << "x" << c.h << " match " << c.match;
        // The root rect is the canvas size; it covers the whole screen.
        Rect screen = RectTransform::Of(&s.root)->WorldRect();
        EXPECT_NEAR(screen.Width(), c.w, 1e-2);
        EXPECT_NEAR(screen.Height(), c.h, 1e-2);
        // The root's own width is in canvas units, so it is the pixel width divided by the factor:
        // 1024 pixels at factor 0.8 make 1280 units.
        EXPECT_NEAR(RectTransform::Of(&s.root)->width() * c.factor, c.w, 1e-2);
    }
}

TEST(Canvas, ProjectionWorldToScreenToLocal) {
    Screen s;
    s.scaler->SetMatchWidthOrHeight(0);
    s.canvas->SetScreenSize(2560, 1440);  // factor 2
    Object* item = s.Add(&s.root, "item", -100, 50, 80, 40);
    // With factor 2 the item's offset of (-100,50) units becomes (-200,100) pixels from the centre
    // of the 2560x1440 screen.
    Vec2 screen = s.canvas->WorldToScreenPoint(RectTransform::Of(item)->WorldPosition());
    ExpectNear(screen, {1280 - 200, 720 + 100});
    // Back into the canvas root's rect: canvas units from its centre.
    Vec2 local;
    ASSERT_TRUE(Canvas::ScreenPointToLocalPointInRectangle(*RectTransform::Of(&s.root), screen, &local));
    ExpectNear(local, {-100, 50});
    // A zero scale has no inverse: no point, and no crash.
    RectTransform::Of(item)->SetLocalScale({0, 0, 0});
    EXPECT_FALSE(Canvas::ScreenPointToLocalPointInRectangle(*RectTransform::Of(item), screen, &local));
}

// Covers results that must hold for missing or out-of-range input: no sprite leaves the size
// alone, and a fill of 1.5 or -1 is clamped to 1 or 0.
TEST(Widgets, NativeSizeFillAndRichText) {
    Screen s;
    Object* o = s.Add(&s.root, "img", 0, 0, 10, 10);
    auto* img = o->AddComponent<Image>();
    img->SetNativeSize();  // no sprite: unchanged
    EXPECT_EQ(RectTransform::Of(o)->size(), Vec2(10, 10));
    auto sprite = std::make_shared<Texture>();
    sprite->width = 64;
    sprite->height = 32;
    img->SetSprite(sprite);
    img->SetNativeSize();
    EXPECT_EQ(RectTransform::Of(o)->size(), Vec2(64, 32));
    img->SetFillAmount(1.5f);
    EXPECT_EQ(img->fillAmount(), 1);
    img->SetFillAmount(-1);
    EXPECT_EQ(img->fillAmount(), 0);

    auto* text = s.root.AddChild("t")->AddComponent<Text>();
    // The last "<" opens no tag and must survive as plain text. text() keeps the markup as given,
    // and PlainText() strips it just while rich text is on.
    text->SetText("<color=#ff0000>5</color> <b>gold</b> a<b");
    EXPECT_EQ(text->text(), "<color=#ff0000>5</color> <b>gold</b> a<b");
    EXPECT_EQ(text->PlainText(), "5 gold a<b");
    text->SetRichText(false);
    EXPECT_EQ(text->PlainText(), text->text());
}

TEST(InputField, LimitAndContentTypeApplyToSetAndTypedText) {
    struct Case {
        // A limit of 0 means no limit. The limit counts characters, not UTF-8 bytes: "sécr" is
        // four characters in five bytes, and the password view shows one star per character.
        // Integer content drops letters and accepts a minus at the front only, so "1-2" becomes
        // "12".
        InputField::ContentType type;
        size_t limit;
        const char* set;
        const char* text;
        const char* shown;
    } cases[] = {
        {InputField::ContentType::Standard, 3, "你好世界", "你好世", "你好世"},
        {InputField::ContentType::Standard, 0, "abc", "abc", "abc"},
        {InputField::ContentType::IntegerNumber, 0, "-12a3", "-123", "-123"},
        {InputField::ContentType::IntegerNumber, 0, "1-2", "12", "12"},
        {InputField::ContentType::IntegerNumber, 2, "999", "99", "99"},
        {InputField::ContentType::Password, 4, "sécret", "sécr", "****"},
    };
    for (const Case& c : cases) {
        Object root("input");
        // The child named "Text" is where the field writes its visible string, which for a
        // password differs from text().
        auto* shown = root.AddChild("Text")->AddComponent<Text>();
        auto* field = root.AddComponent<InputField>();
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.set);
        EXPECT_EQ(field->text(), c.text) << c.set;
        EXPECT_EQ(shown->text(), c.shown) << c.set;
        // Emptied first, so that the typed characters start from nothing and must end at the same
        // filtered result as SetText.
        field->SetText("");
        field->Type(c.set);
        EXPECT_EQ(field->text(), c.text) << "typed " << c.set;
    }
}

// Of the calls below, three reach the callback: the first "bob", the typed "e" that turns the
// silent "ann" into "anne", and the final clearing. Typing thus notifies even when the text before
// it was set silently.
TEST(InputField, SameTextFiresNothingAndPlaceholderShowsWhenEmpty) {
    Object root("input");
    Object* ph = root.AddChild("Placeholder");
    ph->AddComponent<Text>()->SetText("Name");
    auto* field = root.AddComponent<InputField>();
    std::vector<std::string> changes;
    field->onValueChanged = [&](const std::string& t) { changes.push_back(t); };
    field->SetText("bob");
    field->SetText("bob");
    EXPECT_FALSE(ph->activeSelf());
    field->SetTextWithoutNotify("ann");
    field->Type("e");
    field->SetCharacterLimit(2);  // truncating on a new limit is silent too
    EXPECT_EQ(field->text(), "an");
    field->SetText("");
    EXPECT_TRUE(ph->activeSelf());
    EXPECT_EQ(changes, (std::vector<std::string>{"bob", "anne", ""}));
}

// The value is 0.7 when SetValue(3) clamps it to 1, the first event. Widening the range and
// switching to whole numbers leave 1 valid and fire nothing; 4.6 is then rounded to 5, the second
// event.
TEST(Slider, SetWithOrWithoutEvent) {
    Object root("slider");
    auto* slider = root.AddComponent<Slider>();
    std::vector<float> got;
    slider->SetValueWithoutNotify(0.4f);
    slider->onValueChanged = [&](float v) { got.push_back(v); };
    slider->SetValueWithoutNotify(0.7f);
    slider->SetValue(0.7f);  // unchanged: no event
    slider->SetValue(3);     // clamped to the range
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    slider->SetValue(4.6f);
    EXPECT_EQ(got, (std::vector<float>{1, 5}));
    EXPECT_EQ(slider->value(), 5);
}

// The back button covers x 540 to 740 and the front one x 640 to 740, so 560 hits the back alone
// and 690 hits both. Later siblings lie on top, which is why the front button and then the mask
// win.
TEST(Input, PressGoesToTopmostTargetAndOverlaySwallowsIt) {
    Screen s;
    Input input;
    std::vector<std::string> calls;
    Object* back = s.Add(&s.root, "back", 0, 0, 200, 200);
    auto* backBtn = back->AddComponent<Button>();
    backBtn->onPointerDown = [&] { calls.push_back("back down"); };
    backBtn->onPointerUp = [&] { calls.push_back("back up"); };
    backBtn->onClick = [&] { calls.push_back("back click"); };
    Object* front = s.Add(&s.root, "front", 50, 0, 100, 100);
    front->AddComponent<Button>()->onClick = [&] { calls.push_back("front click"); };
    // A label inside the front button catches the press for its button.
    Object* label = s.Add(front, "label", 0, 0, 50, 20);
    label->AddComponent<Text>()->SetRaycastTarget(true);

    // The back button's centre lies under the front one.
    EXPECT_EQ(input.Click(s.root, *back), Input::Result::Blocked);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(input.PressAt(s.root, {640 - 80, 360}), Input::Result::Clicked);
    EXPECT_EQ(calls, (std::vector<std::string>{"back down", "back up", "back click"}));
    calls.clear();
    EXPECT_EQ(input.PressAt(s.root, {640 + 50, 360}), Input::Result::Clicked);
    EXPECT_EQ(calls, (std::vector<std::string>{"front click"}));
    calls.clear();
    // Pressed on a button but released off it: pointer up, no click.
    EXPECT_EQ(input.PointerDown(s.root, {640 - 80, 360}), Input::Result::Clicked);
    input.PointerUp(s.root, {10, 10});
    EXPECT_EQ(calls, (std::vector<std::string>{"back down", "back up"}));
    calls.clear();

    // A shown overlay over everything: nothing under it is pressed.
    Object* mask = s.Add(&s.root, "mask", 0, 0, 10, 10);
    // The mask's rect is just 10x10, so blocking the press at x 690 depends on fullScreen and not
    // on its size.
    mask->AddComponent<TouchBlocker>()->fullScreen = true;
    Object* blocker = nullptr;
    EXPECT_EQ(input.Click(s.root, *front, &blocker), Input::Result::Blocked);
    EXPECT_EQ(blocker, mask);
    EXPECT_EQ(input.PressAt(s.root, {640 + 50, 360}), Input::Result::Blocked);
    EXPECT_TRUE(calls.empty());
    mask->SetActive(false);
    EXPECT_EQ(input.Click(s.root, *front), Input::Result::Clicked);

    // Hidden or not interactable: nothing is called.
    front->GetComponent<Button>()->SetInteractable(false);
    EXPECT_EQ(input.Click(s.root, *front), Input::Result::NotInteractable);
    back->SetActive(false);
    EXPECT_EQ(input.Click(s.root, *back), Input::Result::NotShown);
    // The single entry comes from the click made after the mask was hidden; the two refused clicks
    // added nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"front click"}));
}

// A press on a disabled button reports NotInteractable, skips the down and up callbacks as well as
// the click, and must not move the focus. Both ways of pressing are run, as the rule has to hold
// for PressAt and for separate down and up calls.
TEST(Input, ADisabledButtonPressedByPositionTakesNothing) {
    Screen s;
    Input input;
    std::vector<std::string> calls;
    Object* nameNode = s.Add(&s.root, "name", 0, 200, 300, 60);
    auto* name = nameNode->AddComponent<InputField>();
    Object* ok = s.Add(&s.root, "ok", 0, 0, 200, 80);
    auto* button = ok->AddComponent<Button>();
    button->onPointerDown = [&] { calls.push_back("down"); };  // shows the pressed look
    button->onPointerUp = [&] { calls.push_back("up"); };
    button->onClick = [&] { calls.push_back("click"); };
    button->SetInteractable(false);
    const Vec2 onName{640, 360 + 200}, onOk{640, 360};

    for (bool split : {false, true}) {
        SCOPED_TRACE(split ? "down, then up" : "press");
        // Focus is given to the field anew in each pass, so the check after the refused press has
        // something to lose.
        ASSERT_EQ(input.PressAt(s.root, onName), Input::Result::Clicked);
        ASSERT_EQ(input.Focused(), name);
        if (split) {
            EXPECT_EQ(input.PointerDown(s.root, onOk), Input::Result::NotInteractable);
            input.PointerUp(s.root, onOk);
        } else {
            EXPECT_EQ(input.PressAt(s.root, onOk), Input::Result::NotInteractable);
        }
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(input.Focused(), name);  // the field keeps its focus
    }
    button->SetInteractable(true);
    EXPECT_EQ(input.PressAt(s.root, onOk), Input::Result::Clicked);
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "click"}));
    // An accepted press elsewhere does take the focus from the field, in contrast to the refused
    // ones above.
    EXPECT_EQ(input.Focused(), nullptr);
}

// A pressed key can be read repeatedly within a frame, as reading does not consume it; EndFrame is
// what clears it.
TEST(Input, KeysReadAsDownUntilTheEndOfTheFrame) {
    Input input;
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
    input.PressKey(Key::Escape);
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    EXPECT_FALSE(input.GetKeyDown(Key::Enter));
    input.EndFrame();
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
}
