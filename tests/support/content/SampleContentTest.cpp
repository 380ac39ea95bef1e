/*
 * Tests the sample content set from the description to what the games' own readers make of it. One
 * fixture builds the set into a temporary folder a single time and loads its manifest; its tests
 * find items there by name and type, feed the tables and stories to a ConfigOrvi or ConfigSuvex
 * store, and check that rows, stories, files and manifest agree. The raw JSON text of each table
 * is kept beside the store, so that what the reader dropped or ignored can be seen. Two further
 * tests stand apart from the fixture: one compares the committed set with a fresh build byte for
 * byte, the other feeds the builder wrong descriptions and expects the place of the mistake in the
 * error.
 */
#include <gtest/gtest.h>
#include <simdjson.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "orvi/config/ConfigOrvi.h"
#include "platform/content/Bundle.h"
#include "platform/content/ImageDecoder.h"
#include "platform/io/Files.h"
#include "platform/template/Template.h"
#include "suvex/config/ConfigSuvex.h"
#include "tests/support/app/TempDir.h"
#include "tests/support/content/SampleContent.h"
#include "tests/support/server/ContentManifest.h"

namespace {

namespace fs = std::filesystem;
using D = ConfigDefOrvi;
using testbench::ContentItem;
using testbench::ContentManifest;

// Has to stay above kDescription, which is built from it: variables of one file are initialised in
// the order of their definitions.
const std::string kSample = KELVARO_SAMPLE_DIR;
const std::string kDescription = kSample + "/content.json";
// Game ids: a store's gameID source returns one of them, and the gid of the Suvex tables in the
// manifest must equal kSuvex.
constexpr int kSuvex = 1;
constexpr int kOrvi = 2;

// A file that cannot be opened reads as an empty string, with no error; the item test therefore
// checks existence and length itself before it looks at the bytes.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Nothing is put between the two parts, so the slash has to come from one of them.
std::string PathOf(const std::string& dir, const ContentItem& item) { return dir + ContentManifest::ServerPath(item); }

// The keys a row type reads.
template <class Row>
std::set<std::string> KeysOf() {
    // The null pointer serves only by its type, which picks the JsonFieldsOf overload of the row.
    // That call yields a tuple of field descriptions, and the fold inserts the key of each one.
    std::set<std::string> keys;
    std::apply([&](const auto&... field) { (keys.insert(std::string(field.key)), ...); },
               JsonFieldsOf(static_cast<const Row*>(nullptr)));
    return keys;
}

// Keys of `rows` (a JSON list of objects) that the row type does not read:
// a misspelt key silently leaves its field at zero.
std::vector<std::string> UnknownKeys(simdjson::dom::array rows, const std::set<std::string>& known) {
    // Rows are counted from zero. With the known keys {id, name}, a second row {"id": 1, "nmae":
    // "x"} gives the single entry: row 1 "nmae". An empty result means that every key is read.
    std::vector<std::string> unknown;
    size_t i = 0;
    for (simdjson::dom::object row : rows) {
        for (auto field : row)
            if (!known.count(std::string(field.key)))
                unknown.push_back("row " + std::to_string(i) + " \"" + std::string(field.key) + "\"");
        ++i;
    }
    return unknown;
}

// One table of a game's store: how many rows the store kept and the keys its
// row reads.
template <class Store>
struct TableCase {
    // Empty when the store holds no data for the table at all. An empty optional equals no number,
    // so such a table fails the comparison with the row count instead of passing as zero rows.
    std::function<std::optional<size_t>(const Store&)> kept;
    std::set<std::string> keys;
};

// Works out the row type from the member alone: Data is an optional list, so its first value_type
// is the list and the second is the row. The member pointer is captured by value, which lets the
// returned function outlive this call.
template <class Store, class List>
TableCase<Store> Case(List Store::*member) {
    using Row = typename decltype(List::Data)::value_type::value_type;
    return {[member](const Store& c) -> std::optional<size_t> {
                const auto& data = (c.*member).Data;
                return data ? std::optional<size_t>(data->size()) : std::nullopt;
            },
            KeysOf<Row>()};
}

// Keyed by the names that ConfigOrvi::TableNames() gives. A table added there needs an entry here,
// or tables.at in ExpectEveryRowKept throws; the size check in the Orvi test shows a mismatch
// first.
const std::map<std::string, TableCase<ConfigOrvi>>& OrviTables() {
    static const std::map<std::string, TableCase<ConfigOrvi>> tables = {
        {"orvi_basic", Case(&ConfigOrvi::basicInfo)},
        {"orvi_tip", Case(&ConfigOrvi::tipInfo)},
        {"orvi_gift", Case(&ConfigOrvi::gift)},
        {"orvi_affair", Case(&ConfigOrvi::eventInfo)},
        {"orvi_lianai", Case(&ConfigOrvi::stroyLineInfo)},
        {"orvi_video", Case(&ConfigOrvi::videoInfo)},
        {"orvi_storyres", Case(&ConfigOrvi::storyResInfo)},
        {"orvi_item", Case(&ConfigOrvi::equip)},
        {"orvi_shangcheng", Case(&ConfigOrvi::shopInfo)},
        {"orvi_signin", Case(&ConfigOrvi::signInfo)},
        {"orvi_character", Case(&ConfigOrvi::characterInfo)},
        {"orvi_equipment", Case(&ConfigOrvi::girlEquip)},
        {"orvi_cloth", Case(&ConfigOrvi::wardrobe)},
        {"orvi_ccloth", Case(&ConfigOrvi::characterWardrobe)},
        {"orvi_label", Case(&ConfigOrvi::label)},
        {"orvi_compose", Case(&ConfigOrvi::compose)},
        {"orvi_level", Case(&ConfigOrvi::level)},
        {"orvi_mainlevel", Case(&ConfigOrvi::mainLevel)},
        {"orvi_equiplevel", Case(&ConfigOrvi::equipLevel)},
        {"orvi_instance", Case(&ConfigOrvi::chapter)},
        {"orvi_instanceall", Case(&ConfigOrvi::chapterMain)},
        {"orvi_guide", Case(&ConfigOrvi::guide)},
        {"orvi_invitation", Case(&ConfigOrvi::invitation)},
        {"orvi_vip", Case(&ConfigOrvi::moonCard)},
        {"orvi_daily", Case(&ConfigOrvi::daily)},
    };
    return tables;
}

// The same map for the other store, keyed by ConfigSuvex::TableNames(). A name without an entry
// here ends the test with the exception of tables.at.
const std::map<std::string, TableCase<ConfigSuvex>>& SuvexTables() {
    static const std::map<std::string, TableCase<ConfigSuvex>> tables = {
        {"basicInfo", Case(&ConfigSuvex::basicInfo)},           {"affairInfo", Case(&ConfigSuvex::affairInfo)},
        {"mainStoryInfo", Case(&ConfigSuvex::mainStory)},       {"itemInfo", Case(&ConfigSuvex::equip)},
        {"videoInfo", Case(&ConfigSuvex::videoInfo)},           {"signinInfo", Case(&ConfigSuvex::signinInfo)},
        {"weekTaskInfo", Case(&ConfigSuvex::weekTaskInfo)},     {"shangchengInfo", Case(&ConfigSuvex::shopInfo)},
        {"storyResInfo", Case(&ConfigSuvex::storyResInfo)},     {"clothesInfo", Case(&ConfigSuvex::wardrobeInfo)},
        {"guideInfo", Case(&ConfigSuvex::guideInfo)},           {"richangInfo", Case(&ConfigSuvex::dailyInfo)},
        {"richanglineInfo", Case(&ConfigSuvex::stroyLineInfo)},
    };
    return tables;
}

// Opens the zip with its consistency check and reads every entry to its end,
// where libzip compares the CRC; the first failure, or "".
std::string ZipFault(const std::string& path) {
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!za) return "does not open (" + std::to_string(err) + ")";
    std::string fault;
    const zip_int64_t n = zip_get_num_entries(za, 0);
    // Stops at the first fault, so the text returned names one entry and later ones stay unread.
    for (zip_int64_t i = 0; i < n && fault.empty(); ++i) {
        zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        if (!f) {
            fault = "entry " + std::to_string(i) + " does not open";
            break;
        }
        char buf[4096];
        zip_int64_t got = 0;
        // The bytes are thrown away; reading to the end is what matters. The loop ends with got at
        // 0 after the last byte or below 0 on a failure, and the check after it tells the two
        // apart.
        while ((got = zip_fread(f, buf, sizeof buf)) > 0) {
        }
        // The error text belongs to f, so it is copied into fault before zip_fclose releases f.
        if (got < 0)
            fault = std::string(zip_get_name(za, static_cast<zip_uint64_t>(i), 0)) + ": " +
                    zip_error_strerror(zip_file_get_error(f));
        zip_fclose(f);
    }
    // Discard closes the archive without trying to write anything back, which suits one opened
    // read-only.
    zip_discard(za);
    return fault;
}

