/*
 * Exercises the object tree and the small tools around it: components, weak references, callbacks,
 * the method table and the block pool. Destroy works in two steps, which many of these tests rely
 * on: references read none and OnDestroy runs at once, but the memory stays until FreeDestroyed.
 * That is why tests that destroy something call FreeDestroyed at the end, so that nothing stays
 * pending for the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/BlockPool.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Slot.h"

using namespace plat;

namespace {
// The count lives in the test, not in the component, so it can still be read after the component
// is gone. The int must outlive the component.
struct Counter : Component {
    int* destroyed;
    explicit Counter(int* d) : destroyed(d) {}
    void OnDestroy() override { ++*destroyed; }
};
}  // namespace

TEST(Object, TreeOrderAndFind) {
    Object root("root");
    Object* a = root.AddChild("a");
    Object* b = root.AddChild("b");
    Object* c = a->AddChild("c");
    EXPECT_EQ(root.Find("a/c"), c);
    EXPECT_EQ(root.Find("a/x"), nullptr);
    EXPECT_EQ(root.FindDeep("c"), c);
    EXPECT_EQ(c->Path(), "root/a/c");
    b->SetAsFirstSibling();
    EXPECT_EQ(root.Child(0), b);
    EXPECT_EQ(a->SiblingIndex(), 1);
    a->SetActive(false);
    EXPECT_FALSE(c->IsActiveInTree());
    EXPECT_TRUE(c->activeSelf());
    // With true, hidden nodes are left out. The node c is still active itself but sits under the
    // inactive a, so the search must not find it.
    EXPECT_EQ(root.FindDeep("c", true), nullptr);
    c->SetParent(b);
    EXPECT_EQ(root.Find("b/c"), c);
    b->SetParent(c);  // would be a cycle: ignored
    EXPECT_EQ(b->parent(), &root);
}

TEST(Object, DestroyReadsNoneAtOnceAndFreesAfterFrame) {
    Object root("root");
    Object* child = root.AddChild("child");
    int destroyed = 0;
    auto* comp = child->AddComponent<Counter>(&destroyed);
    Ref<Object> objRef = RefOf(child);
    Ref<Counter> compRef = RefOf(comp);
    Ref<Object> grandRef = RefOf(child->AddChild("grand"));
    child->Destroy();
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(grandRef);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(root.ChildCount(), 0u);
    // The child takes its own child along, yet only one entry is pending: a destroyed subtree
    // waits as a whole under its top node.
    EXPECT_EQ(Object::PendingDestroyed(), 1u);
    Object::FreeDestroyed();
    EXPECT_EQ(Object::PendingDestroyed(), 0u);
    EXPECT_FALSE(objRef);
}

TEST(Object, DestroyFromOwnCallbackIsSafe) {
    Object root("root");
    Object* button = root.AddChild("button");
    Slot<> onClick;
    // The callback destroys the very object the slot is bound to. This works because the button's
    // memory is kept until FreeDestroyed, so the call can still return normally.
    onClick.Set(RefOf(button), [button] { button->Destroy(); });
    EXPECT_TRUE(onClick());
    // The target is dead: the slot no longer calls.
    EXPECT_FALSE(onClick());
    Object::FreeDestroyed();
}

TEST(Object, ComponentLookup) {
    Object root("root");
    int destroyed = 0;
    Object* deep = root.AddChild("a")->AddChild("b");
    auto* c = deep->AddComponent<Counter>(&destroyed);
    EXPECT_EQ(root.GetComponentInChildren<Counter>(), c);
    EXPECT_EQ(root.GetComponent<Counter>(), nullptr);
    c->Destroy();
    EXPECT_EQ(root.GetComponentInChildren<Counter>(), nullptr);
    EXPECT_EQ(destroyed, 1);
    Object::FreeDestroyed();
}

TEST(Slot, CopiedBeforeCallSoItMayClearItself) {
    Slot<int> slot;
    int got = 0;
    // Clearing the slot from inside would destroy the running lambda and its captures if the call
    // used the stored function directly instead of a copy.
    slot = [&](int v) {
        got = v;
        slot = nullptr;
    };
    EXPECT_TRUE(slot(7));
    EXPECT_EQ(got, 7);
    EXPECT_FALSE(slot.IsSet());
}

TEST(MethodTable, UnknownNameIsLoggedAndIgnored) {
    LogCapture log;
    MethodTable<int> table("CommandTest");
    int got = 0;
    table.Add("RtLogin", [&](int v) { got = v; });
    EXPECT_TRUE(table.Invoke("RtLogin", 3));
    EXPECT_FALSE(table.Invoke("RtNope", 4));
    EXPECT_EQ(got, 3);
    EXPECT_TRUE(log.Contains("RtNope"));
}

namespace {
// A component that is the base of a role, and one that only fills it.
struct Shape : Component {
    using RoleBase = Shape;
    static constexpr ComponentRole kRole = ComponentRole::Drawable;
    Shape() : Component(kRole) {}
};
// Inherits RoleBase and kRole from Shape, so it fills the same role. A lookup for Square still has
// to check the real type: once the first Square is destroyed, the plain Shape holds the role and
// the Square lookup gives null.
struct Square : Shape {};

// Reads the object's shape from its own OnDestroy, after the ones before it.
struct Peek : Component {
    Component** seen;
    explicit Peek(Component** s) : seen(s) {}
    void OnDestroy() override { *seen = object()->RoleComponent(ComponentRole::Drawable); }
};
}  // namespace

TEST(Object, RoleHandleFollowsTheFirstLiveComponent) {
    Object root("root");
    Object* node = root.AddChild("node");
    EXPECT_EQ(node->GetComponent<Shape>(), nullptr);
    auto* first = node->AddComponent<Square>();
    auto* second = node->AddComponent<Shape>();
    EXPECT_EQ(node->RoleComponent(ComponentRole::Drawable), first);
    EXPECT_EQ(node->GetComponent<Shape>(), first);
    EXPECT_EQ(node->GetComponent<Square>(), first);

    first->Destroy();
    EXPECT_EQ(node->GetComponent<Shape>(), second);
    EXPECT_EQ(node->GetComponent<Square>(), nullptr);
    // A new one comes after the live one.
    auto* third = node->AddComponent<Square>();
    EXPECT_EQ(node->GetComponent<Shape>(), second);
    second->Destroy();
    EXPECT_EQ(node->GetComponent<Shape>(), third);

    // Destroying the object: no handle reads a dead component, even from
    // the OnDestroy of a component after it.
    Component* seen = third;
    // Peek is added last, so its OnDestroy runs after those of the shapes. The variable starts out
    // non-null, so the null seen afterwards can only have been written by Peek.
    node->AddComponent<Peek>(&seen);
    node->Destroy();
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(node->RoleComponent(ComponentRole::Drawable), nullptr);
    Object::FreeDestroyed();
}

// The sibling links the walks follow stay in the order of children().
TEST(Object, SiblingLinksFollowEveryReorder) {
    Object root("root");
    for (const char* n : {"a", "b", "c", "d"}) root.AddChild(n);
    auto linked = [&] {
        std::string out;
        for (const Object* c = root.firstChild(); c; c = c->nextSibling()) out += c->name();
        return out;
    };
    auto listed = [&] {
        std::string out;
        for (const auto& c : root.children()) out += c->name();
        return out;
    };
    EXPECT_EQ(linked(), "abcd");
    root.Find("c")->SetAsFirstSibling();
    EXPECT_EQ(linked(), "cabd");
    root.Find("a")->SetAsLastSibling();
    EXPECT_EQ(linked(), "cbda");
    root.Find("b")->Destroy();
    EXPECT_EQ(linked(), "cda");
    // Detach hands ownership to the caller and must also clear the link to the next sibling.
    // Otherwise a walk starting at d could run on into its old family.
    std::unique_ptr<Object> d = root.Find("d")->Detach();
    EXPECT_EQ(linked(), "ca");
    EXPECT_EQ(d->nextSibling(), nullptr);
    root.AddChild(std::move(d));
    // The order before this call is cad. Taking c out leaves ad, and putting it back at index 1
    // gives acd.
    root.Find("c")->SetSiblingIndex(1);
    EXPECT_EQ(linked(), listed());
    EXPECT_EQ(linked(), "acd");
    Object::FreeDestroyed();
}

// A visitor may change the tree while it walks: children it adds are
// visited, nodes it destroys are not, the rest goes on in order.
TEST(Object, WalkSeesTheVisitorsOwnEdits) {
    Object root("root");
    Object* a = root.AddChild("a");
    a->AddChild("a1");
    root.AddChild("b");
    root.AddChild("c");
    std::string order;
    // Parents come before their children. Visiting a1 appends late to the root, and visiting b
    // destroys c before the walk gets there, so the next sibling has to be looked up after the
    // visitor returns, not before.
    root.Walk(
        [&](Object& o) {
            order += o.name() + " ";
            if (o.name() == "a1") root.AddChild("late");
            if (o.name() == "b") root.Find("c")->Destroy();
            return true;
        },
        false);
    EXPECT_EQ(order, "root a a1 b late ");

    // Returning false skips the node's subtree; hidden subtrees are skipped
    // when only shown nodes are walked.
    root.Find("b")->SetActive(false);
    root.Find("b")->AddChild("b1");
    order.clear();
    // Node a is still recorded, because its name is added before false is returned; only a1 is
    // skipped. Node b is hidden, so neither it nor b1 is visited.
    root.Walk(
        [&](Object& o) {
            order += o.name() + " ";
            return o.name() != "a";
        },
        true);
    EXPECT_EQ(order, "root a late ");
    Object::FreeDestroyed();
}

TEST(BlockPool, BlocksAreDistinctAlignedAndReused) {
    // Block sizes are rounded up for alignment: where max_align_t needs 16 bytes, 40 becomes at
    // least 48. With four blocks to a slab, ten allocations take 4 + 4 + 2, so three slabs.
    BlockPool pool(40, 4);
    EXPECT_EQ(pool.blockSize() % alignof(std::max_align_t), 0u);
    std::vector<void*> blocks;
    for (int i = 0; i < 10; ++i) blocks.push_back(pool.Allocate());  // over two slabs
    for (void* b : blocks) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % alignof(std::max_align_t), 0u);
        // Writes the full rounded size, not just the 40 bytes asked for. Pool bookkeeping kept
        // inside a block in use would be overwritten here and upset the later Free and Allocate
        // calls.
        std::memset(b, 0xab, pool.blockSize());
    }
    std::sort(blocks.begin(), blocks.end());
    EXPECT_EQ(std::adjacent_find(blocks.begin(), blocks.end()), blocks.end());
    for (void* b : blocks) pool.Free(b);
    for (int i = 0; i < 10; ++i) pool.Free(pool.Allocate());
}
