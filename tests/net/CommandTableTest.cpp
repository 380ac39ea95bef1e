/*
 * Tests how a command table finds a method by name and calls it with a reply's arguments. Table
 * fills itself with methods that record an id in calls, so each test can read which methods ran
 * and in what order. LogCapture shows the names and arguments that were refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/CommandBase.h"
#include "platform/core/Log.h"

namespace {

// The three replies give the typed method an exact match, a derived type and an unrelated one.
struct BaseReply : DedudPexoDLL::IReadMessage {
    int value = 0;
    std::string_view ClassName() const override { return "BaseReply"; }
};
struct DerivedReply : BaseReply {
    std::string_view ClassName() const override { return "DerivedReply"; }
};
struct OtherReply : DedudPexoDLL::IReadMessage {
    std::string_view ClassName() const override { return "OtherReply"; }
};

// Names that share their length and last eight bytes land on the same
// slot, so only the full compare tells them apart.
const std::vector<std::string> kAlike = {
    "ARtSelectStroy", "BRtSelectStroy", "CRtSelectStroy", "", "R", "Rt", "RtAVeryLongReplyMethodNameThatRunsPastForty"};

class Table : public CommandBase {
public:
    Table() : CommandBase("Table") {
        // The id ranges do not overlap: 0 to 39 for the numbered names, 100 upwards for kAlike and
        // 1000 plus the value for RtTyped. One number in calls therefore tells which method ran.
        for (int i = 0; i < 40; ++i) Add("RtMethod" + std::to_string(i), i);
        for (size_t i = 0; i < kAlike.size(); ++i) Add(kAlike[i], 100 + static_cast<int>(i));
        AddMethod("RtTyped", &Table::RtTyped);
    }
    void Add(const std::string& name, int id) {
        // The stored method captures this, so a Table must stay where it was built: in a copy, the
        // methods would still record into the first one.
        AddMethod(name, [this, id] { calls.push_back(id); });
    }
    void RtTyped(const BaseReply& r) { calls.push_back(1000 + r.value); }
    std::vector<int> calls;
};

TEST(CommandTable, EveryNameReachesItsOwnMethodAndUnknownOnesAreLogged) {
    plat::LogCapture log;
    Table t;
    for (int i = 0; i < 40; ++i) {
        t.calls.clear();
        t.Analytical("RtMethod" + std::to_string(i), {});
        EXPECT_EQ(t.calls, std::vector<int>{i}) << i;
    }
    for (size_t i = 0; i < kAlike.size(); ++i) {
        t.calls.clear();
        EXPECT_TRUE(t.HasMethod(kAlike[i]));
        t.Analytical(kAlike[i], {});
        EXPECT_EQ(t.calls, std::vector<int>{100 + static_cast<int>(i)}) << kAlike[i];
    }

    t.calls.clear();
    // These are near misses: a fourth name with the length and ending of the alike ones, one
    // number past the last, a bare prefix and a short name.
    for (const char* unknown : {"DRtSelectStroy", "RtMethod40", "RtMethod", "Rx"}) {
        EXPECT_FALSE(t.HasMethod(unknown));
        t.Analytical(unknown, {});
        EXPECT_TRUE(log.Contains(std::string("Table: no method ") + unknown)) << unknown;
    }
    EXPECT_TRUE(t.calls.empty());

    // A table without any methods must also answer and log instead of looking into empty storage.
    CommandBase empty("Empty");
    EXPECT_FALSE(empty.HasMethod("RtLogin"));
    empty.Analytical("RtLogin", {});
    EXPECT_TRUE(log.Contains("Empty: no method RtLogin"));
}

TEST(CommandTable, ALaterMethodOfTheSameNameReplacesTheEarlierOne) {
    Table t;
    t.Add("RtMethod7", 700);
    t.Add("BRtSelectStroy", 701);
    t.Analytical("RtMethod7", {});
    t.Analytical("BRtSelectStroy", {});
    t.Analytical("ARtSelectStroy", {});
    // The two replaced names give their new ids, while ARtSelectStroy, which resembles one of
    // them, keeps its 100.
    EXPECT_EQ(t.calls, (std::vector<int>{700, 701, 100}));
}

TEST(CommandTable, ATypedMethodTakesItsTypeOrADerivedOneAndRefusesTheRest) {
    plat::LogCapture log;
    Table t;
    auto base = DedudPexoDLL::MakeReply<BaseReply>();
    base->value = 1;
    auto derived = DedudPexoDLL::MakeReply<DerivedReply>();
    derived->value = 2;
    t.Analytical("RtTyped", {std::move(base)});
    t.Analytical("RtTyped", {std::move(derived)});
    EXPECT_EQ(t.calls, (std::vector<int>{1001, 1002}));

    t.calls.clear();
    // A reply of the wrong type and a missing reply are both refused before the method runs, with
    // one log line each.
    t.Analytical("RtTyped", {DedudPexoDLL::MakeReply<OtherReply>()});
    t.Analytical("RtTyped", {});
    EXPECT_TRUE(t.calls.empty());
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("RtTyped: unexpected argument"));
}

// Static names, more than the methods found by name's address are kept for,
// so some of them share a place there.
constexpr const char* kStatic[] = {"RtS0",  "RtS1",  "RtS2",  "RtS3",  "RtS4",  "RtS5",  "RtS6",  "RtS7",
                                   "RtS8",  "RtS9",  "RtS10", "RtS11", "RtS12", "RtS13", "RtS14", "RtS15",
                                   "RtS16", "RtS17", "RtS18", "RtS19", "RtS20", "RtS21", "RtS22", "RtS23"};

TEST(CommandTable, StaticNamesKeepReachingTheirMethodsAsTheTableChanges) {
    plat::LogCapture log;
    Table t;
    std::vector<int> expected;
    for (int i = 0; i < 24; ++i) t.Add(kStatic[i], 200 + i);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 24; ++i) {
            // The third argument marks the name as static, so the method may be remembered by the
            // name's address. The second round asks for the same addresses again, when some have
            // lost their place to others.
            t.Analytical(kStatic[i], {}, true);
            expected.push_back(200 + i);
        }
    }
    EXPECT_EQ(t.calls, expected);

    // Unknown when first asked for, then added; a replaced method; then the
    // table grows, so every method moves.
    static constexpr const char* kLate = "RtLate";
    // This failed lookup must not be remembered, or the method added next under the same address
    // would stay unreachable.
    t.Analytical(kLate, {}, true);
    EXPECT_TRUE(log.Contains("Table: no method RtLate"));
    t.Add(kLate, 301);
    t.Add(kStatic[3], 300);
    t.calls.clear();
    t.Analytical(kLate, {}, true);
    t.Analytical(kStatic[3], {}, true);
    // Forty more methods make the table grow. A remembered place from before would then point to
    // the wrong method, so a replaced, an untouched and a late name are each asked for again.
    for (int i = 0; i < 40; ++i) t.Add("RtMore" + std::to_string(i), 400 + i);
    t.Analytical(kStatic[3], {}, true);
    t.Analytical(kStatic[5], {}, true);
    t.Analytical(kLate, {}, true);
    EXPECT_EQ(t.calls, (std::vector<int>{301, 300, 300, 205, 301}));
}

}  // namespace