// Every table of the store kept every row of its text and reads every key.
template <class Store>
void ExpectEveryRowKept(const Store& store, std::map<std::string, std::string>& texts,
                        const std::map<std::string, TableCase<Store>>& tables) {
    // The texts are those LoadStore filled in, so the store and the raw JSON come from the same
    // bytes. An ASSERT here leaves the function, so a table that does not parse also ends the
    // check of the tables after it.
    for (const std::string& table : Store::TableNames()) {
        SCOPED_TRACE(table);
        const TableCase<Store>& c = tables.at(table);
        // The parser owns the parsed document and rows only points into it, so it must live as
        // long as rows is used.
        simdjson::dom::parser parser;
        simdjson::dom::array rows;
        ASSERT_EQ(parser.parse(texts[table])["Data"].get(rows), simdjson::SUCCESS);
        EXPECT_GT(rows.size(), 0u);
        // Compares the store's count with the raw list: a text of 10 rows of which the store kept
        // 9 fails here, although LoadTable may have reported success.
        EXPECT_EQ(c.kept(store), rows.size()) << "rows dropped by the reader";
        EXPECT_EQ(UnknownKeys(rows, c.keys), std::vector<std::string>{}) << "keys the row does not read";
    }
}

// The content built from the description into a temporary folder, the
// videos made afresh with ffmpeg; once for all the tests here.
class SampleContentTest : public ::testing::Test {
protected:
    // A failure is only recorded here, in built_ and error_; SetUp turns it into a failure of each
    // test with the reason attached.
    static void SetUpTestSuite() {
        dir_ = new testsupport::TempDir();
        built_ = testbench::BuildSampleContent(kDescription, dir_->path(), {}, &error_);
        if (built_) manifest_ = ContentManifest::Load(dir_->path(), &error_);
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
        manifest_.reset();
    }
    // A fatal failure in SetUp keeps the test body from running, which is why the helpers and
    // tests may dereference manifest_ without a check.
    void SetUp() override {
        ASSERT_TRUE(built_) << error_;
        ASSERT_TRUE(manifest_) << error_;
    }
    static const std::string& Out() { return dir_->path(); }

