/*
 * Checks a content folder without running a game and collects what does not fit together as
 * findings, carrying on after a fault instead of stopping at the first. Run builds one State, and
 * its ReadAll fills the shared stores of pictures, clips, videos, tables, texts and component
 * kinds. The passes after it walk the table rows, stories, scenarios and templates and look up the
 * names they find in those stores, so ReadAll has to come first. Findings stay in the order in
 * which the passes made them.
 */
#include "app/contentcheck/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string_view>

#include "app/AllComponents.h"
#include "app/contentcheck/ContentPictures.h"
#include "hux/Hux_StringCode.h"
#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/OrviCodeVariable.h"
#include "orvi/core/OrviResources.h"
#include "platform/content/Bundle.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Template.h"
#include "shell/ConfigLanguage.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/SuvexCodeExpression.h"
#include "suvex/core/SuvexCodeIf.h"
#include "suvex/core/SuvexCodeVariable.h"
#include "suvex/ui/SuvexUiErrorTip.h"
#include "suvex/ui/guide/SuvexUiGuideText.h"

#include <simdjson.h>

namespace fs = std::filesystem;

namespace {

// The game numbers also name the folders of built-in pictures: ReadAll looks for those of game 1
// in "1images" and those of game 2 in "2images".
constexpr int kSuvex = 1;
constexpr int kOrvi = 2;
constexpr const char* kConfigFolder = "AndroidConfigGG2p5";
constexpr const char* kBundleFolder = "AndroidResGG2p4";
constexpr const char* kVideoFolder = "VideoCS";
// The manifest type that marks an icon bundle; ReadAll hands the game number on only for bundles
// of this type.
constexpr int64_t kIconBundle = 6;
// The language rows of the games' pages (LanguagePages) and the error page.
constexpr int kPageScene = 4;
constexpr int kErrorPage = 3;

// A label for findings, relative to the content folder. It is not the path that gets opened;
// TableText builds that one itself.
std::string TablePath(const std::string& table) { return std::string(kConfigFolder) + "/" + table; }

std::string Id(int id) { return "id " + std::to_string(id); }

// Blank or "0": the row names nothing.
bool Names(const std::string& value) { return !value.empty() && value != "0"; }

// The numbers of a list column ("1,2;3" or "1|2").
std::vector<int> NumbersOf(const std::string& text) {
    // Any character that cannot continue a number ends it, so the separators need not be known:
    // "1,2;3" gives 1, 2, 3. A minus counts only at the start of a number: "-5|7" gives -5 and 7,
    // while "1-2" gives 1 and 2.
    std::vector<int> out;
    std::string cur;
    auto flush = [&] {
        // A lone "-" is dropped, because std::stoi throws on text without digits.
        if (!cur.empty() && cur != "-") out.push_back(std::stoi(cur));
        cur.clear();
    };
    for (char c : text) {
        if ((c >= '0' && c <= '9') || (c == '-' && cur.empty()))
            cur += c;
        else
            flush();
    }
    // The last number has no separator behind it; without this call "1,2;3" would lose its 3.
    flush();
    return out;
}

}  // namespace

// Holds everything one run reads and finds. It refers to the options of the ContentCheck and does
// not copy them, so it must not outlive that object; Run keeps it as a local.
struct ContentCheck::State {
    explicit State(const Options& o) : options(o) {}
    const Options& options;
    std::vector<ContentFinding> findings;
    ContentPictures pictures;
    // Keeps the resource bundles loaded for the whole run: the story readers get raw pointers to
    // two of them, and Templates walks them all at the end. Being declared before orvi and suvex,
    // the map is also destroyed after them.
    std::map<std::string, plat::BundlePtr> bundles;
    std::set<std::string> videos;
    ConfigOrvi orvi;
    ConfigSuvex suvex;
    ConfigLanguage language;
    // A registry of its own, not the default one; ReadAll fills it and Templates parses against
    // it.
    plat::ComponentRegistry registry;

    // An empty row and field mark a fault of the file as a whole, such as a table that cannot be
    // read.
    void Find(std::string file, std::string row, std::string field, std::string message) {
        findings.push_back({std::move(file), std::move(row), std::move(field), std::move(message)});
    }

    // --- reading ---

    const std::string* TableText(const std::string& table, plat::BundlePtr& keep) {
        // The text comes out of the bundle placed in keep, so the caller holds on to keep for as
        // long as it uses the pointer. Each way of returning null has already recorded its
        // finding, which is why callers just test the pointer and stay silent.
        const std::string path = (fs::path(options.contentDir) / kConfigFolder / table).string();
        if (!fs::exists(path)) {
            Find(TablePath(table), "", "", "no such table");
            return nullptr;
        }
        std::string error;
        keep = plat::Bundle::LoadFromFile(path, &error, table);
        if (!keep) {
            Find(TablePath(table), "", "", "unreadable bundle: " + error);
            return nullptr;
        }
        const std::string* text = keep->GetText(table);
        if (!text) Find(TablePath(table), "", "", "no text asset named like the table");
        return text;
    }

