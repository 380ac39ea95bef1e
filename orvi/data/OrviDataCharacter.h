#pragma once

#include <string>
#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "orvi/data/OrviDataCharacterItem.h"

class ConfigOrvi;

// The player's characters in server order, with the labels the client
// derives: the table row's own labels (0 skipped), then those each slot's
// equipment grants at exactly its level, then at most one label per label
// type, the earliest winning (the first label always stays).
class OrviDataCharacter {
public:
    using Info = QuonGamePexoDLL::PlayerCharacterInfo;

    // The tables; ConfigOrviGame::Current() when null.
    const ConfigOrvi* config = nullptr;
    std::vector<OrviDataCharacterItem> itemList;

    void Init() {}
    void Clear() { itemList.clear(); }
    // Replaces the list (emptied also for an absent or empty array).
    void SaveCharacter(const std::vector<Info>* data);
    // Rebuilds the entries of the listed ids in place; unknown ids are ignored.
    void AddCharacter(const std::vector<Info>* data);
    // Labels are not recomputed.
    void LevelUpCharacter(int id, int exp, int level);
    void ChangeSkin(int id, const std::string& skin, const std::string& videoSkin);

    std::vector<OrviDataCharacterItem>& GetCharacterList() { return itemList; }
    OrviDataCharacterItem* GetCharacter(int id);
    // The heroine's entry (orvi_basic heroineID), or null.
    OrviDataCharacterItem* GetHeroineCharacter();
    bool IsUnlockCharacter(int id) const;

    // The first label, then those whose type (orvi_label) no kept label has.
    std::vector<int> CheckLabelList(const std::vector<int>* labels) const;
    bool IsHaveSameLabelType(const std::vector<int>& labels, int type) const;

private:
    const ConfigOrvi* Config() const;
    void Build(OrviDataCharacterItem& item, const Info& info) const;
};