    // Name and type must both match, so a table and a bundle may share a name. The types asked for
    // here are 1 for a table, 2 for a resource bundle, 5 for a video and 7 for a story bundle. The
    // pointer leads into manifest_ and is good until TearDownTestSuite resets it; null means not
    // listed.
    const ContentItem* Listed(const std::string& name, int type) const {
        for (const ContentItem& item : manifest_->resources)
            if (item.name == name && item.type == type) return &item;
        return nullptr;
    }
    // A bundle that does not load is a non-fatal failure and comes back null, so a caller that
    // goes on to use it has to check.
    plat::BundlePtr Load(const ContentItem& item) const {
        std::string error;
        plat::BundlePtr bundle = plat::Bundle::LoadFromFile(PathOf(Out(), item), &error);
        EXPECT_TRUE(bundle) << item.name << ": " << error;
        return bundle;
    }
    // A game's store over the built tables and story bundle, that game selected.
    template <class Store>
    void LoadStore(Store& store, std::map<std::string, std::string>& texts, int game,
                   const std::string& storyBundle) const {
        // Set before the first table is loaded. The lambda holds its own copy of game because the
        // store keeps it after this function has returned.
        store.sources.gameID = [game] { return game; };
        for (const std::string& table : Store::TableNames()) {
            const ContentItem* item = Listed(table, 1);
            ASSERT_TRUE(item) << table << " is not in the manifest";
            plat::BundlePtr bundle = Load(*item);
            ASSERT_TRUE(bundle && bundle->GetText(table)) << table << ": no text named like the table";
            // The copy goes into the caller's map, where ExpectEveryRowKept parses it again. A
            // std::map does not move its values when it grows, so the address given to LoadTable
            // stays good while further tables are added.
            texts[table] = *bundle->GetText(table);
            EXPECT_TRUE(store.LoadTable(table, &texts[table])) << table;
        }
        const ContentItem* stories = Listed(storyBundle, 7);
        ASSERT_TRUE(stories) << "no story bundle " << storyBundle << " in the manifest";
        // The bundle pointer made by Load is a temporary that lasts until the end of this
        // statement, so the raw pointer is sure to be good only during the call.
        store.LoadStories(Load(*stories).get());
    }
    void LoadOrviStore(ConfigOrvi& store, std::map<std::string, std::string>& texts) const {
        LoadStore(store, texts, kOrvi, "orvi_storyconfig");
    }
    // The Suvex tables go to game 1 only.
    void LoadSuvexStore(ConfigSuvex& store, std::map<std::string, std::string>& texts) const {
        LoadStore(store, texts, kSuvex, "storyconfig");
        // Listed looks at name and type only, so the game an item belongs to needs this check of
        // its own.
        for (const std::string& table : ConfigSuvex::TableNames()) {
            const ContentItem* item = Listed(table, 1);
            EXPECT_TRUE(item && item->gid == kSuvex) << table;
        }
    }

