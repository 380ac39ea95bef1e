#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace plat;

namespace {

// canvas > panel > row > leaf, each with a rect; the leaf stretches across
// the row. Built the same way twice, it gives a tree whose caches were read
// before a change and a fresh one with the change applied from the start.
struct Chain {
    Object root{"Canvas"};
    RectTransform* panel;
    RectTransform* row;
    RectTransform* leaf;
    Chain() {
        root.AddComponent<Canvas>()->SetScreenSize(1280, 720);
        panel = RectTransform::Of(root.AddChild("panel"));
        panel->SetLocalPosition(100, 50);
        panel->SetSize(400, 300);
        row = RectTransform::Of(panel->object()->AddChild("row"));
        row->SetLocalPosition(10, -20);
        row->SetSize(200, 40);
        leaf = RectTransform::Of(row->object()->AddChild("leaf"));
        leaf->SetAnchors({0, 0}, {1, 1});
        leaf->SetSizeDelta({-10, -4});
        leaf->SetLocalPosition(5, 0);
        leaf->object()->AddComponent<Image>();
    }
    ~Chain() { Object::FreeDestroyed(); }
};

void ExpectSameRect(const Rect& a, const Rect& b) {
    EXPECT_NEAR(a.xMin, b.xMin, 1e-3);
    EXPECT_NEAR(a.yMin, b.yMin, 1e-3);
    EXPECT_NEAR(a.xMax, b.xMax, 1e-3);
    EXPECT_NEAR(a.yMax, b.yMax, 1e-3);
}

void ExpectSameMatrix(const Affine2& a, const Affine2& b) {
    EXPECT_NEAR(a.a, b.a, 1e-4);
    EXPECT_NEAR(a.b, b.b, 1e-4);
    EXPECT_NEAR(a.c, b.c, 1e-4);
    EXPECT_NEAR(a.d, b.d, 1e-4);
    EXPECT_NEAR(a.tx, b.tx, 1e-3);
    EXPECT_NEAR(a.ty, b.ty, 1e-3);
}

}  // namespace

