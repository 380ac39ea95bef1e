/*
 * Loads the Suvex tables from text into typed row lists and answers look-ups on them by linear
 * scan. Analytical pulls the table texts through the source callbacks, then LoadStories reads the
 * dialogue tables that the freshly loaded story-resource rows name, so that table has to come
 * first. A table that fails is left without rows and does not stop the ones after it. Look-ups
 * return pointers into the lists, with the dialogue steps as the exception: those are copied.
 */
#include "suvex/config/ConfigSuvex.h"

#include "platform/core/Log.h"

namespace {

using D = ConfigDefSuvex;

// Drops the old rows before anything can fail, so a failed reload leaves an empty table instead of
// stale rows.
template <class T>
bool Parse(std::string_view tableName, const std::string* text, ConfigDef::ConfigList<T>& out) {
    out.Data.reset();
    if (!text) {
        plat::Log("config " + std::string(tableName) + " : no text");
        return false;
    }
    return ConfigDef::Parse(*text, out, tableName);
}

}  // namespace

// Each name here needs its branch in LoadTable; a name without one would load nothing and only
// return false. The list is built once, on the first call.
const std::vector<std::string>& ConfigSuvex::TableNames() {
    static const std::vector<std::string> names = {
        "basicInfo",      "affairInfo",   "mainStoryInfo", "itemInfo",  "videoInfo",   "signinInfo",     "weekTaskInfo",
        "shangchengInfo", "storyResInfo", "clothesInfo",   "guideInfo", "richangInfo", "richanglineInfo"};
    return names;
}

// Table names and members differ in places: itemInfo fills equip, shangchengInfo fills shopInfo,
// clothesInfo fills wardrobeInfo and richangInfo fills dailyInfo.
bool ConfigSuvex::LoadTable(std::string_view name, const std::string* text) {
    if (name == "basicInfo") return Parse(name, text, basicInfo);
    if (name == "affairInfo") return Parse(name, text, affairInfo);
    if (name == "mainStoryInfo") return Parse(name, text, mainStory);
    if (name == "itemInfo") return Parse(name, text, equip);
    if (name == "videoInfo") return Parse(name, text, videoInfo);
    if (name == "signinInfo") return Parse(name, text, signinInfo);
    if (name == "weekTaskInfo") return Parse(name, text, weekTaskInfo);
    if (name == "shangchengInfo") return Parse(name, text, shopInfo);
    if (name == "storyResInfo") return Parse(name, text, storyResInfo);
    if (name == "clothesInfo") return Parse(name, text, wardrobeInfo);
    if (name == "guideInfo") return Parse(name, text, guideInfo);
    if (name == "richangInfo") return Parse(name, text, dailyInfo);
    if (name == "richanglineInfo") return Parse(name, text, stroyLineInfo);
    return false;
}

void ConfigSuvex::Analytical() {
    // The result is ignored on purpose of the loop: one bad table must not keep the rest from
    // loading.
    for (const std::string& name : TableNames()) LoadTable(name, sources.config ? sources.config(name) : nullptr);
    // The local pointer keeps the bundle alive while LoadStories reads texts from it.
    plat::BundlePtr bundle = sources.storyBundle ? sources.storyBundle() : nullptr;
    LoadStories(bundle.get());
}

void ConfigSuvex::LoadStories(const plat::Bundle* bundle) {
    if (!storyResInfo.Data) return;
    for (const D::SuvexStoryRes& row : *storyResInfo.Data) {
        // Dialogue already stored is not read again, so a second Analytical keeps it. A name that
        // failed earlier is not in the map and gets another try.
        if (row.type != 7 || storyInfo.count(row.name)) continue;
        const std::string* text = bundle ? bundle->GetText(row.name) : nullptr;
        if (!text) {
            plat::Log("storyResInfo : " + row.name + " is not in the story bundle");
            continue;
        }
        ConfigList<D::SuvexStory> steps;
        // Stored only after a good parse, so storyInfo holds no entry for an unreadable dialogue.
        if (Parse("story " + row.name, text, steps)) storyInfo.emplace(row.name, std::move(steps));
    }
}