    // Shared by all tests of the fixture, since the build runs once. Tests must treat the folder
    // and the manifest as read-only, or the outcome would depend on their order.
    static inline testsupport::TempDir* dir_ = nullptr;
    static inline bool built_ = false;
    static inline std::string error_;
    static inline std::optional<ContentManifest> manifest_;
};

TEST_F(SampleContentTest, EveryOrviTableReadsWithTheClientsReaderAndKeepsEveryRow) {
    // With equal sizes, and tables.at finding each name, the map and the store's list cover the
    // same tables.
    ASSERT_EQ(OrviTables().size(), ConfigOrvi::TableNames().size());
    ConfigOrvi store;
    std::map<std::string, std::string> texts;
    // A fatal failure inside a helper leaves only the helper. Without this wrapper the test would
    // go on with a half-loaded store.
    ASSERT_NO_FATAL_FAILURE(LoadOrviStore(store, texts));
    ExpectEveryRowKept(store, texts, OrviTables());
    // What the game asks of them at once.
    ASSERT_TRUE(store.GetBase());
    ASSERT_TRUE(store.GetVideo(store.GetBase()->bgvideo)) << "the home screen's fallback video has a row";
    EXPECT_TRUE(store.GetShopItem(store.GetBase()->powerShopID)) << "the power shop goods exist";
    EXPECT_TRUE(store.GetCharacter(store.GetBase()->heroineID)) << "the heroine's card exists";
    for (int id : {store.GetBase()->flowerItemID, store.GetBase()->expItemID, store.GetBase()->pieceID})
        EXPECT_TRUE(store.GetEquip(id)) << "item " << id;
    // A chapter without a node list counts as one with an empty list and passes; only nodes that
    // are named must exist.
    const auto chapters = store.GetChapterMainList();
    ASSERT_TRUE(chapters);
    for (const D::OrviChapterMain* chapter : *chapters)
        for (int node : chapter->nodeList.value_or(std::vector<int>{}))
            EXPECT_TRUE(store.GetChapter(node)) << "chapter " << chapter->chapter << " node " << node;
}

TEST_F(SampleContentTest, EveryVideoAndStoryResourceRowNamesAnItemOfTheSet) {
    ConfigOrvi store;
    std::map<std::string, std::string> texts;
    ASSERT_NO_FATAL_FAILURE(LoadOrviStore(store, texts));
    const auto videos = store.GetAllVideoList();
    const auto resources = store.GetResAllList();
    ASSERT_TRUE(videos && resources);
    for (const D::OrviVideo* row : *videos) {
        SCOPED_TRACE(row->name);
        const ContentItem* item = Listed(row->name, 5);
        ASSERT_TRUE(item) << "no such video in the manifest";
        // A stored file shorter than realsize counts as missing.
        EXPECT_EQ(row->realsize, plat::Files::Length(PathOf(Out(), *item)));
        EXPECT_EQ(row->local, 0) << "no packed copy ships with the app";
    }
    // A row of type 7 names a story inside the story bundle, so the store is asked for it; a row
    // of another type names a bundle of its own and is looked up in the manifest.
    for (const D::OrviStoryRes* row : *resources) {
        SCOPED_TRACE(row->name);
        if (row->type == 7) {
            EXPECT_TRUE(store.GetStroyInfo(row->name)) << "a story row without its story";
        } else {
            EXPECT_TRUE(Listed(row->name, 2)) << "a resource row without its bundle";
        }
        EXPECT_GT(row->size, 0.0f);
    }
}

