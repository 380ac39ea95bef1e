/*
 * Builds character entries from server records and derives each one's labels from the tables and
 * its equipment. SaveCharacter and AddCharacter both go through Build, the one place where labels
 * are worked out, so LevelUpCharacter and ChangeSkin leave them as they were.
 */
#include "orvi/data/OrviDataCharacter.h"

#include "orvi/config/ConfigOrviGame.h"

const ConfigOrvi* OrviDataCharacter::Config() const { return config ? config : ConfigOrviGame::Current(); }

void OrviDataCharacter::Build(OrviDataCharacterItem& item, const Info& info) const {
    item.ID = info.persionid;
    item.level = info.level;
    item.exp = info.exp;
    item.isUnlock = info.unlock;
    item.skin = info.skin;
    item.videoSkin = info.idle;
    item.equipList.clear();
    // The slots are read only when the record carries all three, so equipList holds three entries
    // or none.
    if (info.equip1 && info.equip2 && info.equip3)
        for (const auto* slot : {&*info.equip1, &*info.equip2, &*info.equip3})
            item.equipList.push_back({slot->equipid, slot->equiplevel, slot->equipexp});

    // Order matters: the character's own labels go in before those its equipment grants, and
    // CheckLabelList favours the earlier one when types clash.
    std::vector<int> labels;
    const ConfigOrvi* cfg = Config();
    if (cfg) {
        if (const auto* row = cfg->GetCharacter(item.ID); row && row->labelList)
            for (int id : *row->labelList)
                if (id != 0) labels.push_back(id);
        for (const OrviDataCharacterItemEquip& slot : item.equipList) {
            // A slot at level 0 or below grants no labels but stays in equipList.
            if (slot.level <= 0) continue;
            if (auto granted = cfg->GetGirlEquipLabelList(slot.ID, slot.level))
                labels.insert(labels.end(), granted->begin(), granted->end());
        }
    }
    item.labelList = CheckLabelList(&labels);
}

void OrviDataCharacter::SaveCharacter(const std::vector<Info>* data) {
    itemList.clear();
    if (!data) return;
    for (const Info& info : *data) {
        OrviDataCharacterItem item;
        Build(item, info);
        itemList.push_back(std::move(item));
    }
}

// Refreshes characters already listed, in place; records with other ids are skipped.
void OrviDataCharacter::AddCharacter(const std::vector<Info>* data) {
    if (!data) return;
    for (const Info& info : *data)
        if (OrviDataCharacterItem* item = GetCharacter(info.persionid)) Build(*item, info);
}

void OrviDataCharacter::LevelUpCharacter(int id, int exp, int level) {
    if (OrviDataCharacterItem* item = GetCharacter(id)) {
        item->exp = exp;
        item->level = level;
    }
}

void OrviDataCharacter::ChangeSkin(int id, const std::string& skin, const std::string& videoSkin) {
    if (OrviDataCharacterItem* item = GetCharacter(id)) {
        item->skin = skin;
        item->videoSkin = videoSkin;
    }
}

// Points into itemList, so SaveCharacter makes it invalid, while AddCharacter does not.
OrviDataCharacterItem* OrviDataCharacter::GetCharacter(int id) {
    for (OrviDataCharacterItem& item : itemList)
        if (item.ID == id) return &item;
    return nullptr;
}

OrviDataCharacterItem* OrviDataCharacter::GetHeroineCharacter() {
    const ConfigOrvi* cfg = Config();
    const auto* base = cfg ? cfg->GetBase() : nullptr;
    return base ? GetCharacter(base->heroineID) : nullptr;
}

bool OrviDataCharacter::IsUnlockCharacter(int id) const {
    // Only the value 1 counts as unlocked, and the first entry with the id decides.
    for (const OrviDataCharacterItem& item : itemList)
        if (item.ID == id) return item.isUnlock == 1;
    return false;
}

// Keeps the first label of each type, in order. Labels 5, 6, 7 of types 1, 1, 2 give 5, 7.
std::vector<int> OrviDataCharacter::CheckLabelList(const std::vector<int>* labels) const {
    std::vector<int> kept;
    if (!labels) return kept;
    const ConfigOrvi* cfg = Config();
    for (int id : *labels) {
        // The first id is kept without a lookup, even if the tables do not know it; later ids need
        // a row to be kept.
        if (kept.empty()) {
            kept.push_back(id);
            continue;
        }
        const auto* row = cfg ? cfg->GetLabel(id) : nullptr;
        if (row && !IsHaveSameLabelType(kept, row->type)) kept.push_back(id);
    }
    return kept;
}

// A kept id without a row has no type to compare, so it blocks no other label.
bool OrviDataCharacter::IsHaveSameLabelType(const std::vector<int>& labels, int type) const {
    const ConfigOrvi* cfg = Config();
    if (!cfg) return false;
    for (int id : labels)
        if (const auto* row = cfg->GetLabel(id); row && row->type == type) return true;
    return false;
}