    // The order matters inside as well: the story readers take their bundles from the map filled
    // by the folder loop, so they come after it.
    void ReadAll() {
        // Both readers get a fixed game number, so the two can be loaded side by side with no game
        // selected.
        orvi.sources.gameID = [] { return kOrvi; };
        suvex.sources.gameID = [] { return kSuvex; };
        // The manifest says which bundle is a game's icon bundle.
        std::map<std::string, std::pair<int64_t, int64_t>> listed;  // name: type, game
        simdjson::dom::parser parser;
        simdjson::dom::array resources;
        // simdjson passes an error along the chain, so this one test covers a missing file, broken
        // JSON and an absent or wrongly typed "resources". Reading goes on without the manifest;
        // the bundles then count as ordinary ones.
        if (parser.load((fs::path(options.contentDir) / "manifest.json").string())["resources"].get(resources)) {
            Find("manifest.json", "", "", "no readable resource list");
        } else {
            for (simdjson::dom::element item : resources) {
                std::string_view name;
                int64_t type = 0, gid = 0;
                // An entry without a name or a numeric type is passed over; a missing gid is
                // accepted and becomes 0. If a name is listed twice, the later entry wins.
                if (item["name"].get(name) || item["type"].get(type)) continue;
                if (item["gid"].get(gid)) gid = 0;
                listed[std::string(name)] = {type, gid};
            }
        }
        // With an error code a missing folder gives an empty loop instead of an exception; ec is
        // looked at once the loop is done.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(fs::path(options.contentDir) / kBundleFolder, ec)) {
            if (!entry.is_regular_file()) continue;
            const std::string name = entry.path().filename().string();
            std::string error;
            plat::BundlePtr bundle = plat::Bundle::LoadFromFile(entry.path().string(), &error, name);
            if (!bundle) {
                Find(std::string(kBundleFolder) + "/" + name, "", "", "unreadable bundle: " + error);
                continue;
            }
            auto it = listed.find(name);
            // An entry of type 6 with gid 2 makes its bundle an icon bundle of game 2. A bundle of
            // another type, or one the manifest does not list, is still added, with game 0.
            const bool icons = it != listed.end() && it->second.first == kIconBundle;
            pictures.AddBundle(*bundle, icons, icons ? static_cast<int>(it->second.second) : 0);
            bundles[name] = bundle;
        }
        if (ec) Find(kBundleFolder, "", "", "no bundle folder");
        // Videos are kept by stem, since the tables name them without extension: "intro.mp4"
        // answers to "intro". A missing video folder gets no finding of its own; the rows that
        // name a video are reported instead.
        for (const auto& entry : fs::directory_iterator(fs::path(options.contentDir) / kVideoFolder, ec))
            if (entry.path().extension() == ".mp4") videos.insert(entry.path().stem().string());

        for (const std::string& table : ConfigOrvi::TableNames()) {
            plat::BundlePtr keep;
            const std::string* text = TableText(table, keep);
            // A null text has been reported by TableText already, so only a refusal by the reader
            // adds a finding here.
            if (text && !orvi.LoadTable(table, text)) Find(TablePath(table), "", "", "the Orvi reader refuses it");
        }
        for (const std::string& table : ConfigSuvex::TableNames()) {
            plat::BundlePtr keep;
            const std::string* text = TableText(table, keep);
            if (text && !suvex.LoadTable(table, text)) Find(TablePath(table), "", "", "the Suvex reader refuses it");
        }
        plat::BundlePtr keep;
        // One table holds the texts of both games, so the same text is analysed once for each game
        // number.
        if (const std::string* text = TableText(ConfigLanguage::TABLE_NAME, keep)) {
            language.AnalyticalText(kSuvex, *text);
            language.AnalyticalText(kOrvi, *text);
        }
        // An absent story bundle is not reported here; Stories reports each story row whose steps
        // the reader cannot supply.
        if (auto it = bundles.find("orvi_storyconfig"); it != bundles.end()) orvi.LoadStories(it->second.get());
        if (auto it = bundles.find("storyconfig"); it != bundles.end()) suvex.LoadStories(it->second.get());