// A change anywhere above the leaf (or on it) reaches its cached world
// matrix and size: the leaf reads the same as in a tree built with the
// change from the start, and so does what the draw list gives for it.
TEST(TransformCache, WorldFollowsEveryChangeAboveOrOnTheNode) {
    struct Case {
        const char* name;
        std::function<void(Chain&)> change;
    };
    const std::vector<Case> cases = {
        {"panel moves", [](Chain& c) { c.panel->SetLocalPosition(-300, 120); }},
        {"panel moves along x", [](Chain& c) { c.panel->SetLocalX(7); }},
        {"panel moves along y", [](Chain& c) { c.panel->SetLocalY(-7); }},
        {"panel scales",
         [](Chain& c) {
             c.panel->SetLocalScale({2, 0.5f, 1});
         }},
        {"panel turns",
         [](Chain& c) {
             c.panel->SetLocalEulerAngles({0, 0, 30});
         }},
        {"panel mirrors",
         [](Chain& c) {
             c.panel->SetLocalEulerAngles({0, 180, 0});
         }},
        {"row resizes", [](Chain& c) { c.row->SetSize(320, 60); }},
        {"row changes anchors",
         [](Chain& c) {
             c.row->SetAnchors({0, 0}, {1, 0});
         }},
        {"row takes a world position",
         [](Chain& c) {
             c.row->SetWorldPosition({900, 500, 0});
         }},
        {"leaf pivots",
         [](Chain& c) {
             c.leaf->SetPivot({0, 1});
         }},
        {"leaf turns",
         [](Chain& c) {
             c.leaf->SetLocalEulerAngles({0, 0, -45});
         }},
        {"canvas resizes", [](Chain& c) { c.root.GetComponent<Canvas>()->SetScreenSize(1920, 1080); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chain cached;
        // Read every cache (matrices, sizes and the draw list) first.
        (void)cached.leaf->WorldRect();
        std::vector<DrawItem> before;
        BuildDrawList(cached.root, &before);
        k.change(cached);

        Chain fresh;
        k.change(fresh);
        ExpectSameMatrix(cached.leaf->WorldMatrix(), fresh.leaf->WorldMatrix());
        ExpectSameRect(cached.leaf->WorldRect(), fresh.leaf->WorldRect());
        EXPECT_NEAR(cached.leaf->width(), fresh.leaf->width(), 1e-3);

        std::vector<DrawItem> after;
        BuildDrawList(cached.root, &after);
        ASSERT_EQ(after.size(), 1u);
        ExpectSameMatrix(after[0].world, fresh.leaf->WorldMatrix());
        ExpectSameRect(after[0].local, fresh.leaf->LocalRect());
    }
}

TEST(TransformCache, ReparentedNodeTakesItsNewParentsTransformAndSize) {
    Chain c;
    RectTransform* other = RectTransform::Of(c.root.AddChild("other"));
    other->SetLocalPosition(-400, -200);
    other->SetLocalScale(3);
    other->SetSize(50, 10);
    Vec3 before = c.leaf->WorldPosition();
    float widthBefore = c.leaf->width();

    c.leaf->object()->SetParent(other->object());
    // other's centre (240,160) plus 3 x the leaf's (5,0); the stretched width
    // is now other's 50 less 10.
    Vec3 after = c.leaf->WorldPosition();
    EXPECT_NEAR(after.x, 240 + 15, 1e-3);
    EXPECT_NEAR(after.y, 160, 1e-3);
    EXPECT_NEAR(c.leaf->width(), 40, 1e-3);
    EXPECT_NE(before.x, after.x);
    EXPECT_NE(widthBefore, c.leaf->width());

    // Detached, it stands alone: its world matrix is its own.
    std::unique_ptr<Object> alone = c.leaf->object()->Detach();
    ExpectSameMatrix(c.leaf->WorldMatrix(), c.leaf->LocalMatrix());
    other->object()->AddChild(std::move(alone));
    EXPECT_NEAR(c.leaf->WorldPosition().x, 255, 1e-3);
}

// A parent's rect that comes late, goes, or is replaced by another one
// changes what the child's world matrix starts from.
TEST(TransformCache, ParentRectAddedOrDestroyedReachesTheChild) {
    Object root("root");
    Object* holder = root.AddChild("holder");
    auto* child = RectTransform::Of(holder->AddChild("child"));
    child->SetLocalPosition(10, 20);
    EXPECT_NEAR(child->WorldPosition().x, 10, 1e-3);

    auto* first = holder->AddComponent<RectTransform>();
    first->SetLocalPosition(100, 0);
    EXPECT_EQ(child->ParentRect(), first);
    EXPECT_NEAR(child->WorldPosition().x, 110, 1e-3);

    // A second rect on the same object waits behind the first; destroying
    // the first hands the role to it.
    auto* second = holder->AddComponent<RectTransform>();
    second->SetLocalPosition(-50, 0);
    EXPECT_NEAR(child->WorldPosition().x, 110, 1e-3);
    first->Destroy();
    EXPECT_EQ(holder->GetComponent<RectTransform>(), second);
    EXPECT_NEAR(child->WorldPosition().x, -40, 1e-3);

    second->Destroy();
    EXPECT_EQ(child->ParentRect(), nullptr);
    EXPECT_NEAR(child->WorldPosition().x, 10, 1e-3);
    Object::FreeDestroyed();
}

// Under a node without a rect the draw list still composes its parent's
// transform (the node's children draw where the walk puts them), and a move
// above follows there too.
TEST(TransformCache, DrawListComposesThroughANodeWithoutARect) {
    Chain c;
    Object* group = c.row->object()->AddChild("group");  // no rect
    auto* icon = RectTransform::Of(group->AddChild("icon"));
    icon->SetLocalPosition(3, 4);
    icon->SetSize(8, 8);
    icon->object()->AddComponent<Image>();

    auto drawnAt = [&](const Object* node) {
        std::vector<DrawItem> items;
        BuildDrawList(c.root, &items);
        for (const DrawItem& item : items)
            if (item.graphic->object() == node) return item.world;
        ADD_FAILURE() << "not drawn";
        return Affine2{};
    };
    ExpectSameMatrix(drawnAt(icon->object()), c.row->WorldMatrix() * icon->LocalMatrix());
    c.panel->SetLocalPosition(0, 0);
    c.row->SetLocalEulerAngles({0, 0, 90});
    ExpectSameMatrix(drawnAt(icon->object()), c.row->WorldMatrix() * icon->LocalMatrix());
    // The leaf (with rects all the way up) still reads its cache.
    ExpectSameMatrix(drawnAt(c.leaf->object()), c.leaf->WorldMatrix());
}

// The draw list reads an object's graphic through its handle: a destroyed
// graphic is dropped at once and the next one on the object draws instead.
TEST(TransformCache, DestroyedGraphicLeavesTheDrawListAndHandsOver) {
    Chain c;
    Object* leaf = c.leaf->object();
    auto* image = leaf->GetComponent<Image>();
    auto* label = leaf->AddComponent<Text>();
    std::vector<DrawItem> items;
    BuildDrawList(c.root, &items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].graphic, image);
    EXPECT_EQ(leaf->GetComponent<Graphic>(), image);

    image->Destroy();
    BuildDrawList(c.root, &items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].graphic, label);
    EXPECT_EQ(leaf->GetComponent<Graphic>(), label);

    label->Destroy();
    BuildDrawList(c.root, &items);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(leaf->GetComponent<Graphic>(), nullptr);
}