// The Suvex set: every table whole, the rows the root and the screens look up
// at once, the three kinds of story (a dialogue with a choice, a phone call
// and a WeChat chat, each leading to its end), and every video and resource
// row naming an item of the set.
TEST_F(SampleContentTest, EverySuvexTableReadsWithTheClientsReaderAndNamesItemsOfTheSet) {
    ConfigSuvex store;
    std::map<std::string, std::string> texts;
    ASSERT_NO_FATAL_FAILURE(LoadSuvexStore(store, texts));
    ExpectEveryRowKept(store, texts, SuvexTables());

    const ConfigDefSuvex::SuvexBase* base = store.GetBase(kSuvex);
    ASSERT_TRUE(base);
    EXPECT_TRUE(store.GetShopItem(base->powerShopID)) << "the stamina goods exist";
    const ConfigDefSuvex::SuvexShop* gift = store.GetShopItem(base->giftBagShopID);
    ASSERT_TRUE(gift) << "the home gift bag exists";
    EXPECT_EQ(gift->type, 4);

    for (const ConfigDefSuvex::SuvexVideo& row : *store.GetVideoAllList()) {
        SCOPED_TRACE(row.name);
        const ContentItem* item = Listed(row.name, 5);
        ASSERT_TRUE(item) << "no such video in the manifest";
        EXPECT_EQ(row.realsize, plat::Files::Length(PathOf(Out(), *item)));
    }
    // Counts the type 7 rows whose story was found and is not empty. Adding a story row to the
    // description means raising the number expected at the end.
    int stories = 0;
    for (const ConfigDefSuvex::SuvexStoryRes& row : *store.GetResAllList()) {
        SCOPED_TRACE(row.name);
        EXPECT_GT(row.size, 0.0f);
        if (row.type != 7) {
            EXPECT_TRUE(Listed(row.name, 2)) << "a resource row without its bundle";
            continue;
        }
        const auto steps = store.GetStroyInfo(row.name);
        ASSERT_TRUE(steps && !steps->empty()) << "a story row without its story";
        ++stories;
        // Every line and answer leads to a line of the story or ends it.
        std::set<int> ids;
        // All ids are collected before the links are checked, because a line may lead to one that
        // comes later in the list.
        for (const auto& step : *steps) ids.insert(step.id);
        bool ends = false;
        for (const auto& step : *steps) {
            ends = ends || step.nextid == -1;
            if (step.nextid != -1 && step.textselect.empty()) {
                EXPECT_TRUE(ids.count(step.nextid)) << step.id;
            }
            for (const auto& answer : step.textselect) EXPECT_TRUE(ids.count(answer.id)) << step.id;
        }
        EXPECT_TRUE(ends);
    }
    EXPECT_EQ(stories, 5);
}

