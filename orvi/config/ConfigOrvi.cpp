/*
 * Turns the text of each table into rows, splits the packed text fields of some tables into lists,
 * and answers look-ups on the result. A load runs from Analytical through LoadTable to Parse, and
 * for tables with packed fields on to their own Ani step. Stories and packed videos come last,
 * because they read the rows of two loaded tables. The splitting helpers hand out views into a
 * row's own text, so that text must stay unchanged while its list is built. Look-ups on table rows
 * go through First or All, which add the test on the selected game.
 */
#include "orvi/config/ConfigOrvi.h"

#include <algorithm>

#include "hux/Hux_StringCodeNumber.h"
#include "platform/core/Log.h"
#include "platform/core/LogDetail.h"
#include "platform/io/Files.h"

namespace {

using D = ConfigDefOrvi;

// The game a row belongs to, as First and All compare it. The plain overload below wins over this
// template for OrviBase, whose rows keep the game in storyID. A new row type without a gid needs
// such an overload too, or First and All do not compile for it.
template <class T>
int GameOf(const T& row) {
    return row.gid;
}
int GameOf(const D::OrviBase& row) { return row.storyID; }

// Where a packed field comes from, for the log line of a bad piece.
struct Place {
    // Both texts are views; the callers pass literals, which outlive the Place. The row counts
    // from 0 in stored order.
    std::string_view table;
    size_t row;
    std::string_view key;
};

// The piece is quoted so that an empty or blank one can still be seen in the log.
void LogBadPiece(const Place& at, std::string_view piece) {
    plat::Log("config " + std::string(at.table) + " : row " + std::to_string(at.row) + " " + std::string(at.key) +
              " : \"" + std::string(piece) + "\" is not a number, item dropped");
}

// Gives the number, or nothing after a log line that names the place. What is lost then is up to
// the caller: IntList drops one number, Ints makes its caller drop the whole item.
std::optional<int> Int(std::string_view piece, const Place& at) {
    // Most pieces are plain digits, at most nine with an optional '-': read
    // those here; the rest (blanks, '+', large or bad numbers) as ParseInt.
    const bool negative = !piece.empty() && piece.front() == '-';
    // A lone "-" has 0 digits and a ten-digit piece has 10, so both skip the quick path. Nine
    // digits reach at most 999999999, which fits an int, so the sum below cannot overflow.
    const size_t digits = piece.size() - (negative ? 1 : 0);
    if (digits >= 1 && digits <= 9) {
        int value = 0;
        size_t i = negative ? 1 : 0;
        for (; i < piece.size(); ++i) {
            // The difference is unsigned, so one test refuses characters on both sides of the
            // digits: '7' gives 7, while '+' gives 43 - 48, which wraps far above 9.
            const unsigned d = static_cast<unsigned char>(piece[i]) - '0';
            if (d > 9) break;
            value = value * 10 + static_cast<int>(d);
        }
        // The end is reached only if every character was a digit. "-12" starts at i = 1, builds 1
        // and then 12, and returns -12; "12a" stops at i = 2 and goes on to ParseInt.
        if (i == piece.size()) return negative ? -value : value;
    }
    auto value = Hux_StringCodeNumber::ParseInt(piece);
    if (!value) LogBadPiece(at, piece);
    return value;
}

// Calls `piece` with each piece of `text` between `separator`s, empty pieces
// included; nothing for an empty text (as Hux_UtilString::CutString).
template <class Piece>
void EachPiece(std::string_view text, char separator, Piece&& piece) {
    if (text.empty()) return;
    // Pieces are short: a plain loop beats a call to memchr per piece.
    const char* start = text.data();
    const char* const end = start + text.size();
    for (const char* p = start; p != end; ++p)
        if (*p == separator) {
            piece(std::string_view(start, static_cast<size_t>(p - start)));
            start = p + 1;
        }
    // The last piece has no separator behind it. "1;2;" therefore gives "1", "2" and an empty
    // piece, and a text without any separator is handed over whole.
    piece(std::string_view(start, static_cast<size_t>(end - start)));
}

// The pieces of `text` at `separator` read as integers; none for an empty
// text. A piece that is not a number is dropped.
std::optional<std::vector<int>> IntList(std::string_view text, char separator, const Place& at) {
    // Nothing and an empty list differ: an empty text gives nothing, a text whose pieces were all
    // dropped gives an empty list.
    if (text.empty()) return std::nullopt;
    std::vector<int> out;
    // There is one piece more than there are separators, so "4;5;6" reserves 3 and push_back does
    // not have to grow the list.
    out.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    EachPiece(text, separator, [&](std::string_view piece) {
        if (auto value = Int(piece, at)) out.push_back(*value);
    });
    return out;
}

using Fields = std::vector<std::string_view>;

// Items at ';', each cut at ','; `add` gets the fields of each item with at
// least `minFields` of them and returns false to drop it. The fields point
// into `text`.
template <class Add>
void EachItem(std::string_view text, size_t minFields, Add&& add) {
    // One buffer per thread and per kind of `add`, so its memory is reused from item to item. Its
    // content lasts until `add` returns: whatever is to be kept must be copied out there.
    thread_local Fields fields;
    EachPiece(text, ';', [&](std::string_view item) {
        fields.clear();
        EachPiece(item, ',', [&](std::string_view field) { fields.push_back(field); });
        // A short item is skipped without a log line. This also swallows the empty item after a
        // closing ';': "1,2;" gives one item of two fields and one of none. Extra fields are
        // passed on, and `add` may ignore them.
        if (fields.size() >= minFields) add(static_cast<const Fields&>(fields));
    });
}

// Reads every field of `fields` named by `ints` as integers into `out`;
// false (logged) when one is not a number.
template <size_t N>
bool Ints(const Fields& fields, const size_t (&index)[N], int* (&&out)[N], const Place& at) {
    // Each index must be below the minFields given to EachItem, since no range is checked here.
    // Values are written as they are read, so after a false some targets are already filled and
    // the caller must throw its record away.
    for (size_t i = 0; i < N; ++i) {
        auto value = Int(fields[index[i]], at);
        if (!value) return false;
        *out[i] = *value;
    }
    return true;
}

// Replaces the rows of one list from JSON text and tells whether that worked. Every failure gets a
// log line under the table's name, so callers need not log again.
template <class T>
bool Parse(std::string_view tableName, const std::string* text, ConfigDef::ConfigList<T>& out) {
    // The old rows go before anything can fail, so a null text leaves no rows instead of the
    // previous ones.
    out.Data.reset();
    if (!text) {
        plat::Log("config " + std::string(tableName) + " : no text");
        return false;
    }
    std::string error;
    // Called for a single bad row, with the reason; it only logs, and the result of Parse comes
    // from ReadJsonTableRows.
    auto dropped = [&](size_t row, const std::string& why) {
        plat::Log("config " + std::string(tableName) + " : row " + std::to_string(row) + " dropped (" + why + ")");
    };
    if (plat::ReadJsonTableRows(*text, out.Data, dropped, &error)) return true;
    plat::Log("config " + std::string(tableName) + " : " + error);
    return false;
}

}  // namespace

