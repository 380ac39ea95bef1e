#include <gtest/gtest.h>

#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Slot.h"

using namespace plat;

namespace {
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
    EXPECT_EQ(Object::PendingDestroyed(), 1u);
    Object::FreeDestroyed();
    EXPECT_EQ(Object::PendingDestroyed(), 0u);
    EXPECT_FALSE(objRef);
}

TEST(Object, DestroyFromOwnCallbackIsSafe) {
    Object root("root");
    Object* button = root.AddChild("button");
    Slot<> onClick;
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
