#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TouchBlocker.h"
#include "platform/ui/Utf8.h"

using namespace plat;

namespace {

// A 1280x720 canvas with a vertical list view of `rows` 40-unit buttons in a
// 300x200 view centred on the screen; row 0 at the top of the view.
struct ListScreen {
    Object root{"Canvas"};
    Object* list = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Object*> rows;
    std::vector<int> clicks;
    Input input;

    explicit ListScreen(int count = 30) {
        root.AddComponent<Canvas>()->SetScreenSize(1280, 720);
        list = root.AddChild("list");
        RectTransform::Of(list)->SetSize(300, 200);
        list->AddComponent<Image>()->SetRaycastTarget(true);
        scroll = list->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        Object* c = list->AddChild("Content");
        content = RectTransform::Of(c);
        content->SetPivot({0.5f, 1});
        content->SetSize(300, 40.0f * count);
        content->SetLocalPosition(0, 100);  // top edge on the view's
        for (int i = 0; i < count; ++i) {
            Object* row = c->AddChild("row" + std::to_string(i));
            auto* r = RectTransform::Of(row);
            r->SetSize(300, 40);
            r->SetLocalPosition(0, -20.0f - 40.0f * i);
            row->AddComponent<Image>();
            row->AddComponent<Button>()->onClick = [this, i] { clicks.push_back(i); };
            rows.push_back(row);
        }
    }
    ~ListScreen() { Object::FreeDestroyed(); }
    Vec2 Centre(Object* o) { return RectTransform::Of(o)->WorldRect().Center(); }
    bool Drawn(Object* o) {
        std::vector<DrawItem> items;
        BuildDrawList(root, &items);
        for (const auto& item : items)
            if (item.graphic->object() == o) return true;
        return false;
    }
};

}  // namespace

TEST(ListView, RowsOutsideTheViewAreNeitherDrawnNorHit) {
    ListScreen s;
    // Rows 0..4 fill the 200-unit view; row 5 starts at its bottom edge.
    for (int i : {0, 4}) {
        EXPECT_TRUE(s.Drawn(s.rows[i])) << i;
        EXPECT_EQ(s.input.Click(s.root, *s.rows[i]), Input::Result::Clicked) << i;
    }
    for (int i : {6, 20, 29}) {
        EXPECT_FALSE(s.Drawn(s.rows[i])) << i;
        EXPECT_EQ(s.input.Click(s.root, *s.rows[i]), Input::Result::OutOfView) << i;
        // A press where the row would be, below the view, reaches nothing.
        EXPECT_EQ(s.input.PressAt(s.root, s.Centre(s.rows[i])), Input::Result::Blocked) << i;
    }
    EXPECT_EQ(s.clicks, (std::vector<int>{0, 4}));
    // The draw list carries the view as the rows' clip.
    std::vector<DrawItem> items;
    BuildDrawList(s.root, &items);
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(items.back().clip.on);
    EXPECT_NEAR(items.back().clip.rect.Height(), 200, 1e-3);
}

TEST(ListView, HalfVisibleRowIsClickedInsideTheView) {
    ListScreen s;
    s.content->SetLocalPosition(0, 100 + 20);  // row 0 half above the view, row 5 half inside
    EXPECT_EQ(s.input.Click(s.root, *s.rows[0]), Input::Result::Clicked);
    EXPECT_EQ(s.input.Click(s.root, *s.rows[5]), Input::Result::Clicked);
    EXPECT_EQ(s.clicks, (std::vector<int>{0, 5}));
}

TEST(ListView, MaskClipsNestedDrawingAndPresses) {
    Object root{"Canvas"};
    root.AddComponent<Canvas>()->SetScreenSize(1280, 720);
    Object* panel = root.AddChild("panel");
    RectTransform::Of(panel)->SetSize(100, 100);
    panel->AddComponent<Mask>();
    Object* inner = panel->AddChild("inner");
    Object* button = inner->AddChild("button");
    RectTransform::Of(button)->SetSize(300, 40);
    button->AddComponent<Button>();
    Input input;
    EXPECT_EQ(input.PressAt(root, {640 + 40, 360}), Input::Result::Clicked);
    EXPECT_EQ(input.PressAt(root, {640 + 60, 360}), Input::Result::Blocked);
    // A full-screen blocker under the mask swallows only inside it.
    Object* blocker = panel->AddChild("blocker");
    blocker->AddComponent<TouchBlocker>()->fullScreen = true;
    EXPECT_EQ(input.PressAt(root, {640 + 40, 360}), Input::Result::Blocked);
    Object* outside = root.AddChild("outside");
    RectTransform::Of(outside)->SetLocalPosition(300, 0);
    outside->AddComponent<Button>();
    EXPECT_EQ(input.PressAt(root, {640 + 300, 360}), Input::Result::Clicked);
    Object::FreeDestroyed();
}