// A name added here also needs its branch in LoadTable, which answers false for a name it does not
// know. The list is built on the first call and lives until the program ends, so the reference may
// be kept.
const std::vector<std::string>& ConfigOrvi::TableNames() {
    static const std::vector<std::string> names = {
        "orvi_basic",       "orvi_tip",       "orvi_gift",       "orvi_affair",     "orvi_lianai",
        "orvi_video",       "orvi_storyres",  "orvi_item",       "orvi_shangcheng", "orvi_signin",
        "orvi_character",   "orvi_equipment", "orvi_cloth",      "orvi_ccloth",     "orvi_label",
        "orvi_compose",     "orvi_level",     "orvi_mainlevel",  "orvi_equiplevel", "orvi_instance",
        "orvi_instanceall", "orvi_guide",     "orvi_invitation", "orvi_vip",        "orvi_daily"};
    return names;
}

// Replacing a table ends the life of the row pointers handed out from it, so callers must look
// their rows up again. Each derivation step reads just its own table, which lets a single table be
// reloaded alone.
bool ConfigOrvi::LoadTable(std::string_view name, const std::string* text) {
    if (name == "orvi_basic") return Parse(name, text, basicInfo);
    if (name == "orvi_tip") return Parse(name, text, tipInfo);
    if (name == "orvi_gift") return Parse(name, text, gift);
    if (name == "orvi_affair") return Parse(name, text, eventInfo);
    if (name == "orvi_lianai") return Parse(name, text, stroyLineInfo);
    if (name == "orvi_video") return Parse(name, text, videoInfo);
    if (name == "orvi_storyres") return Parse(name, text, storyResInfo);
    if (name == "orvi_item") return Parse(name, text, equip);
    if (name == "orvi_shangcheng") return Parse(name, text, shopInfo);
    if (name == "orvi_signin") return Parse(name, text, signInfo);
    if (name == "orvi_character") {
        // The result is kept aside because the derivation step does not change it. The step may
        // run after a failed Parse too: it returns at once when the table has no rows.
        bool ok = Parse(name, text, characterInfo);
        AniCharacter();
        return ok;
    }
    if (name == "orvi_equipment") {
        bool ok = Parse(name, text, girlEquip);
        AniGirlEquip();
        return ok;
    }
    if (name == "orvi_cloth") return Parse(name, text, wardrobe);
    if (name == "orvi_ccloth") return Parse(name, text, characterWardrobe);
    if (name == "orvi_label") return Parse(name, text, label);
    if (name == "orvi_compose") return Parse(name, text, compose);
    if (name == "orvi_level") return Parse(name, text, level);
    if (name == "orvi_mainlevel") return Parse(name, text, mainLevel);
    if (name == "orvi_equiplevel") return Parse(name, text, equipLevel);
    if (name == "orvi_instance") {
        bool ok = Parse(name, text, chapter);
        AniChapter();
        return ok;
    }
    if (name == "orvi_instanceall") {
        bool ok = Parse(name, text, chapterMain);
        AniChapterMain();
        return ok;
    }
    if (name == "orvi_guide") return Parse(name, text, guide);
    if (name == "orvi_invitation") {
        bool ok = Parse(name, text, invitation);
        AniInvitation();
        return ok;
    }
    if (name == "orvi_vip") {
        bool ok = Parse(name, text, moonCard);
        AniMoonCard();
        return ok;
    }
    if (name == "orvi_daily") return Parse(name, text, daily);
    return false;
}

