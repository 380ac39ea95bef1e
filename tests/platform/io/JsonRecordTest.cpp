/*
 * Checks how JSON text is read into plain structs through field tables, and what error text comes
 * back when a value has the wrong type. The demo structs bind members to keys by a macro or a
 * hand-written table. The tests then feed literal JSON to ReadJson for a single object, to
 * ReadJsonTable for the list under "Data", and to ReadJsonTableRows for the same list read row by
 * row. The table read gives up the whole list on a bad value, while the row read passes the bad
 * row to a callback and carries on.
 */
#include "platform/io/JsonRecord.h"

#include <gtest/gtest.h>

#include <functional>

namespace demo {

struct Face {
    std::string name;
    int32_t x = 0;
};
// The keys are the member names as spelled, so renaming a member here also changes the JSON key it
// is read from.
PLAT_JSON_RECORD(Face, name, x)

struct Prepay {
    bool success = false;
    std::string prepayid;
};
PLAT_JSON_RECORD(Prepay, success, prepayid)

struct Row {
    // These initialisers are what a row holds when its key is missing, and the tests compare
    // against them; changing one changes an expected result.
    int32_t id = 0;
    float size = 0;
    double startTime = 0;
    bool open = false;
    std::string name;
    // Needs 64 bits: the test value 5000000000 is above the int32 maximum of 2147483647.
    int64_t realsize = 0;
    std::vector<Face> face;                       // absent: empty
    std::optional<std::vector<Face>> textselect;  // absent: no list
    std::optional<Prepay> prepay;
    std::vector<int32_t> items;
};
PLAT_JSON_RECORD(Row, id, size, startTime, open, name, realsize, face, textselect, prepay, items)

// Keys that cannot be member names get a hand-written table.
struct Odd {
    int32_t defaultValue = 0;
};
// The parameter is unnamed and serves just to pick this overload by type. Sitting in namespace
// demo lets a call with a demo::Odd pointer find it by argument-dependent lookup.
inline auto JsonFieldsOf(const Odd*) { return plat::JsonFields(plat::Field("default", &Odd::defaultValue)); }

}  // namespace demo

using Rows = std::optional<std::vector<demo::Row>>;