// The plot: every step and choice leads to a step or to the end, every
// picture and sound it names is a bundle of that name holding that asset, and
// each way through it is a selection list the default scenario answers.
TEST_F(SampleContentTest, TheStoryBundleHoldsAPlotWithAChoiceThatTheScenarioAnswers) {
    ConfigOrvi store;
    std::map<std::string, std::string> texts;
    ASSERT_NO_FATAL_FAILURE(LoadOrviStore(store, texts));

    // Not checked for null: LoadOrviStore has already asserted that this item is in the manifest.
    const ContentItem* storyItem = Listed("orvi_storyconfig", 7);
    plat::BundlePtr storyBundle = Load(*storyItem);
    // Goes through every text of the bundle, including one that no resource row names. The raw
    // JSON is read because the parsed steps no longer show keys that were ignored.
    for (const std::string& name : storyBundle->Names(plat::Bundle::Kind::Text)) {
        simdjson::dom::parser parser;
        simdjson::dom::array steps;
        ASSERT_EQ(parser.parse(*storyBundle->GetText(name))["Data"].get(steps), simdjson::SUCCESS);
        EXPECT_EQ(UnknownKeys(steps, KeysOf<D::OrviStory>()), std::vector<std::string>{}) << "story " << name;
    }

    // Gives false for a missing bundle as well as for a missing asset, so the caller's message can
    // name what the step asked for.
    auto holds = [&](const std::string& name, plat::Bundle::Kind kind) {
        const ContentItem* item = Listed(name, 2);
        plat::BundlePtr bundle = item ? Load(*item) : nullptr;
        return bundle && bundle->Has(kind, name);
    };
    // Every way through a story: the ids the plot reports at its end (the
    // visited steps and the chosen choices, each once).
    auto ways = [&](const std::vector<D::OrviStory>& steps) {
        // The map points into steps, which must stay alive and unchanged while the walk runs.
        std::map<int, const D::OrviStory*> byId;
        for (const D::OrviStory& s : steps) byId[s.id] = &s;
        std::vector<std::vector<int>> out;
        // Walks depth first and takes seen by value, so each choice goes on with its own copy and
        // the branches do not mix. An id of -1 ends a way and stores it.
        std::function<void(int, std::vector<int>)> walk = [&](int id, std::vector<int> seen) {
            if (id == -1) return out.push_back(seen);
            auto it = byId.find(id);
            ASSERT_NE(it, byId.end()) << "a step leads to the missing step " << id;
            ASSERT_LT(seen.size(), steps.size() * 2) << "the story loops at step " << id;
            // A chosen id was already added by the step that offered it. If step 1 offers steps 2
            // and 3 and both end the story, the ways are {1, 2} and {1, 3}, not {1, 2, 2} and {1,
            // 3, 3}.
            if (std::find(seen.begin(), seen.end(), id) == seen.end()) seen.push_back(id);
            const D::OrviStory& s = *it->second;
            if (s.textselect.empty()) return walk(s.nextid, seen);
            for (const D::OrviStoryChoose& choice : s.textselect) {
                std::vector<int> chose = seen;
                if (std::find(chose.begin(), chose.end(), choice.id) == chose.end()) chose.push_back(choice.id);
                // A choice whose id is a step jumps to that step; any other id is merely reported,
                // and the walk goes on at nextid. With choices 101 and 102 on step 1 and nextid 2
                // as the last step, the ways are {1, 101, 2} and {1, 102, 2}.
                walk(byId.count(choice.id) ? choice.id : s.nextid, chose);
            }
        };
        // Starts at the first step in list order, not at the lowest id. The list must not be
        // empty, which the caller asserts beforehand.
        walk(steps.front().id, {});
        return out;
    };

    // The order of ids within a way counts, while two routes that report the same list fall
    // together into one entry.
    std::set<std::vector<int>> plotWays;
    bool choice = false;
    const auto resources = store.GetResAllList();
    ASSERT_TRUE(resources);
    for (const D::OrviStoryRes* row : *resources) {
        if (row->type != 7) continue;
        SCOPED_TRACE("story " + row->name);
        std::optional<std::vector<D::OrviStory>> steps = store.GetStroyInfo(row->name);
        ASSERT_TRUE(steps && !steps->empty());
        for (const D::OrviStory& s : *steps) {
            if (!s.bg.empty()) {
                EXPECT_TRUE(holds(s.bg, plat::Bundle::Kind::Texture)) << s.bg;
            }
            for (const D::OrviStoryFace& face : s.face)
                EXPECT_TRUE(holds(face.name, plat::Bundle::Kind::Texture)) << face.name;
            for (const std::string* clip : {&s.bgm, &s.voice, &s.audio})
                if (!clip->empty()) {
                    EXPECT_TRUE(holds(*clip, plat::Bundle::Kind::Audio)) << *clip;
                }
            // A video is looked up in the video table, not as a bundle; the test of the video rows
            // ties that table to the files.
            if (!s.video.empty()) {
                EXPECT_TRUE(store.GetVideo(s.video)) << s.video;
            }
            choice |= s.textselect.size() >= 2;
        }
        // The name of a story is the id of its event. A name that does not start with a number
        // makes std::stoi throw and so fails the test.
        const D::OrviEventInfo* event = store.GetEvent(std::stoi(row->name));
        ASSERT_TRUE(event) << "a story without its event";
        // Only this story is walked, since the answers gathered below are those for schemeid 1001.
        if (event->scene == 1 && row->name == "1001")
            for (const auto& way : ways(*steps)) plotWays.insert(way);
    }
    EXPECT_TRUE(choice) << "no step offers a choice";
    ASSERT_GE(plotWays.size(), 2u) << "the first plot has one way through";

    // The default scenario answers the end of each way with its own reward.
    simdjson::dom::parser parser;
    simdjson::dom::array answers;
    ASSERT_EQ(parser.load(kSample + "/scenarios/orvi.json")["answers"].get(answers), simdjson::SUCCESS);
    std::set<std::vector<int>> answered;
    for (simdjson::dom::element answer : answers) {
        std::string_view request;
        simdjson::dom::array selected;
        int64_t scheme = 0;
        // In simdjson, get returns an error code that is non-zero on failure, so each of these
        // conditions also skips an answer that lacks the field.
        if (answer["request"].get(request) || request != "CS_PlayerFinishScheme") continue;
        if (answer["when"]["schemeid"].get(scheme) || scheme != 1001) continue;
        // An answer that sets no selectlist is not tied to one way through the plot and is left
        // out of the comparison.
        if (answer["when"]["selectlist"].get(selected)) continue;
        std::vector<int> ids;
        for (simdjson::dom::element id : selected) ids.push_back(static_cast<int>(int64_t(id)));
        answered.insert(ids);
    }
    // Equality works both ways: a way without an answer fails, and so does an answer whose list no
    // longer matches a way after the plot was changed.
    EXPECT_EQ(answered, plotWays);
}