// A table that fails does not stop the others, as the result of LoadTable is not read. Without a
// config source every table is emptied and logged as having no text.
void ConfigOrvi::Analytical() {
    for (const std::string& name : TableNames()) LoadTable(name, sources.config ? sources.config(name) : nullptr);
    // This local keeps the bundle for the whole of LoadStories, which gets a bare pointer. A null
    // bundle is allowed: stories not loaded yet are then logged as missing.
    plat::BundlePtr bundle = sources.storyBundle ? sources.storyBundle() : nullptr;
    LoadStories(bundle.get());
    AniVideoLocal();
}

// Sorts the characters by rising quality, then fills their lists and maxlevel. The sort comes
// first because it moves whole rows.
void ConfigOrvi::AniCharacter() {
    if (!characterInfo.Data) return;
    auto& rows = *characterInfo.Data;
    // Stable, so rows of equal quality keep their table order. The order is
    // found on (quality, index) pairs and the rows are moved once.
    std::vector<std::pair<int, size_t>> order(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) order[i] = {rows[i].quality, i};
    // The index is the second half of each pair, so no two pairs are equal and a plain sort keeps
    // table order among equals. Qualities 3, 1, 3 become (3,0), (1,1), (3,2) and sort to the rows
    // 1, 0, 2.
    std::sort(order.begin(), order.end());
    std::vector<D::OrviCharacter> sorted;
    sorted.reserve(rows.size());
    for (const auto& [quality, i] : order) sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
    // From here i is the place after sorting, and so is the row number in the log lines below.
    for (size_t i = 0; i < rows.size(); ++i) {
        D::OrviCharacter& row = rows[i];
        row.labelList = IntList(row.label, ';', {"orvi_character", i, "label"});
        row.equipList = IntList(row.equip, ';', {"orvi_character", i, "equip"});
        row.levelUplist.clear();
        // Stays 0 when no step can be read.
        row.maxlevel = 0;
        const Place levelup{"orvi_character", i, "levelup"};
        // An item reads level, icon, videoIcon, acting, talent, exert, minTotal, maxTotal.
        // "2,a,b,10,20,30,40,50" gives level 2, icon "a", videoIcon "b", acting 10 and maxTotal
        // 50. One bad number drops the whole step.
        EachItem(row.levelup, 8, [&](const Fields& f) {
            D::OrviCharacterLevelUp step;
            if (!Ints(f, {0, 3, 4, 5, 6, 7},
                      {&step.level, &step.acting, &step.talent, &step.exert, &step.minTotal, &step.maxTotal}, levelup))
                return;
            step.icon.assign(f[1]);
            step.videoIcon.assign(f[2]);
            // Takes the largest level of the accepted steps, so their order in the text does not
            // matter: levels 1, 3, 2 give 3.
            row.maxlevel = std::max(row.maxlevel, step.level);
            row.levelUplist.push_back(std::move(step));
        });
        // Both event texts have the same form, so one reader fills either list: "2,101;5,102"
        // gives event 101 at level 2 and event 102 at level 5. The key is there for the log line.
        auto events = [&](const std::string& text, std::vector<D::OrviCharacterWeiXinPhoneEvent>& out,
                          std::string_view key) {
            out.clear();
            const Place at{"orvi_character", i, key};
            EachItem(text, 2, [&](const Fields& f) {
                D::OrviCharacterWeiXinPhoneEvent event;
                if (Ints(f, {0, 1}, {&event.level, &event.eventID}, at)) out.push_back(event);
            });
        };
        events(row.weixin, row.weiXinEventList, "weixin");
        events(row.phone, row.phoneEventList, "phone");
    }
}