TEST(JsonRecord, EnvelopeCases) {
    struct Case {
        const char* label;
        const char* text;
        const char* error;  // fragment of the expected error, or null for success
        // Called in the success branch alone, so error cases may leave it null. A success case
        // must supply one, because calling an empty std::function throws.
        std::function<void(const Rows&)> check;
    };
    const Case cases[] = {
        {"all kinds",
         R"({"Data":[{"id":7,"size":1.5,"startTime":2.25,"open":true,"name":"\u91d1\u5e01","realsize":5000000000,
             "face":[{"name":"a","x":1},{"name":"b","x":-2}],"textselect":[],"prepay":{"success":true,"prepayid":"p"},
             "items":[3,4]}]})",
         nullptr,
         [](const Rows& r) {
             // An ASSERT here returns from the lambda, not from the test, so the loop still goes
             // on to the next case. That return is also why the lambda has to give back void.
             ASSERT_TRUE(r);
             ASSERT_EQ(r->size(), 1u);
             const auto& row = (*r)[0];
             EXPECT_EQ(row.id, 7);
             EXPECT_FLOAT_EQ(row.size, 1.5f);
             EXPECT_DOUBLE_EQ(row.startTime, 2.25);
             EXPECT_TRUE(row.open);
             EXPECT_EQ(row.name, "\xe9\x87\x91\xe5\xb8\x81");
             EXPECT_EQ(row.realsize, 5000000000LL);
             ASSERT_EQ(row.face.size(), 2u);
             EXPECT_EQ(row.face[1].name, "b");
             EXPECT_EQ(row.face[1].x, -2);
             // An empty array gives a list with no elements, which differs from a missing key,
             // where the optional itself stays empty.
             ASSERT_TRUE(row.textselect);
             EXPECT_TRUE(row.textselect->empty());
             ASSERT_TRUE(row.prepay);
             EXPECT_TRUE(row.prepay->success);
             EXPECT_EQ(row.items, (std::vector<int32_t>{3, 4}));
         }},
        {"absent keys keep defaults", R"({"Data":[{}]})", nullptr,
         [](const Rows& r) {
             ASSERT_TRUE(r);
             const auto& row = (*r)[0];
             EXPECT_EQ(row.id, 0);
             EXPECT_EQ(row.size, 0.0f);
             EXPECT_FALSE(row.open);
             EXPECT_EQ(row.name, "");
             EXPECT_TRUE(row.face.empty());
             EXPECT_FALSE(row.textselect);
             EXPECT_FALSE(row.prepay);
         }},
        {"null is absent", R"({"Data":[{"name":null,"textselect":null,"id":null}]})", nullptr,
         [](const Rows& r) {
             // For a plain member null leaves the default value; for an optional one it leaves no
             // value.
             EXPECT_EQ((*r)[0].name, "");
             EXPECT_FALSE((*r)[0].textselect);
         }},
        {"unknown keys and nesting ignored",
         R"({"Version":3,"Data":[{"ID":1,"id":2,"extra":{"deep":[1,{"x":[]}]},"Name":"no"}],"More":null})", nullptr,
         [](const Rows& r) {
             EXPECT_EQ((*r)[0].id, 2);  // keys are exact, case included
             EXPECT_EQ((*r)[0].name, "");
         }},
        {"keys in any order", R"({"Data":[{"name":"n","id":1},{"id":2,"name":"m"}]})", nullptr,
         [](const Rows& r) {
             EXPECT_EQ((*r)[0].name, "n");
             EXPECT_EQ((*r)[1].id, 2);
             EXPECT_EQ((*r)[1].name, "m");
         }},
        {"integer accepted for float", R"({"Data":[{"size":3}]})", nullptr,
         [](const Rows& r) { EXPECT_EQ((*r)[0].size, 3.0f); }},
        {"no Data gives no list", R"({"Other":[]})", nullptr, [](const Rows& r) { EXPECT_FALSE(r); }},
        {"empty Data", R"({"Data":[]})", nullptr,
         [](const Rows& r) {
             // An empty array still counts as a list. In the case above, without a "Data" key,
             // rows itself holds nothing, yet the read succeeds.
             ASSERT_TRUE(r);
             EXPECT_TRUE(r->empty());
         }},
        {"string for int", R"({"Data":[{"id":1},{"id":"2"}]})", "Data[1].id: expected int32, found string", nullptr},
        {"fraction for int", R"({"Data":[{"id":1.5}]})", "Data[0].id: expected int32", nullptr},
        {"int32 overflow", R"({"Data":[{"id":2147483648}]})", "Data[0].id: integer out of int32 range", nullptr},
        {"number for bool", R"({"Data":[{"open":1}]})", "Data[0].open: expected bool, found integer", nullptr},
        {"nested wrong type", R"({"Data":[{"face":[{"name":"a"},{"name":5}]}]})",
         "Data[0].face[1].name: expected string, found integer", nullptr},
        {"object for list", R"({"Data":{"id":1}})", "Data: expected array, found object", nullptr},
        {"row not an object", R"({"Data":[1]})", "Data[0]: expected object, found integer", nullptr},
        {"top level array", R"([{"id":1}])", "expected object, found array", nullptr},
        {"malformed: missing brace", R"({"Data":[{"id":1}])", "malformed JSON", nullptr},
        {"malformed: bad literal in an ignored key", R"({"Data":[{"junk":tru,"id":1}]})", "malformed JSON", nullptr},
        {"malformed: empty text", "", "malformed JSON", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Declared inside the loop so that no rows or error text from one case can satisfy the
        // checks of the next.
        Rows rows;
        std::string error;
        bool ok = plat::ReadJsonTable(c.text, rows, &error);
        if (c.error) {
            EXPECT_FALSE(ok);
            // Searches for a fragment, so the message may carry more text around it. Indexes in
            // the path count from 0: Data[0].face[1].name is the second face of the first row.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_FALSE(rows);  // a failed table gives nothing half-read
        } else {
            // Unlike the ASSERTs in the lambdas, this one ends the whole test, since checking the
            // rows of a failed read would be pointless.
            ASSERT_TRUE(ok) << error;
            c.check(rows);
        }
    }
}