TEST_F(SampleContentTest, EveryItemIsWholeUsableAndTheSetIsSmall) {
    uintmax_t total = 0;
    std::set<std::string> listed;
    for (const ContentItem& item : manifest_->resources) {
        SCOPED_TRACE(item.name);
        const std::string path = PathOf(Out(), item);
        listed.insert(fs::relative(path, Out()).string());
        ASSERT_TRUE(fs::exists(path));
        total += fs::file_size(path);
        if (item.type == 5) {
            const std::string bytes = ReadFile(path);
            // Makes sure that the bytes looked at next exist. An mp4 file opens with a box whose
            // first four bytes are its length and whose next four are its type, hence the offset
            // 4.
            ASSERT_GT(bytes.size(), 12u);
            EXPECT_EQ(bytes.substr(4, 4), "ftyp") << "an mp4 file";
            continue;
        }
        // All items other than videos are zip files. The archive is checked on its own first, so a
        // damaged entry is reported by name before the bundle is loaded.
        EXPECT_EQ(ZipFault(path), "");
        plat::BundlePtr bundle = Load(item);
        ASSERT_TRUE(bundle);
        // A name in the listing does not show that the asset can be had, so each texture and clip
        // is fetched, and each template is parsed.
        for (const std::string& name : bundle->Names(plat::Bundle::Kind::Texture))
            EXPECT_TRUE(bundle->GetTexture(name)) << name;
        for (const std::string& name : bundle->Names(plat::Bundle::Kind::Audio))
            EXPECT_TRUE(bundle->GetAudioClip(name)) << name;
        for (const std::string& name : bundle->Names(plat::Bundle::Kind::Template)) {
            std::string error;
            EXPECT_TRUE(plat::Template::Parse(*bundle->GetTemplate(name), name, &error)) << error;
        }
    }
    // The pictures fetched one by one (activity banners) sit in the config
    // folder without a manifest entry.
    simdjson::dom::parser parser;
    simdjson::dom::array images;
    // The key is optional: when images is missing, get returns an error and the loop is skipped.
    if (!parser.load(kDescription)["images"].get(images))
        for (simdjson::dom::element image : images) {
            std::string_view nameText;
            ASSERT_FALSE(image["name"].get(nameText));
            const std::string name(nameText);
            const fs::path path = fs::path(Out()) / testbench::kConfigFolder / name;
            listed.insert(fs::relative(path, Out()).string());
            std::string error;
            EXPECT_TRUE(plat::ImageDecoder::DecodeFile(path.string(), name, &error)) << name << ": " << error;
            total += fs::file_size(path);
        }
    // The limit is 5,242,880 bytes for the listed items and the separate pictures together;
    // manifest.json is not counted.
    EXPECT_LT(total, 5u * 1024 * 1024);
    // Collects what really lies in the three folders, as paths relative to the output folder like
    // those in listed. A stray file and a listed one that is absent both make the sets differ.
    // manifest.json lies outside these folders and appears in neither.
    std::set<std::string> files;
    for (const char* folder : {testbench::kConfigFolder, testbench::kBundleFolder, testbench::kVideoFolder})
        for (const auto& entry : fs::directory_iterator(fs::path(Out()) / folder))
            files.insert(fs::relative(entry.path(), Out()).string());
    EXPECT_EQ(files, listed) << "every file is listed once";
}