// Fills the label lists and level steps of the equipment. Each list is cleared first, so running
// the step again does not double it.
void ConfigOrvi::AniGirlEquip() {
    if (!girlEquip.Data) return;
    auto& rows = *girlEquip.Data;
    for (size_t i = 0; i < rows.size(); ++i) {
        D::OrviGirlEquip& row = rows[i];
        row.labelList.clear();
        const Place labelAt{"orvi_equipment", i, "label"};
        EachItem(row.label, 2, [&](const Fields& f) {
            D::OrviGirlEquipLabel entry;
            // The first field is the level and all others are label ids: "1,10,11" gives level 1
            // with ids 10 and 11. A bad number drops the whole entry, and the return leaves just
            // this item, so the next one is still read.
            for (size_t k = 0; k < f.size(); ++k) {
                auto value = Int(f[k], labelAt);
                if (!value) return;
                if (k == 0)
                    entry.level = *value;
                else
                    entry.labelIDList.push_back(*value);
            }
            row.labelList.push_back(std::move(entry));
        });
        row.levelUpList.clear();
        const Place levelAt{"orvi_equipment", i, "levelup"};
        EachItem(row.levelup, 4, [&](const Fields& f) {
            D::OrviGirlEquipLevelUp step;
            if (Ints(f, {0, 1, 2, 3}, {&step.level, &step.acting, &step.talent, &step.exert}, levelAt))
                row.levelUpList.push_back(step);
        });
    }
}

// These two fields are flat lists cut at ',', unlike the ';' lists of the characters. An empty
// text leaves its list unset.
void ConfigOrvi::AniChapter() {
    if (!chapter.Data) return;
    auto& rows = *chapter.Data;
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].labelTypeList = IntList(rows[i].labeltype, ',', {"orvi_instance", i, "labeltype"});
        rows[i].scoreList = IntList(rows[i].star, ',', {"orvi_instance", i, "star"});
    }
}

void ConfigOrvi::AniChapterMain() {
    if (!chapterMain.Data) return;
    auto& rows = *chapterMain.Data;
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].nodeList = IntList(rows[i].order, ',', {"orvi_instanceall", i, "order"});
}