const D::SuvexAffairInfo* ConfigSuvex::GetEventInfo(int id) const {
    return ConfigDef::First(affairInfo, [&](const D::SuvexAffairInfo& r) { return r.id == id; });
}

std::optional<std::vector<D::SuvexStory>> ConfigSuvex::GetStroyInfo(std::string_view id) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    // The key is text: "7" and "07" are different stories.
    auto it = storyInfo.find(id);
    if (it == storyInfo.end() || !it->second.Data) return std::nullopt;
    // Copies the whole step list, nested vectors included, so the caller may change it or keep it
    // across a reload.
    return *it->second.Data;
}

const D::SuvexMainStory* ConfigSuvex::GetMainStroyInfo(int id) const {
    return ConfigDef::First(mainStory, [&](const D::SuvexMainStory& r) { return r.id == id; });
}

const D::SuvexEquip* ConfigSuvex::GetEquip(int id) const {
    return ConfigDef::First(equip, [&](const D::SuvexEquip& r) { return r.id == id; });
}

ConfigSuvex::RowList<D::SuvexSignin> ConfigSuvex::GetSign(int week) const {
    return ConfigDef::All(signinInfo, [&](const D::SuvexSignin& r) { return r.week == week; });
}

const D::SuvexSignin* ConfigSuvex::GetSign(int week, int day) const {
    return ConfigDef::First(signinInfo, [&](const D::SuvexSignin& r) { return r.week == week && r.day == day; });
}

const D::SuvexVideo* ConfigSuvex::GetVideo(std::string_view name) const {
    return ConfigDef::First(videoInfo, [&](const D::SuvexVideo& r) { return r.name == name; });
}

const D::SuvexVideo* ConfigSuvex::GetVideo(int id) const {
    return ConfigDef::First(videoInfo, [&](const D::SuvexVideo& r) { return r.id == id; });
}

ConfigSuvex::RowList<D::SuvexVideo> ConfigSuvex::GetVideoList(int type) const {
    return ConfigDef::All(videoInfo, [&](const D::SuvexVideo& r) { return r.videotype == type; });
}

const D::SuvexWeekTask* ConfigSuvex::GetWeekTask(int id) const {
    return ConfigDef::First(weekTaskInfo, [&](const D::SuvexWeekTask& r) { return r.id == id; });
}

ConfigSuvex::RowList<D::SuvexShop> ConfigSuvex::GetShopList(int shopType) const {
    return ConfigDef::All(shopInfo, [&](const D::SuvexShop& r) { return r.type == shopType; });
}

const D::SuvexShop* ConfigSuvex::GetShopItem(int id) const {
    return ConfigDef::First(shopInfo, [&](const D::SuvexShop& r) { return r.id == id; });
}

const D::SuvexStoryRes* ConfigSuvex::GetRes(std::string_view name) const {
    return ConfigDef::First(storyResInfo, [&](const D::SuvexStoryRes& r) { return r.name == name; });
}

const D::SuvexWardrobe* ConfigSuvex::GetWardrobe(int id) const {
    return ConfigDef::First(wardrobeInfo, [&](const D::SuvexWardrobe& r) { return r.id == id; });
}

const D::SuvexBase* ConfigSuvex::GetBase(int stroyID) const {
    return ConfigDef::First(basicInfo, [&](const D::SuvexBase& r) { return r.storyID == stroyID; });
}

const D::SuvexBase* ConfigSuvex::GetSuvexBase() const { return GetBase(sources.gameID ? sources.gameID() : 0); }

const D::SuvexGuide* ConfigSuvex::GetGuide(int guide, int skip) const {
    return ConfigDef::First(guideInfo, [&](const D::SuvexGuide& r) { return r.guide == guide && r.skip == skip; });
}

const D::SuvexStroyLine* ConfigSuvex::GetStroyLine(int eventID) const {
    return ConfigDef::First(stroyLineInfo, [&](const D::SuvexStroyLine& r) { return r.ID == eventID; });
}