// The committed set is what the builder makes (over the committed videos):
// after a change to the description, run assets/tools/make_sample_content.sh.
TEST(SampleContentCommitted, EqualsWhatTheBuilderMakes) {
    testsupport::TempDir dir;
    testbench::SampleContentOptions options;
    // The comparison is byte for byte, and ffmpeg need not encode a video to the same bytes on
    // every machine, so the committed videos are taken over instead of being made again.
    options.videosFrom = kSample + "/" + testbench::kVideoFolder;
    std::string error;
    ASSERT_TRUE(testbench::BuildSampleContent(kDescription, dir.path(), options, &error)) << error;
    // Maps relative path to content for the manifest and the three folders. The description and
    // the scenarios lie elsewhere in the sample folder and are not compared.
    auto files = [](const std::string& root) {
        std::map<std::string, std::string> out;
        out["manifest.json"] = ReadFile(fs::path(root) / "manifest.json");
        for (const char* folder : {testbench::kConfigFolder, testbench::kBundleFolder, testbench::kVideoFolder})
            for (const auto& entry : fs::directory_iterator(fs::path(root) / folder))
                out[fs::relative(entry.path(), root).string()] = ReadFile(entry.path());
        return out;
    };
    const auto built = files(dir.path());
    const auto committed = files(kSample);
    std::vector<std::string> differ;
    // The first loop finds files that are new or changed, the second those that only the committed
    // set has. The names are gathered so that one failure shows the whole difference.
    for (const auto& [name, bytes] : built)
        if (!committed.count(name) || committed.at(name) != bytes) differ.push_back(name);
    for (const auto& [name, bytes] : committed)
        if (!built.count(name)) differ.push_back(name + " (not built)");
    EXPECT_EQ(differ, std::vector<std::string>{}) << "run assets/tools/make_sample_content.sh";
}

// A wrong description stops the build with the place named, before anything
// is written.
TEST(SampleContentDescription, AWrongOneIsRefusedWithThePlace) {
    // A sprite without a mistake, so that in the story bundle case the lack of stories is the only
    // thing wrong.
    const std::string sprite = R"({"name": "s", "art": "gradient", "size": [4, 4], "colors": ["#102030"]})";
    // Here error is a piece that must occur in the message, not the whole of it. The last
    // description is cut off in the middle of the JSON, so only the file name is expected, with no
    // place inside it.
    const struct {
        std::string description;
        std::string error;
    } cases[] = {
        {R"({"tables": [{"name": "t", "rows": [{"a": 1}]}], "extra": 1})", "description: unknown key \"extra\""},
        {R"({"bundles": [{"name": "b", "type": 2, "sprites": [{"name": "s", "art": "gradient", "size": [4, 4],
             "colour": ["#102030"]}]}]})",
         "bundles[0].sprites[0]: unknown key \"colour\""},
        {R"({"bundles": [{"name": "b", "type": 2, "sprites": [{"name": "s", "art": "blob", "size": [4, 4],
             "colors": ["#102030"]}]}]})",
         "bundles[0].sprites[0]: unknown art \"blob\""},
        {R"({"bundles": [{"name": "b", "type": 2, "sprites": [{"name": "s", "art": "solid", "size": [4, 4],
             "colors": ["102030"]}]}]})",
         "bundles[0].sprites[0].colors[0]: expected"},
        {R"({"tables": [{"name": "t", "rows": [{"realsize": "@bytes:nowhere"}]}]})",
         "tables[0].rows[0].realsize: \"@bytes:nowhere\" names no bundle or video"},
        {R"({"tables": [{"name": "../t", "rows": []}]})", "tables[0].name: \"../t\" is not a plain file name"},
        {R"({"tables": [{"name": "t", "rows": []}, {"name": "t", "rows": []}]})", "tables[1].name: a second table"},
        {R"({"tables": [{"name": "t", "rows": [1]}]})", "tables[0].rows[0]: a row is an object"},
        {R"({"bundles": [{"name": "story", "type": 7, "sprites": [)" + sprite + "]}]}",
         "bundles[0]: a story bundle without stories"},
        {R"({"bundles": [{"name": "b", "type": 5}]})", "bundles[0].type: a bundle is of type"},
        {R"({"videos": [{"name": "v", "look": "plasma"}]})", "videos[0].look: unknown look \"plasma\""},
        {R"({"tables": [)", "content.json: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        testsupport::TempDir dir;
        // The description is written beside the output folder, not into it, so that out exists
        // only if the builder created it.
        ASSERT_TRUE(plat::Files::WriteAtomic(dir / "content.json", c.description));
        const std::string out = dir / "out";
        std::string error;
        EXPECT_FALSE(testbench::BuildSampleContent(dir / "content.json", out, {}, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(out)) << "nothing is written";
    }
}

}  // namespace