// Splits labels into an id and a text, and outfits into id, icon and price.
void ConfigOrvi::AniInvitation() {
    if (!invitation.Data) return;
    auto& rows = *invitation.Data;
    for (size_t i = 0; i < rows.size(); ++i) {
        D::OrviInvitation& row = rows[i];
        row.labelList.clear();
        const Place labelAt{"orvi_invitation", i, "label"};
        EachItem(row.label, 2, [&](const Fields& f) {
            // The second field stays text and is copied, because it points into the row's label:
            // "7,abc" gives id 7 and "abc".
            if (auto id = Int(f[0], labelAt)) row.labelList.push_back({*id, std::string(f[1])});
        });
        row.clotheList.clear();
        const Place clotheAt{"orvi_invitation", i, "clothe"};
        EachItem(row.clothe, 3, [&](const Fields& f) {
            D::OrviInvitationClothe outfit;
            // The icon may be set before the numbers are checked, since the outfit is thrown away
            // when one of them is bad. "12,x,300" gives id 12, icon "x" and price 300.
            outfit.icon.assign(f[1]);
            if (Ints(f, {0, 2}, {&outfit.id, &outfit.price}, clotheAt)) row.clotheList.push_back(std::move(outfit));
        });
    }
}

void ConfigOrvi::AniMoonCard() {
    if (!moonCard.Data) return;
    auto& rows = *moonCard.Data;
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].itemList.clear();
        const Place at{"orvi_vip", i, "items"};
        // "101,5;102,1" gives 5 of item 101 and 1 of item 102.
        EachItem(rows[i].items, 2, [&](const Fields& f) {
            D::OrviMoonCardItem item;
            if (Ints(f, {0, 1}, {&item.equipID, &item.count}, at)) rows[i].itemList.push_back(item);
        });
    }
}

// Needs the story-resource table loaded first. Stories are kept across calls in storyInfo, under
// the selected game and the resource name, so each game has its own copy.
void ConfigOrvi::LoadStories(const plat::Bundle* bundle) {
    if (!storyResInfo.Data) return;
    const int game = GameID();
    for (const D::OrviStoryRes& row : *storyResInfo.Data) {
        if (row.type != 7) continue;
        plat::LogDetail("storyResInfo : " + row.name);
        auto key = std::make_pair(game, row.name);
        // A story held for this game is not parsed again. One that was missing or unreadable is
        // not stored, so the next call tries it once more.
        if (storyInfo.count(key)) continue;
        const std::string* text = bundle ? bundle->GetText(row.name) : nullptr;
        if (!text) {
            plat::Log("storyResInfo : " + row.name + " is not in the story bundle");
            continue;
        }
        ConfigList<D::OrviStory> steps;
        if (Parse("story " + row.name, text, steps)) storyInfo.emplace(std::move(key), std::move(steps));
    }
    plat::Log("storyResInfo : complete");
}

// Hands every packed video to the packedVideo source with its path and version. A row named
// "intro" gets the path Android/vd/intro.mp4 under the packed directory.
void ConfigOrvi::AniVideoLocal() {
    if (!videoInfo.Data) return;
    for (const D::OrviVideo& row : *videoInfo.Data) {
        if (row.local != 1) continue;
        // The name becomes part of a path: only plain file names.
        if (!plat::Files::IsSafeName(row.name, "packed video")) continue;
        const std::string path =
            plat::Files::Join(plat::Files::PackedDir(), std::string("Android/vd/") + row.name + ".mp4");
        plat::Log("AniVideoLocal : " + row.name + " " + path);
        if (sources.packedVideo) sources.packedVideo(row.name, path, row.version);
    }
    // Saved once after the loop instead of once per video.
    if (sources.savePrefs) sources.savePrefs();
}

// The game is asked for once, before the scan, and not for every row. `pred` sees rows of that
// game alone, because the game test stands first.
template <class T, class Pred>
const T* ConfigOrvi::First(const ConfigList<T>& list, Pred pred) const {
    const int game = GameID();
    return ConfigDef::First(list, [&](const T& row) { return GameOf(row) == game && pred(row); });
}

// Same filter as First, but gathers pointers to all matching rows.
template <class T, class Pred>
ConfigOrvi::RowList<T> ConfigOrvi::All(const ConfigList<T>& list, Pred pred) const {
    const int game = GameID();
    return ConfigDef::All(list, [&](const T& row) { return GameOf(row) == game && pred(row); });
}

namespace {
// For look-ups that need no test beyond the game.
constexpr auto kAny = [](const auto&) { return true; };
}