TEST(ListView, DragScrollsWithinTheContentAndClicksNothing) {
    ListScreen s;
    Vec2 start = s.Centre(s.rows[2]);
    // Dragging up by 18 rows brings row 20 to where row 2 was.
    s.input.PointerDown(s.root, start);
    for (int step = 1; step <= 6; ++step) s.input.PointerMove({start.x, start.y + 120.0f * step});
    EXPECT_TRUE(s.input.Dragging());
    s.input.PointerUp(s.root, {start.x, start.y + 720});
    EXPECT_TRUE(s.clicks.empty());
    EXPECT_NEAR(s.content->localPosition().y, 100 + 720, 1e-3);
    EXPECT_FALSE(s.Drawn(s.rows[0]));
    EXPECT_TRUE(s.Drawn(s.rows[20]));
    EXPECT_EQ(s.input.PressAt(s.root, start), Input::Result::Clicked);
    EXPECT_EQ(s.clicks, (std::vector<int>{20}));

    // Past the end the content stops with its bottom on the view's.
    s.input.PointerDown(s.root, start);
    s.input.PointerMove({start.x, start.y + 5000});
    s.input.PointerUp(s.root, {start.x, start.y + 5000});
    EXPECT_NEAR(s.content->localPosition().y, 100 + 40 * 30 - 200, 1e-3);
    EXPECT_TRUE(s.Drawn(s.rows[29]));
}

TEST(ListView, SmallMovesStillClickAndWheelScrollsTheListUnderThePointer) {
    ListScreen s;
    Vec2 at = s.Centre(s.rows[1]);
    s.input.PointerDown(s.root, at);
    s.input.PointerMove({at.x + 3, at.y + 4});  // under the drag threshold
    s.input.PointerUp(s.root, {at.x + 3, at.y + 4});
    EXPECT_EQ(s.clicks, (std::vector<int>{1}));

    // Wheel down three notches (40 units each) shows later rows; up past the top stops there.
    EXPECT_TRUE(s.input.Wheel(s.root, at, {0, -3}));
    EXPECT_NEAR(s.content->localPosition().y, 100 + 120, 1e-3);
    EXPECT_TRUE(s.input.Wheel(s.root, at, {0, 10}));
    EXPECT_NEAR(s.content->localPosition().y, 100, 1e-3);
    EXPECT_FALSE(s.input.Wheel(s.root, at, {0, 1}));         // already at the top
    EXPECT_FALSE(s.input.Wheel(s.root, {10, 10}, {0, -1}));  // not over the list
}

TEST(ListView, SliderFollowsTheDragAndLaysOutFillAndHandle) {
    Object root{"Canvas"};
    root.AddComponent<Canvas>()->SetScreenSize(1280, 720);
    Object* o = root.AddChild("slider");
    RectTransform::Of(o)->SetSize(400, 20);
    auto* slider = o->AddComponent<Slider>();
    Object* fill = o->AddChild("Fill");
    Object* handle = o->AddChild("Handle");
    RectTransform::Of(handle)->SetSize(20, 30);
    slider->fillRect = RefOf(RectTransform::Of(fill));
    slider->handleRect = RefOf(RectTransform::Of(handle));
    std::vector<float> events;
    slider->onValueChanged = [&](float v) { events.push_back(v); };

    Input input;
    // Press on the handle (at 0), drag to a quarter of the track.
    input.PointerDown(root, {640 - 200, 360});
    input.PointerMove({640 - 150, 365});
    input.PointerMove({640 - 100, 380});
    input.PointerUp(root, {640 - 100, 380});
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4);
    ASSERT_FALSE(events.empty());
    EXPECT_NEAR(events.back(), 0.25f, 1e-4);
    Rect f = RectTransform::Of(fill)->WorldRect();
    EXPECT_NEAR(f.xMin, 640 - 200, 1e-3);
    EXPECT_NEAR(f.xMax, 640 - 100, 1e-3);
    EXPECT_NEAR(RectTransform::Of(handle)->WorldPosition().x, 640 - 100, 1e-3);

    // A silent set moves the visuals and calls nothing.
    events.clear();
    slider->SetValueWithoutNotify(1);
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(RectTransform::Of(fill)->WorldRect().xMax, 640 + 200, 1e-3);
    EXPECT_NEAR(RectTransform::Of(handle)->WorldPosition().x, 640 + 200, 1e-3);
    Object::FreeDestroyed();
}

TEST(Utf16Length, CountsCodeUnits) {
    struct Case {
        const char* text;
        size_t units;
    } cases[] = {{"", 0}, {"abc", 3}, {"微信号", 3}, {"é", 1}, {"a😀b", 4}, {"𠀀", 2}};
    for (const auto& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
}