TEST(JsonRecord, SingleRecordsAndHandWrittenTables) {
    demo::Prepay prepay;
    // The object is read directly, with no "Data" around it, and the key "appid", which has no
    // field, is skipped.
    ASSERT_TRUE(plat::ReadJson(R"({"prepayid":"wx1","success":true,"appid":"x"})", prepay));
    EXPECT_EQ(prepay.prepayid, "wx1");
    EXPECT_TRUE(prepay.success);

    demo::Odd odd;
    ASSERT_TRUE(plat::ReadJson(R"({"default":9})", odd));
    EXPECT_EQ(odd.defaultValue, 9);
}

TEST(JsonRecord, FailedTableLeavesEarlierTablesUsable) {
    Rows first, second;
    ASSERT_TRUE(plat::ReadJsonTable(R"({"Data":[{"id":1,"name":"kept"}]})", first));
    std::string error;
    EXPECT_FALSE(plat::ReadJsonTable(R"({"Data":[{"id":"bad"}]})", second, &error));
    // Looked at after the failed read, so a text that merely pointed into storage reused by the
    // reader would show up here as changed.
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)[0].name, "kept");
    // The reader is reusable after an error.
    ASSERT_TRUE(plat::ReadJsonTable(R"({"Data":[{"id":3}]})", second)) << error;
    // The same variable that took the failed read is filled by the next good one.
    EXPECT_EQ((*second)[0].id, 3);
}

TEST(JsonRecord, RowsReadOneByOneWhateverTheKeyOrder) {
    // Keys in order, with gaps, out of order, repeated (the last one counts)
    // and unknown between known ones; bad rows are reported each with its own
    // place and left out.
    const char* text = R"({"Data":[
        {"id":1,"name":"a","face":[{"name":"f","x":2}],"items":[1]},
        {"items":[2],"id":2,"zz":{"id":"no"},"name":"b","id":3},
        {"id":4,"face":[{"x":1},{"name":7}]},
        {"name":"c","id":"five"},
        {"id":6,"open":true,"":1,"size":1.5,"name":"d","name":"e"}]})";
    Rows rows;
    std::vector<std::string> bad;
    // Returns true although two of the five rows are bad: a bad row goes to the callback and does
    // not fail the table.
    ASSERT_TRUE(plat::ReadJsonTableRows(std::string_view(text), rows, [&](size_t index, const std::string& why) {
        // The index is the position in the JSON array, bad rows included. Rows 2 and 3 are
        // dropped, so the object at index 4 ends up as rows[2].
        bad.push_back(std::to_string(index) + " " + why);
    }));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    const auto& r = *rows;
    EXPECT_EQ(r[0].id, 1);
    EXPECT_EQ(r[0].name, "a");
    ASSERT_EQ(r[0].face.size(), 1u);
    EXPECT_EQ(r[0].face[0].x, 2);
    // This object has "id" twice, 2 and then 3, and the later one wins. The "id" inside the
    // unknown "zz" is a string and must be skipped with it, not taken for the row's own.
    EXPECT_EQ(r[1].id, 3);
    EXPECT_EQ(r[1].name, "b");
    EXPECT_EQ(r[1].items, (std::vector<int32_t>{2}));
    EXPECT_EQ(r[2].id, 6);
    EXPECT_TRUE(r[2].open);
    EXPECT_FLOAT_EQ(r[2].size, 1.5f);
    EXPECT_EQ(r[2].name, "e");
    // The path starts at the row's own field, without the Data[2] prefix that ReadJsonTable puts
    // in front, because the index comes separately.
    EXPECT_EQ(bad, (std::vector<std::string>{"2 face[1].name: expected string, found integer",
                                             "3 id: expected int32, found string"}));

    // A hand-written field table reads the same way.
    demo::Odd odd;
    ASSERT_TRUE(plat::ReadJson(R"({"x":1,"default":2,"default":3})", odd));
    // "x" is skipped, and of the two "default" values the last, 3, is kept.
    EXPECT_EQ(odd.defaultValue, 3);
}