        if (!options.launcherTemplates.empty()) pictures.AddFolder(options.launcherTemplates);
        // Without a packed folder the one beside the launcher templates is used: "pack/templates"
        // gives "pack", and the pictures are then looked for in "pack/1images" and "pack/2images".
        // With neither option set, no built-in pictures are added.
        std::string packed = options.packedDir;
        if (packed.empty() && !options.launcherTemplates.empty())
            packed = fs::path(options.launcherTemplates).lexically_normal().parent_path().string();
        if (!packed.empty())
            for (int game : {kSuvex, kOrvi})
                pictures.AddBuiltIn(game, (fs::path(packed) / (std::to_string(game) + "images")).string());
        // Templates parses with this registry, so the component kinds have to be in it before that
        // pass starts.
        kelvaro::RegisterAllComponents(registry);
    }

    // --- pictures, clips and videos ---

    using Where = ContentPictures::Where;
    // For optional columns: blank or "0" passes in silence. The where argument says which stores
    // count, so a picture that exists elsewhere can still be reported.
    void Picture(const std::string& table, const std::string& row, const char* field, const std::string& name, int game,
                 Where where = Where::Assets) {
        if (Names(name) && !pictures.HasPicture(name, game, where))
            Find(TablePath(table), row, field, "no picture \"" + name + "\"");
    }
    // A row whose screen shows an empty frame without a picture.
    void NeededPicture(const std::string& table, const std::string& row, const char* field, const std::string& name,
                       int game, Where where) {
        // A row gets one finding at most: "0" is reported as naming no picture, while "hat" goes
        // on to Picture and is reported only if no such picture is found.
        if (!Names(name)) return Find(TablePath(table), row, field, "names no picture");
        Picture(table, row, field, name, game, where);
    }
    // Takes the full file label, because stories, which are not tables, use it too. Only an empty
    // name is let through here; "0" is looked up like any other clip name.
    void Clip(const std::string& file, const std::string& row, const char* field, const std::string& name) {
        if (!name.empty() && !pictures.HasClip(name)) Find(file, row, field, "no clip \"" + name + "\"");
    }
    // Compares with the stems collected by ReadAll, so the column must not carry an extension.
    void Video(const std::string& table, const std::string& row, const char* field, const std::string& name) {
        if (Names(name) && !videos.count(name)) Find(TablePath(table), row, field, "no video \"" + name + "\"");
    }

    // Calls f for each row of a table and does nothing when the table holds no data, so the passes
    // can run after a failed load.
    template <class T, class F>
    void Rows(const std::optional<std::vector<T>>& rows, F f) {
        if (!rows) return;
        for (const T& row : *rows) f(row);
    }

    // The literals are table names, which often differ from the reader's members (stroyLineInfo is
    // reported as orvi_lianai), so that a finding names the file to edit. Choosing NeededPicture
    // or Picture decides whether a blank column is a fault.
    void OrviRows() {
        using D = ConfigDefOrvi;
        Rows(orvi.gift.Data, [&](const D::OrviGift& r) {
            NeededPicture("orvi_gift", "shopid " + std::to_string(r.shopid), "icon", r.icon, kOrvi, Where::BuiltIn);
            Video("orvi_gift", "shopid " + std::to_string(r.shopid), "video", r.video);
        });
        Rows(orvi.eventInfo.Data,
             [&](const D::OrviEventInfo& r) { Picture("orvi_affair", Id(r.id), "icon", r.icon, kOrvi); });
        Rows(orvi.stroyLineInfo.Data, [&](const D::OrviStroyLine& r) {
            Picture("orvi_lianai", "ID " + std::to_string(r.ID), "icon", r.icon, kOrvi);
        });
        // The name column of this table is itself the name of the video, not a title.
        Rows(orvi.videoInfo.Data, [&](const D::OrviVideo& r) {
            Picture("orvi_video", Id(r.id), "icon", r.icon, kOrvi);
            Video("orvi_video", Id(r.id), "name", r.name);
        });
        Rows(orvi.equip.Data, [&](const D::OrviEquip& r) {
            NeededPicture("orvi_item", Id(r.id), "icon", r.icon, kOrvi, Where::BuiltIn);
        });
        Rows(orvi.shopInfo.Data, [&](const D::OrviShop& r) {
            Picture("orvi_shangcheng", Id(r.id), "icon", r.icon, kOrvi, Where::BuiltIn);
        });
        Rows(orvi.signInfo.Data,
             [&](const D::OrviSign& r) { Picture("orvi_signin", Id(r.id), "icon", r.icon, kOrvi); });
        // The character's own icon is required, while a level-up entry may leave its icon blank.
        Rows(orvi.characterInfo.Data, [&](const D::OrviCharacter& r) {
            NeededPicture("orvi_character", Id(r.id), "icon", r.icon, kOrvi, Where::BuiltIn);
            for (const auto& up : r.levelUplist)
                Picture("orvi_character", Id(r.id), "levelup.icon", up.icon, kOrvi, Where::BuiltIn);
        });
        Rows(orvi.girlEquip.Data, [&](const D::OrviGirlEquip& r) {
            Picture("orvi_equipment", "ID " + std::to_string(r.ID), "icon", r.icon, kOrvi);
        });
        // An outfit icon may come from the built-in pictures or from the icon bundles; either one
        // satisfies the check.
        Rows(orvi.wardrobe.Data, [&](const D::OrviWardrobe& r) {
            NeededPicture("orvi_cloth", Id(r.id), "icon", r.icon, kOrvi, Where::BuiltInOrIcons);
            OutfitMedia("orvi_cloth", r);
        });
        Rows(orvi.characterWardrobe.Data, [&](const D::OrviCharacterWardrobe& r) {
            Picture("orvi_ccloth", Id(r.id), "icon", r.icon, kOrvi);
            // A picture skin is a built-in card picture, a video skin a video.
            if (r.type == 2)
                Video("orvi_ccloth", Id(r.id), "resname", r.resname);
            else
                Picture("orvi_ccloth", Id(r.id), "resname", r.resname, kOrvi, Where::BuiltIn);
        });
        Rows(orvi.label.Data, [&](const D::OrviLabel& r) { Picture("orvi_label", Id(r.id), "icon", r.icon, kOrvi); });
        Rows(orvi.chapter.Data, [&](const D::OrviChapter& r) {
            Picture("orvi_instance", Id(r.id), "chaptericon", r.chaptericon, kOrvi, Where::BuiltIn);
        });
        Rows(orvi.chapterMain.Data, [&](const D::OrviChapterMain& r) {
            Picture("orvi_instanceall", "chapter " + std::to_string(r.chapter), "chaptertitleicon", r.chaptertitleicon,
                    kOrvi, Where::BuiltIn);
        });
        // The outfits inside an invitation follow the same rule as the wardrobe icons, while the
        // invitation's own icon has to be built in.
        Rows(orvi.invitation.Data, [&](const D::OrviInvitation& r) {
            const std::string row = "cid " + std::to_string(r.cid);
            Picture("orvi_invitation", row, "cicon", r.cicon, kOrvi, Where::BuiltIn);
            Video("orvi_invitation", row, "video", r.video);
            for (const auto& outfit : r.clotheList)
                Picture("orvi_invitation", row, "clothe.icon", outfit.icon, kOrvi, Where::BuiltInOrIcons);
        });
        // Several rows share one guide id, one for each step, so the step is added to the label to
        // tell them apart.
        Rows(orvi.guide.Data, [&](const D::OrviGuide& r) {
            Clip(TablePath("orvi_guide"), Id(r.id) + " skip " + std::to_string(r.skip), "sound", r.sound);
        });
        // The basic table is a single record and may be absent, so it is fetched by pointer and
        // its finding carries no row.
        if (const D::OrviBase* base = orvi.GetBase())
            Picture("orvi_basic", "", "dailyUnlockIcon", base->dailyUnlockIcon, kOrvi);
    }

    // An outfit row of either game: its video and its four voice clips.
    template <class Row>
    void OutfitMedia(const std::string& table, const Row& r) {
        // Row needs just an id, playvideo and audio1 to audio4, so the types of both games fit
        // without a common base. Video adds the table folder itself but Clip does not, hence the
        // separate file label below.
        Video(table, Id(r.id), "playvideo", r.playvideo);
        const std::string file = TablePath(table);
        Clip(file, Id(r.id), "audio1", r.audio1);
        Clip(file, Id(r.id), "audio2", r.audio2);
        Clip(file, Id(r.id), "audio3", r.audio3);
        Clip(file, Id(r.id), "audio4", r.audio4);
    }

    // All picture columns here go through Picture, so a Suvex row with a blank icon is accepted,
    // unlike several of the Orvi tables.
    void SuvexRows() {
        using D = ConfigDefSuvex;
        Rows(suvex.basicInfo.Data,
             [&](const D::SuvexBase& r) { Picture("basicInfo", "", "dailyUnlockIcon", r.dailyUnlockIcon, kSuvex); });
        // The calendar lists events with their built-in pictures.
        Rows(suvex.affairInfo.Data, [&](const D::SuvexAffairInfo& r) {
            Picture("affairInfo", Id(r.id), "icon", r.icon, kSuvex, Where::BuiltIn);
        });
        Rows(suvex.equip.Data,
             [&](const D::SuvexEquip& r) { Picture("itemInfo", Id(r.id), "icon", r.icon, kSuvex, Where::BuiltIn); });
        Rows(suvex.videoInfo.Data, [&](const D::SuvexVideo& r) {
            Picture("videoInfo", Id(r.id), "icon", r.icon, kSuvex, Where::BuiltIn);
            Video("videoInfo", Id(r.id), "name", r.name);
        });
        Rows(suvex.signinInfo.Data,
             [&](const D::SuvexSignin& r) { Picture("signinInfo", Id(r.id), "icon", r.icon, kSuvex, Where::BuiltIn); });
        Rows(suvex.shopInfo.Data, [&](const D::SuvexShop& r) {
            Picture("shangchengInfo", Id(r.id), "icon", r.icon, kSuvex, Where::BuiltIn);
        });
        Rows(suvex.wardrobeInfo.Data, [&](const D::SuvexWardrobe& r) {
            Picture("clothesInfo", Id(r.id), "icon", r.icon, kSuvex, Where::BuiltIn);
            OutfitMedia("clothesInfo", r);
        });
        // This icon and the one of the story lines below are looked up in the default store, as is
        // the one of the basic row; the other Suvex icons must be built in.
        Rows(suvex.dailyInfo.Data, [&](const D::SuvexDaily& r) {
            Picture("richangInfo", "type " + std::to_string(r.type), "icon", r.icon, kSuvex);
        });
        Rows(suvex.stroyLineInfo.Data, [&](const D::SuvexStroyLine& r) {
            Picture("richanglineInfo", "index " + std::to_string(r.index), "icon", r.icon, kSuvex);
        });
    }

    // --- stories: pictures, sounds, scripts and their affairs ---

    // The interpreter the game runs choices with, its names registered; the
    // first fault it reports, or "".
    static std::string ScriptFault(const std::string& script, std::span<const char* const> variables,
                                   std::span<const char* const> functions) {
        // Each script gets a fresh interpreter, so nothing one script sets or reports can reach
        // the next. The names have to be registered before Analysis runs.
        Hux_StringCode code;
        code.trace = false;
        for (const char* v : variables) code.variable.Register(v);
        for (const char* f : functions) code.function.Register(f);
        std::string fault;
        // Only the first message is kept. The callback refers to the local fault, which is fine
        // because the interpreter ends with this function.
        code.error.errorOutput = [&fault](const std::string& text) {
            if (fault.empty()) fault = text;
        };
        // An error result may come without a message. It still needs a text, because the caller
        // takes an empty string to mean that the script runs.
        if (code.Analysis(script).type == Hux_StringCodeDef::ERROR && fault.empty()) fault = "refused";
        return fault;
    }

    template <class Step>
    void StorySteps(const std::string& file, int game, const std::vector<Step>& steps,
                    std::span<const char* const> variables, std::span<const char* const> functions) {
        // Step can be the step type of either game as long as the members used here exist. The
        // variable and function names differ by game and come from Stories.
        for (const Step& s : steps) {
            const std::string row = "step " + std::to_string(s.id);
            // HasPicture is called directly because the helper Picture would put the table folder
            // in front of the file label, and a story lives in a bundle.
            if (Names(s.bg) && !pictures.HasPicture(s.bg, game)) Find(file, row, "bg", "no picture \"" + s.bg + "\"");
            for (const auto& face : s.face)
                if (Names(face.name) && !pictures.HasPicture(face.name, game))
                    Find(file, row, "face", "no picture \"" + face.name + "\"");
            Clip(file, row, "bgm", s.bgm);
            Clip(file, row, "voice", s.voice);
            Clip(file, row, "audio", s.audio);
            // As with the pictures, the helper Video would build a table path, so the set is asked
            // directly.
            if (Names(s.video) && !videos.count(s.video)) Find(file, row, "video", "no video \"" + s.video + "\"");
            for (const auto& choice : s.textselect) {
                const std::string at = row + " choice " + std::to_string(choice.id);
                // A choice carries two scripts, and the pair gives each its field name for the
                // finding. An empty script is allowed. A fault in choice 2 of step 12 is labelled
                // "step 12 choice 2".
                for (auto [field, script] : {std::pair{"func", &choice.func}, std::pair{"result", &choice.result}}) {
                    if (script->empty()) continue;
                    const std::string fault = ScriptFault(*script, variables, functions);
                    if (!fault.empty()) Find(file, at, field, "script \"" + *script + "\" does not run: " + fault);
                }
            }
        }
    }

    void Stories() {
        // C++ allows no array of length zero, so the array has one dummy entry and the span made
        // from it gets length 0: no function names are registered for Orvi scripts.
        static constexpr const char* kNoFunctions[] = {""};
        Rows(orvi.storyResInfo.Data, [&](const ConfigDefOrvi::OrviStoryRes& r) {
            // Only rows of type 7 are treated as stories; the others in this table are skipped.
            if (r.type != 7) return;
            const std::string file = std::string(kBundleFolder) + "/orvi_storyconfig/" + r.name;
            auto steps = orvi.GetStroyInfo(r.name);
            // Without steps nothing else about the story can be checked, so the row ends with this
            // finding.
            if (!steps) return Find(TablePath("orvi_storyres"), Id(r.id), "name", "no story \"" + r.name + "\"");
            StorySteps(file, kOrvi, *steps, OrviCodeVariable::NAMES, std::span(kNoFunctions, 0));
            // The story's name doubles as the number of its affair row: "1024" needs event 1024. A
            // name that does not start with a number becomes 0 through atoi, and event 0 is looked
            // up.
            if (!orvi.GetEvent(std::atoi(r.name.c_str())))
                Find(TablePath("orvi_storyres"), Id(r.id), "name", "story " + r.name + " has no orvi_affair row");
        });
        // ScriptFault takes a single list of functions, so the condition names and the expression
        // names are joined, once for all stories.
        std::vector<const char*> suvexFunctions(std::begin(SuvexCodeIf::NAMES), std::end(SuvexCodeIf::NAMES));
        suvexFunctions.insert(suvexFunctions.end(), std::begin(SuvexCodeExpression::NAMES),
                              std::end(SuvexCodeExpression::NAMES));
        // The same checks as for Orvi, with the Suvex reader, names and tables.
        Rows(suvex.storyResInfo.Data, [&](const ConfigDefSuvex::SuvexStoryRes& r) {
            if (r.type != 7) return;
            const std::string file = std::string(kBundleFolder) + "/storyconfig/" + r.name;
            auto steps = suvex.GetStroyInfo(r.name);
            if (!steps) return Find(TablePath("storyResInfo"), Id(r.id), "name", "no story \"" + r.name + "\"");
            StorySteps(file, kSuvex, *steps, SuvexCodeVariable::NAMES, suvexFunctions);
            if (!suvex.GetEventInfo(std::atoi(r.name.c_str())))
                Find(TablePath("storyResInfo"), Id(r.id), "name", "story " + r.name + " has no affairInfo row");
        });
    }

    // --- rows naming rows ---

    void Item(const std::string& table, const std::string& row, const char* field, int id, int game) {
        // Zero and negative ids mean that the row names no item, so they are no fault.
        if (id <= 0) return;
        const bool found = game == kOrvi ? orvi.GetEquip(id) != nullptr : suvex.GetEquip(id) != nullptr;
        if (!found) Find(TablePath(table), row, field, "no item " + std::to_string(id));
    }

    void References() {
        using DO = ConfigDefOrvi;
        using DS = ConfigDefSuvex;
        Rows(orvi.signInfo.Data, [&](const DO::OrviSign& r) { Item("orvi_signin", Id(r.id), "item", r.item, kOrvi); });
        Rows(orvi.wardrobe.Data,
             [&](const DO::OrviWardrobe& r) { Item("orvi_cloth", Id(r.id), "itemid", r.itemid, kOrvi); });
        Rows(orvi.videoInfo.Data,
             [&](const DO::OrviVideo& r) { Item("orvi_video", Id(r.id), "itemid", r.itemid, kOrvi); });
        // One card can grant several items; each missing one gets its own finding under the same
        // "current" label.
        Rows(orvi.moonCard.Data, [&](const DO::OrviMoonCard& r) {
            for (const auto& item : r.itemList)
                Item("orvi_vip", "current " + std::to_string(r.current), "items", item.equipID, kOrvi);
        });
        Rows(suvex.signinInfo.Data,
             [&](const DS::SuvexSignin& r) { Item("signinInfo", Id(r.id), "item", r.item, kSuvex); });
        Rows(suvex.videoInfo.Data,
             [&](const DS::SuvexVideo& r) { Item("videoInfo", Id(r.id), "itemid", r.itemid, kSuvex); });
        Rows(suvex.wardrobeInfo.Data,
             [&](const DS::SuvexWardrobe& r) { Item("clothesInfo", Id(r.id), "itemid", r.itemid, kSuvex); });
        // The items column is text, so it is split first. Item then ignores what is not positive:
        // of "101,0,-1" only 101 is looked up.
        Rows(suvex.weekTaskInfo.Data, [&](const DS::SuvexWeekTask& r) {
            for (int id : NumbersOf(r.items)) Item("weekTaskInfo", Id(r.id), "items", id, kSuvex);
        });

        // Guides: each guide starts at step 1 and its steps follow one by one;
        // a step that passes to the next guide finds it.
        Rows(orvi.guide.Data, [&](const DO::OrviGuide& r) {
            const std::string row = Id(r.id) + " skip " + std::to_string(r.skip);
            // Testing only the step just before is enough, since that step's own row is tested in
            // turn, back to step 1. With steps 1, 2 and 4, only step 4 is reported.
            if (r.skip > 1 && !orvi.GetGuide(r.id, r.skip - 1))
                Find(TablePath("orvi_guide"), row, "skip", "no step " + std::to_string(r.skip - 1) + " before it");
            Target(TablePath("orvi_guide"), row, "target", r.target);
            Target(TablePath("orvi_guide"), row, "starttarget", r.starttarget);
        });
        Rows(suvex.guideInfo.Data, [&](const DS::SuvexGuide& r) {
            const std::string row = "guide " + std::to_string(r.guide) + " skip " + std::to_string(r.skip);
            if (r.skip > 1 && !suvex.GetGuide(r.guide, r.skip - 1))
                Find(TablePath("guideInfo"), row, "skip", "no step " + std::to_string(r.skip - 1) + " before it");
            // The flag counts only on the last step of a guide. If guide 4 has steps 1 to 3, the
            // flag on step 3 needs step 1 of guide 5, and the flag on step 1 or 2 is ignored. A
            // step in front of a gap also counts as last.
            const bool last = !suvex.GetGuide(r.guide, r.skip + 1);
            if (r.isSkipToNext && last && !suvex.GetGuide(r.guide + 1, 1))
                Find(TablePath("guideInfo"), row, "isSkipToNext", "no guide " + std::to_string(r.guide + 1));
            Target(TablePath("guideInfo"), row, "target", r.target);
        });
    }

    // A guide target column: "Name(param,...);..." with a name and a closed
    // parameter list in every item, as the guide pages read it.
    void Target(const std::string& file, const std::string& row, const char* field, const std::string& column) {
        // Each parsed target is put together again and must occur word for word in the column. If
        // name "Open" and param "3" are read from "Open(3", the rebuilt "Open(3)" is not found
        // there, so the unclosed call is reported.
        for (const SuvexUiGuideText::Target& t : SuvexUiGuideText::Targets(column)) {
            const std::string item = t.name + "(" + t.param + ")";
            if (t.name.empty() || column.find(item) == std::string::npos)
                Find(file, row, field, "target \"" + column + "\" is not a call Name(params)");
        }
    }

    // --- language ---

    void ErrorRows() {
        // The indexes come from the tip class itself, so a text added there is checked without a
        // change here. The label writes out scene 4 and page 3 by hand and has to follow the two
        // constants if they change.
        for (int index : SuvexUiErrorTip::ErrorRows())
            if (!language.GetSuvexLanguage(kPageScene, kErrorPage, index))
                Find(TablePath(ConfigLanguage::TABLE_NAME), "scene 4 page 3 index " + std::to_string(index), "language",
                     "no Suvex error text the tips show");
    }

    // --- bench scenarios ---

    // A refusal a Suvex scenario answers shows the tip of its reply: the code
    // needs its reason and both error texts their rows, else the player reads
    // a bare heading or a number. Orvi words its refusals with built-in texts.
    void ScenarioCodes() {
        // A folder given in the options goes first, else "scenarios" inside the content folder.
        // Scenarios are optional, so a missing folder ends the pass without a finding.
        std::string dir = options.scenarioDir;
        if (dir.empty()) dir = (fs::path(options.contentDir) / "scenarios").string();
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) return;
        using A = SuvexUiErrorTip::Action;
        // Links a reply message to the action whose tip it raises; several messages may share an
        // action, as the two DAILY_RUN ones do. A message not listed here is not checked, so a new
        // reply with a tip needs an entry. The transparent std::less<> lets find take a
        // string_view without building a string.
        static const std::map<std::string, A, std::less<>> kReplies = {
            {"SC_PlayerSetSchedule", A::ARRANGE},
            {"SC_PlayerScheduleRemove", A::CANCEL},
            {"SC_PlayerScheduleProceed", A::RUN},
            {"SC_PlayerApplyKey", A::EXCHANGE},
            {"SC_ReStart", A::RESTART},
            {"SC_LinkMobilePhone", A::LINK_PHONE},
            {"SC_LinkWeChat", A::LINK_WEIXIN},
            {"SC_MarketItem", A::SHOP_BUY},
            {"SC_PlayerProcessScheme", A::DAILY_RUN},
            {"SC_PlayerFastProcessScheme", A::DAILY_RUN},
            {"SC_PlayerMainVideoUnlocked", A::UNLOCK_VIDEO},
            {"SC_MomoryUnLocked", A::BUY_MEMORY},
            {"SC_PlayerFinishScheme", A::DAILY_FINISH},
            {"SC_UnlockPlayerFastScheme", A::DAILY_FAST},
            {"SC_UnlockClothes", A::UNLOCK_WARDROBE},
            {"SC_PlayerPowerReward", A::POWER_RECEIVE},
        };
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        // Directory order is unspecified, so the files are sorted to give the same order of
        // findings on each run.
        std::sort(files.begin(), files.end());
        // The parser is reused, and loading the next file invalidates the previous document and
        // the string views into it. Whatever a finding needs is therefore copied into strings
        // inside the loop.
        simdjson::dom::parser parser;
        for (const fs::path& path : files) {
            const std::string file = "scenarios/" + path.filename().string();
            simdjson::dom::element doc;
            if (parser.load(path.string()).get(doc)) {
                Find(file, "", "", "unreadable scenario");
                continue;
            }
            std::string_view catalogue;
            // A scenario that names no catalogue counts as Orvi and is thus skipped by the next
            // test, as is a Suvex one without answers.
            if (doc["catalogue"].get(catalogue)) catalogue = "Orvi";
            simdjson::dom::array answers;
            if (catalogue != "Suvex" || doc["answers"].get(answers)) continue;
            size_t index = 0;
            for (simdjson::dom::element answer : answers) {
                // Counted before the early continue, so the number is the answer's position in the
                // file, from 0, even when earlier answers send nothing.
                const size_t at = index++;
                simdjson::dom::array sends;
                if (answer["send"].get(sends)) continue;
                for (simdjson::dom::element send : sends) {
                    std::string_view message;
                    int64_t result = 0;
                    // Result 0 is no refusal. A message without fields, or without a whole-number
                    // result, is passed over as well, since the error travels through the chained
                    // lookups.
                    if (send["message"].get(message) || send["fields"]["result"].get(result) || result == 0) continue;
                    auto reply = kReplies.find(message);
                    if (reply == kReplies.end()) continue;
                    const std::string row = "answer " + std::to_string(at) + " " + std::string(message);
                    const std::string code = std::to_string(result);
                    // No rows at all means the code has no reason for this action. That is
                    // reported once and the text lookups are skipped, as there is no index to look
                    // up.
                    const auto rows = SuvexUiErrorTip::RowsOf(reply->second, static_cast<int>(result));
                    if (!rows) {
                        Find(file, row, "result", "refusal " + code + " has no reason: the tip shows the bare code");
                        continue;
                    }
                    for (int text : *rows)
                        if (!language.GetSuvexLanguage(kPageScene, kErrorPage, text))
                            Find(file, row, "result",
                                 "refusal " + code + ": no error text scene 4 page 3 index " + std::to_string(text));
                }
            }
        }
    }

    // --- templates ---

    void TemplateAssets(const std::string& file, const std::string& path, const plat::Template::Node& node, int game) {
        // Joins the node names into a path such as "Root/Panel/Icon", which becomes the row of the
        // finding. The path is empty only for the root node of a template.
        const std::string here = path.empty() ? node.name : path + "/" + node.name;
        // Unlike in the table rows, only an empty name means no picture here; "0" would be looked
        // up.
        auto picture = [&](const char* field, const std::string& name) {
            if (!name.empty() && !pictures.HasPicture(name, game))
                Find(file, here, field, "no picture \"" + name + "\"");
        };
        if (node.image) picture("image.sprite", node.image->sprite);
        if (node.rawImage) picture("rawImage.texture", node.rawImage->texture);
        // A card that is itself the root of its template is exempt from the frame test, because
        // the path is still empty there.
        for (const auto& component : node.components) {
            // A card placed on a screen without its frames draws its frame
            // image as a white rectangle over the picture.
            if (component.kind->name == "OrviUiCard" && !path.empty())
                for (const char* frame : {"frameS", "frameA", "frameB", "frameC"}) {
                    // Tests only that the component sets the field at all; it does not look at the
                    // value.
                    const bool named = std::any_of(component.values.begin(), component.values.end(),
                                                   [&](const auto& v) { return v.first->name == frame; });
                    if (!named) Find(file, here, std::string("OrviUiCard.") + frame, "names no picture");
                }
            // An extra check for this one kind; its fields still go through the general loop
            // below.
            if (component.kind->name == "OrviResources") ResourceNames(file, here, component, game);
            for (const auto& [field, value] : component.values) {
                if (field->shape != plat::ComponentRegistry::Shape::Asset) continue;
                const std::string expected = field->expected;
                const std::string name = component.kind->name + "." + field->name;
                // A list and a single value are brought into one form, pointers into the
                // template's own values, so that one loop can check both.
                std::vector<const plat::FieldValue*> values;
                if (value.type == plat::FieldValue::Type::List)
                    for (const auto& v : value.list) values.push_back(&v);
                else
                    values.push_back(&value);
                // A list field says only "a list": its names may be of any kind.
                const bool picture = expected.find("texture") != std::string::npos;
                // The kind of asset is read from the wording of the field's expected text. Where
                // none of the three words occurs, as with "a list", any becomes true and the name
                // may be a picture, a clip or a template.
                const bool clip = expected.find("clip") != std::string::npos;
                const bool nested = expected.find("template") != std::string::npos;
                const bool any = !picture && !clip && !nested;
                for (const plat::FieldValue* v : values) {
                    if (v->type != plat::FieldValue::Type::Text || v->text.empty()) continue;
                    // The template names must be complete by now, which is why Templates loads
                    // everything before it calls this method.
                    const bool found = ((picture || any) && pictures.HasPicture(v->text, game)) ||
                                       ((clip || any) && pictures.HasClip(v->text)) ||
                                       ((nested || any) && templates.count(v->text));
                    if (found) continue;
                    const char* what = picture ? "picture" : clip ? "clip" : nested ? "template" : "asset";
                    Find(file, here, name, std::string("no ") + what + " \"" + v->text + "\"");
                }
            }
        }
        // The path of this node becomes the prefix for its children, so the whole tree is walked
        // depth first.
        for (const auto& child : node.children) TemplateAssets(file, here, child, game);
    }

    // The Orvi resources answer the names the screens ask for: every small
    // icon (as the game looks it up, by exact or spelt name) and a download
    // background; a listed picture that is not there does not answer.
    void ResourceNames(const std::string& file, const std::string& here, const plat::Template::ComponentSpec& component,
                       int game) {
        // Only names whose picture exists are collected. One broken entry can therefore lead to
        // two findings: its picture is missing, and the icon it should supply has no answer.
        auto listed = [&](const char* field) {
            std::vector<std::string> names;
            for (const auto& [f, value] : component.values)
                if (f->name == field)
                    for (const plat::FieldValue& v : value.list)
                        if (v.type == plat::FieldValue::Type::Text && pictures.HasPicture(v.text, game))
                            names.push_back(v.text);
            return names;
        };
        const std::vector<std::string> small = listed("iconSmallList");
        for (const char* name : OrviResources::SMALL_ICON_NAMES)
            if (std::none_of(small.begin(), small.end(),
                             [&](const std::string& s) { return OrviResources::NameMatches(s, name); }))
                Find(file, here, "OrviResources.iconSmallList", std::string("no small icon \"") + name + "\"");
        // A list whose pictures are all missing counts as empty here too.
        if (listed("loadingResBgList").empty())
            Find(file, here, "OrviResources.loadingResBgList", "no loading background");
    }

    // Keeps the parsed templates alive between loading and checking. The map is keyed by the label
    // used in findings, so the checks run in label order.
    std::map<std::string, std::pair<std::string, plat::TemplatePtr>> templateFiles;
    // Launcher templates and bundle templates share this one set of names, so either kind can
    // refer to the other.
    std::set<std::string, std::less<>> templates;

    // Works in two rounds: first all templates are loaded and their names collected, then their
    // contents are checked. Checking each one as it loads would report a template as missing just
    // because it comes later in the order.
    void Templates() {
        // Launcher templates by file stem, then the templates of the bundles.
        if (!options.launcherTemplates.empty()) {
            std::error_code ec;
            std::vector<fs::path> files;
            for (const auto& entry : fs::recursive_directory_iterator(options.launcherTemplates, ec))
                if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const fs::path& p : files) {
                const std::string file = fs::relative(p, options.launcherTemplates).string();
                std::string error;
                plat::TemplatePtr tpl = plat::Template::Load(p.string(), &error, registry);
                if (!tpl) {
                    // A template that fails to load is not added to the names, so templates that
                    // refer to it are reported as well.
                    Find(file, "", "", error);
                    continue;
                }
                // The label keeps the relative path but the name is the bare stem: "ui/Shop.json"
                // is referred to as "Shop". Files with the same stem in different folders share
                // that name.
                templates.insert(p.stem().string());
                templateFiles[file] = {file, tpl};
            }
        }
        for (const auto& [bundleName, bundle] : bundles)
            for (const std::string& name : bundle->Names(plat::Bundle::Kind::Template)) {
                const std::string file = std::string(kBundleFolder) + "/" + bundleName + "/" + name;
                std::string error;
                // The name was listed by this same bundle as a template, and the dereference
                // relies on that.
                plat::TemplatePtr tpl = plat::Template::Parse(*bundle->GetTemplate(name), name, &error, registry);
                if (!tpl) {
                    Find(file, "", "", error);
                    continue;
                }
                templates.insert(name);
                templateFiles[file] = {file, tpl};
            }
        // Game 0 is neither of the two game numbers: a template is not tied to one game here.
        for (const auto& [file, entry] : templateFiles) TemplateAssets(file, "", entry.second->root(), 0);
    }
};

ContentCheck::ContentCheck(Options options) : options_(std::move(options)) {}
ContentCheck::~ContentCheck() = default;

// Each call starts with an empty State and reads the folder again, so findings do not pile up over
// repeated runs.
std::vector<ContentFinding> ContentCheck::Run() {
    State state(options_);
    // A wrong folder gives this single finding; going on would add one for each table that cannot
    // be found.
    if (!fs::is_directory(options_.contentDir)) {
        state.Find(options_.contentDir, "", "", "no such content folder");
        return state.findings;
    }
    state.ReadAll();
    state.OrviRows();
    state.SuvexRows();
    state.Stories();
    state.References();
    state.ErrorRows();
    state.ScenarioCodes();
    state.Templates();
    return state.findings;
}