// The match is on storyID here, through the GameOf overload for OrviBase.
const D::OrviBase* ConfigOrvi::GetBase() const { return First(basicInfo, kAny); }
const D::OrviTipInfo* ConfigOrvi::GetTipInfo() const { return First(tipInfo, kAny); }
ConfigOrvi::RowList<D::OrviGift> ConfigOrvi::GetGiftList() const { return All(gift, kAny); }
const D::OrviGift* ConfigOrvi::GetGift(int type, int shopID) const {
    return First(gift, [&](const D::OrviGift& r) { return r.type == type && r.shopid == shopID; });
}
const D::OrviEventInfo* ConfigOrvi::GetEvent(int eventID) const {
    return First(eventInfo, [&](const D::OrviEventInfo& r) { return r.id == eventID; });
}
ConfigOrvi::RowList<D::OrviStroyLine> ConfigOrvi::GetStroyLineList() const { return All(stroyLineInfo, kAny); }
const D::OrviStroyLine* ConfigOrvi::GetStroyLine(int eventID) const {
    return First(stroyLineInfo, [&](const D::OrviStroyLine& r) { return r.ID == eventID; });
}

// The key is built from the game selected now, so a story loaded while another game was selected
// is not found. The steps are copied, so the caller may keep them after a reload.
std::optional<std::vector<D::OrviStory>> ConfigOrvi::GetStroyInfo(std::string_view name) const {
    auto it = storyInfo.find(std::make_pair(GameID(), std::string(name)));
    if (it == storyInfo.end() || !it->second.Data) return std::nullopt;
    return *it->second.Data;
}

ConfigOrvi::RowList<D::OrviVideo> ConfigOrvi::GetVideoList(int type) const {
    return All(videoInfo, [&](const D::OrviVideo& r) { return r.videotype == type; });
}
const D::OrviVideo* ConfigOrvi::GetVideo(int id) const {
    return First(videoInfo, [&](const D::OrviVideo& r) { return r.id == id; });
}
const D::OrviVideo* ConfigOrvi::GetVideo(std::string_view name) const {
    return First(videoInfo, [&](const D::OrviVideo& r) { return r.name == name; });
}
ConfigOrvi::RowList<D::OrviVideo> ConfigOrvi::GetAllVideoList() const { return All(videoInfo, kAny); }
const D::OrviStoryRes* ConfigOrvi::GetRes(std::string_view name) const {
    return First(storyResInfo, [&](const D::OrviStoryRes& r) { return r.name == name; });
}
ConfigOrvi::RowList<D::OrviStoryRes> ConfigOrvi::GetResAllList() const { return All(storyResInfo, kAny); }
const D::OrviEquip* ConfigOrvi::GetEquip(int id) const {
    return First(equip, [&](const D::OrviEquip& r) { return r.id == id; });
}
// Finds the item of type 5 whose typevalue is the character's id.
const D::OrviEquip* ConfigOrvi::GetCharacterPieceEquip(int characterID) const {
    return First(equip, [&](const D::OrviEquip& r) { return r.type == 5 && r.typevalue == characterID; });
}
const D::OrviGirlEquip* ConfigOrvi::GetGirlEquip(int id) const {
    return First(girlEquip, [&](const D::OrviGirlEquip& r) { return r.ID == id; });
}

std::optional<std::vector<int>> ConfigOrvi::GetGirlEquipLabelList(int id, int lv) const {
    const D::OrviGirlEquip* row = GetGirlEquip(id);
    if (!row) return std::nullopt;
    // The first entry of that level wins if the text lists the level twice. With "1,10,11;2,12"
    // level 2 gives 12, and level 3 gives the empty list below.
    for (const D::OrviGirlEquipLabel& entry : row->labelList)
        if (entry.level == lv) return entry.labelIDList;
    return std::vector<int>{};
}

