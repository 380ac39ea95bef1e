/*
 * Builds a copy of the sample content, breaks one thing in it, runs the content check and looks
 * for the finding that names the break. CheckedCopy::Build offers two places to break things: one
 * hook edits the JSON description before the content is built from it, the other changes files in
 * the packed folder after it is copied. The check runs last, over whatever both hooks left. The
 * unbroken set has to give no finding at all, which ties the findings of the other cases to their
 * seeded gap.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/contentcheck/ContentCheck.h"
#include "platform/core/Log.h"
#include "tests/support/app/TempDir.h"
#include "tests/support/content/SampleContent.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kSample = std::string(KELVARO_SOURCE_DIR) + "/assets/sample";
const std::string kAssets = std::string(KELVARO_SOURCE_DIR) + "/assets";

// One finding per line, and "" for an empty list, so a failed comparison with "" prints the
// unexpected findings.
std::string Lines(const std::vector<ContentFinding>& findings) {
    std::string out;
    for (const ContentFinding& f : findings) out += f.Line() + "\n";
    return out;
}

json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return json::parse(in);
}

// The rows come back as a reference into description, so a case edits the document itself. A name
// that is not there throws; otherwise a case that changed nothing would fail later with a
// misleading missing finding.
json& Table(json& description, const std::string& name) {
    for (json& table : description["tables"])
        if (table["name"] == name) return table["rows"];
    throw std::runtime_error("no table " + name);
}

// The first choice of a story.
json& FirstChoice(json& description, const std::string& bundle, const std::string& name) {
    // Steps without a textselect, or with an empty one, are passed over. The contains test also
    // keeps operator[] from adding a null textselect to such steps. The result refers into
    // description, so assigning to it changes the script that is built.
    for (json& b : description["bundles"])
        if (b["name"] == bundle)
            for (json& story : b["stories"])
                if (story["name"] == name)
                    for (json& step : story["steps"])
                        if (step.contains("textselect") && !step["textselect"].empty()) return step["textselect"][0];
    throw std::runtime_error("no choice in story " + name);
}

// The sample description built into a folder (over the committed videos),
// the app's packed folder copied beside it, after the changes of a case.
struct CheckedCopy {
    testsupport::TempDir dir;
    std::vector<ContentFinding> findings;
    std::string error;

    // Either hook may be empty. False means that the content could not be built, and findings then
    // stays empty; gaps found by the check still give true. Errors of the file copies are thrown
    // by std::filesystem, not returned.
    bool Build(const std::function<void(json&)>& describe, const std::function<void(const fs::path&)>& pack) {
        // Without a change to the description, the committed set (which
        // sample_content_tests holds equal to what the builder makes).
        std::string content = kSample;
        if (describe) {
            json description = ReadJson(kSample + "/content.json");
            describe(description);
            // Committed clips ("file" entries) are found from the description's folder.
            fs::copy(kSample + "/music", dir / "music", fs::copy_options::recursive);
            // The temporary stream closes at the end of this statement, so the whole text is
            // written out before BuildSampleContent reads it.
            std::ofstream(dir / "content.json") << description.dump();
            testbench::SampleContentOptions options;
            options.videosFrom = kSample + "/" + testbench::kVideoFolder;
            content = dir / "content";
            if (!testbench::BuildSampleContent(dir / "content.json", content, options, &error)) return false;
        }
        const fs::path packed = dir / "packed";
        fs::create_directories(packed);
        for (const char* folder : {"launcher", "1images", "2images"})
            fs::copy(fs::path(kAssets) / folder, packed / folder, fs::copy_options::recursive);
        // The bench scenarios go with the packed copy, for the cases to change.
        fs::copy(kSample + "/scenarios", packed / "scenarios", fs::copy_options::recursive);
        // Runs once everything is copied, as a file removed earlier would come back with the copy,
        // and before the check reads the folder.
        if (pack) pack(packed);
        plat::LogCapture quiet;
        ContentCheck::Options check{content, (packed / "launcher").string(), packed.string(),
                                    (packed / "scenarios").string()};
        findings = ContentCheck(check).Run();
        return true;
    }
};

TEST(ContentCheck, TheSampleSetAndTheLauncherTemplatesHaveNoGap) {
    CheckedCopy copy;
    // A lambda that does nothing, not {}: an empty function would skip the builder, and this case
    // covers freshly built content.
    ASSERT_TRUE(copy.Build([](json&) {}, {})) << copy.error;
    EXPECT_EQ(Lines(copy.findings), "");
}

// Each seeded gap, applied to a fresh copy, is found with the file, the row
// and the field that name it.
TEST(ContentCheck, ASeededGapIsFoundWithItsFileRowAndField) {
    const struct {
        const char* gap;
        std::function<void(json&)> describe;
        std::function<void(const fs::path&)> pack;
        // file and field must match exactly, while row and message only need to be contained. An
        // empty row therefore accepts a finding on any row, as find("") gives 0.
        ContentFinding expected;
    } cases[] = {
        {"an item's built-in picture removed",
         {},
         [](const fs::path& p) { fs::remove(p / "2images/icon_potion.png"); },
         {"AndroidConfigGG2p5/orvi_item", "id 1102", "icon", "no picture \"icon_potion\""}},
        {"a currency picture the game template lists removed",
         {},
         [](const fs::path& p) { fs::remove(p / "launcher/orvi/ui/orvi_ui_icon_u94bbu77f3.png"); },
         {"orvi/scene_stroy_orvi.json", "", "OrviResources.iconList", "no asset \"orvi_ui_icon_u94bbu77f3\""}},
        // Pictures the code asks the game's resources for by name.
        {"a small icon the daily buttons and the story line ask for removed",
         {},
         [](const fs::path& p) { fs::remove(p / "launcher/orvi/ui/orvi_ui_icon_small_u597du611fu5ea6.png"); },
         {"orvi/scene_stroy_orvi.json", "", "OrviResources.iconSmallList", "no small icon \"好感度\""}},
        {"the download overlay's background removed",
         {},
         [](const fs::path& p) { fs::remove(p / "launcher/orvi/ui/orvi_ui_loading_bg.png"); },
         {"orvi/scene_stroy_orvi.json", "", "OrviResources.loadingResBgList", "no loading background"}},
        {"a gift shelf entry without its picture",
         [](json& d) { Table(d, "orvi_gift")[0].erase("icon"); },
         {},
         {"AndroidConfigGG2p5/orvi_gift", "shopid 501", "icon", "names no picture"}},
        // The outfit list looks in the built-in pictures and the icon bundle
        // only: a resource bundle of that name does not do.
        {"an outfit picture that is only in a resource bundle",
         [](json& d) {
             // erase(i--) removes entry i and steps back, so the entry that moves into its place
             // is looked at next. At i = 0 the unsigned index wraps round and ++i brings it back
             // to 0. The other loops that erase rows work the same way.
             for (json& b : d["bundles"])
                 if (b["type"] == 6)
                     for (size_t i = 0; i < b["sprites"].size(); ++i)
                         if (b["sprites"][i]["name"] == "cl1") b["sprites"].erase(i--);
         },
         {},
         {"AndroidConfigGG2p5/orvi_cloth", "", "icon", "no picture \"cl1\""}},
        {"a card on a screen without its frames",
         {},
         [](const fs::path& p) {
             const fs::path file = p / "launcher/orvi/ui/orvi_ui_invitation.json";
             std::string text;
             {
                 // The inner block closes the reader before the same path is opened for writing.
                 std::ifstream in(file);
                 text.assign(std::istreambuf_iterator<char>(in), {});
             }
             json tpl = json::parse(text);
             // A std::function, because the lambda calls itself by name and a plain auto lambda
             // cannot. It strips OrviUiCard components at any depth; the contains tests keep
             // operator[] from adding null members to the template.
             std::function<void(json&)> strip = [&](json& node) {
                 if (node.contains("components"))
                     for (json& c : node["components"])
                         if (c["kind"] == "OrviUiCard") c.erase("fields");
                 if (node.contains("children"))
                     for (json& child : node["children"]) strip(child);
             };
             strip(tpl["root"]);
             std::ofstream(file) << tpl.dump();
         },
         {"orvi/ui/orvi_ui_invitation.json", "invitation/panel/card", "OrviUiCard.frameC", "names no picture"}},
        {"a choice's effects without braces",
         [](json& d) { FirstChoice(d, "orvi_storyconfig", "2001")["result"] = "heart=heart+3"; },
         {},
         {"AndroidResGG2p4/orvi_storyconfig/2001", "", "result", "script \"heart=heart+3\" does not run"}},
        {"a Suvex choice calling an unknown function",
         [](json& d) { FirstChoice(d, "storyconfig", "2001")["result"] = "{Nowhere(1)}"; },
         {},
         {"AndroidResGG2p4/storyconfig/2001", "", "result", "script \"{Nowhere(1)}\" does not run"}},
        {"an error text the tips show removed",
         [](json& d) {
             json& rows = Table(d, "languageInfo");
             for (size_t i = 0; i < rows.size(); ++i)
                 if (rows[i]["scene"] == 4 && rows[i]["page"] == 3 && rows[i]["index"] == 40) rows.erase(i--);
         },
         {},
         {"AndroidConfigGG2p5/languageInfo", "scene 4 page 3 index 40", "language", "no Suvex error text"}},
        {"the error text of a refusal a scenario answers removed",
         [](json& d) {
             json& rows = Table(d, "languageInfo");
             // The row goes from languageInfo, but the finding is filed under the scenario whose
             // answer needs the text, with the message name as its row.
             for (size_t i = 0; i < rows.size(); ++i)
                 if (rows[i]["scene"] == 4 && rows[i]["page"] == 3 && rows[i]["index"] == 24) rows.erase(i--);
         },
         {},
         {"scenarios/suvex_settings.json", "SC_PlayerApplyKey", "result", "no error text scene 4 page 3 index 24"}},
        {"a scenario answering a refusal the tip has no reason for",
         {},
         [](const fs::path& p) {
             const fs::path file = p / "scenarios/suvex_settings.json";
             std::string text;
             {
                 std::ifstream in(file);
                 text.assign(std::istreambuf_iterator<char>(in), {});
             }
             json scenario = json::parse(text);
             // The message name is tested first, so operator[] does not add fields and result
             // members to sends of other messages. Only a result of -2 becomes -9; the other
             // answers stay as they were.
             for (json& answer : scenario["answers"])
                 for (json& send : answer["send"])
                     if (send["message"] == "SC_PlayerApplyKey" && send["fields"]["result"] == -2)
                         send["fields"]["result"] = -9;
             std::ofstream(file) << scenario.dump();
         },
         {"scenarios/suvex_settings.json", "SC_PlayerApplyKey", "result", "refusal -9 has no reason"}},
        {"a story's affair removed",
         [](json& d) {
             json& rows = Table(d, "affairInfo");
             // The story itself stays in the content, so the finding falls on storyResInfo, not on
             // the table that lost the row.
             for (size_t i = 0; i < rows.size(); ++i)
                 if (rows[i]["id"] == 2001) rows.erase(i--);
         },
         {},
         {"AndroidConfigGG2p5/storyResInfo", "", "name", "story 2001 has no affairInfo row"}},
        {"a sign-in reward naming no item",
         [](json& d) { Table(d, "signinInfo")[0]["item"] = 999; },
         {},
         {"AndroidConfigGG2p5/signinInfo", "", "item", "no item 999"}},
        {"a guide passing to a guide that is not there",
         [](json& d) {
             // The flag goes on the guide with the highest number, as no later one exists for it
             // to pass to. Rows are matched by guide number, so a guide of several rows is flagged
             // on all of them.
             json& rows = Table(d, "guideInfo");
             int last = 0;
             for (const json& r : rows) last = std::max(last, r["guide"].get<int>());
             for (json& r : rows)
                 if (r["guide"] == last) r["isSkipToNext"] = true;
         },
         {},
         {"AndroidConfigGG2p5/guideInfo", "", "isSkipToNext", "no guide"}},
        {"a guide target that is not a call",
         [](json& d) { Table(d, "orvi_guide")[1]["target"] = "LoveBtn("; },
         {},
         {"AndroidConfigGG2p5/orvi_guide", "", "target", "is not a call"}},
        {"an outfit voice that is not there",
         [](json& d) { Table(d, "clothesInfo")[0]["audio1"] = "nowhere_voice"; },
         {},
         {"AndroidConfigGG2p5/clothesInfo", "", "audio1", "no clip \"nowhere_voice\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        CheckedCopy copy;
        ASSERT_TRUE(copy.Build(c.describe, c.pack)) << copy.error;
        // Other findings beside the expected one are accepted, since one gap can show up in
        // several places.
        bool found = false;
        for (const ContentFinding& f : copy.findings) {
            const ContentFinding& e = c.expected;
            found = found || (f.file == e.file && f.row.find(e.row) != std::string::npos && f.field == e.field &&
                              f.message.find(e.message) != std::string::npos);
        }
        EXPECT_TRUE(found) << "expected " << c.expected.Line() << "\nfound:\n" << Lines(copy.findings);
    }
}

TEST(ContentCheck, AFolderThatIsNotThereIsAFinding) {
    // The missing folder ends in a single finding, even with the other three paths left empty.
    const auto findings = ContentCheck({"/nonexistent/content", "", "", ""}).Run();
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].message, "no such content folder");
}

}  // namespace