ConfigOrvi::RowList<D::OrviShop> ConfigOrvi::GetShopList(int shopType) const {
    return All(shopInfo, [&](const D::OrviShop& r) { return r.type == shopType; });
}
const D::OrviShop* ConfigOrvi::GetShopItem(int id) const {
    return First(shopInfo, [&](const D::OrviShop& r) { return r.id == id; });
}
ConfigOrvi::RowList<D::OrviSign> ConfigOrvi::GetSignList(int week) const {
    return All(signInfo, [&](const D::OrviSign& r) { return r.week == week; });
}
const D::OrviCharacter* ConfigOrvi::GetCharacter(int id) const {
    return First(characterInfo, [&](const D::OrviCharacter& r) { return r.id == id; });
}
// The rows come in rising quality, as AniCharacter left them.
ConfigOrvi::RowList<D::OrviCharacter> ConfigOrvi::GetCharacterList() const { return All(characterInfo, kAny); }
ConfigOrvi::RowList<D::OrviWardrobe> ConfigOrvi::GetWardrobeList() const { return All(wardrobe, kAny); }
const D::OrviCharacterWardrobe* ConfigOrvi::GetCharacterWardrobe(std::string_view resname) const {
    return First(characterWardrobe, [&](const D::OrviCharacterWardrobe& r) { return r.resname == resname; });
}
const D::OrviCharacterWardrobe* ConfigOrvi::GetCharacterWardrobe(int id) const {
    return First(characterWardrobe, [&](const D::OrviCharacterWardrobe& r) { return r.id == id; });
}
const D::OrviLabel* ConfigOrvi::GetLabel(int id) const {
    return First(label, [&](const D::OrviLabel& r) { return r.id == id; });
}
const D::OrviLabel* ConfigOrvi::GetLabelByType(int type) const {
    return First(label, [&](const D::OrviLabel& r) { return r.type == type; });
}
// Matches the level exactly; a level beyond the table gives null and not the last row.
const D::OrviLevel* ConfigOrvi::GetLevel(int lv) const {
    return First(level, [&](const D::OrviLevel& r) { return r.lv == lv; });
}
const D::OrviMainLevel* ConfigOrvi::GetMainLevel(int lv) const {
    return First(mainLevel, [&](const D::OrviMainLevel& r) { return r.lv == lv; });
}
int ConfigOrvi::GetMainLevelMax() const {
    int top = 0;
    bool any = false;
    if (auto rows = All(mainLevel, kAny))
        for (const D::OrviMainLevel* row : *rows) {
            // The first row's level is taken as it is, so 0 does not hide a table of negative
            // levels: -2 alone gives -2, and 3, 7, 5 give 7.
            top = any ? std::max(top, row->lv) : row->lv;
            any = true;
        }
    return top;
}
const D::OrviEquipLevel* ConfigOrvi::GetEquipLevel(int lv) const {
    return First(equipLevel, [&](const D::OrviEquipLevel& r) { return r.lv == lv; });
}
const D::OrviChapter* ConfigOrvi::GetChapter(int nodeID) const {
    return First(chapter, [&](const D::OrviChapter& r) { return r.id == nodeID; });
}
ConfigOrvi::RowList<D::OrviChapter> ConfigOrvi::GetChapterList(int chapterNumber) const {
    return All(chapter, [&](const D::OrviChapter& r) { return r.chapter == chapterNumber; });
}
ConfigOrvi::RowList<D::OrviChapterMain> ConfigOrvi::GetChapterMainList() const { return All(chapterMain, kAny); }
const D::OrviChapterMain* ConfigOrvi::GetChapterMain(int chapterNumber) const {
    return First(chapterMain, [&](const D::OrviChapterMain& r) { return r.chapter == chapterNumber; });
}
const D::OrviCompose* ConfigOrvi::GetCompose(int id) const {
    return First(compose, [&](const D::OrviCompose& r) { return r.ID == id; });
}
// One id can have several rows that differ in skip, so both must match.
const D::OrviGuide* ConfigOrvi::GetGuide(int id, int skip) const {
    return First(guide, [&](const D::OrviGuide& r) { return r.id == id && r.skip == skip; });
}
// If several rows are marked current, the first in table order wins.
const D::OrviInvitation* ConfigOrvi::GetInvitationCurrent() const {
    return First(invitation, [](const D::OrviInvitation& r) { return r.current == 1; });
}
const D::OrviMoonCard* ConfigOrvi::GetMoonCardCurrent() const {
    return First(moonCard, [](const D::OrviMoonCard& r) { return r.current == 1; });
}
const D::OrviDaily* ConfigOrvi::GetDaily(int type) const {
    return First(daily, [&](const D::OrviDaily& r) { return r.type == type; });
}
