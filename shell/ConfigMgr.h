#pragma once

#include <functional>
#include <memory>

#include "platform/core/Object.h"
#include "shell/ConfigGame.h"
#include "shell/ConfigLanguage.h"

// Owner of the parsed config tables: the Suvex store, the Orvi store and the
// language lists. The game stores are made by factories the games install
// (the default store holds no rows).
class ConfigMgr : public plat::Component {
public:
    using GameFactory = std::function<std::unique_ptr<ConfigGame>()>;

    std::unique_ptr<ConfigGame> suvex;
    std::unique_ptr<ConfigGame> orvi;
    std::unique_ptr<ConfigLanguage> language;

    void Init();
    void Run(float time) { (void)time; }
    // The language table, then the selected game's tables.
    void Analytical();
    void Clear();

    // The game's own store type, or null.
    template <class T>
    T* Orvi() const {
        return dynamic_cast<T*>(orvi.get());
    }
    template <class T>
    T* Suvex() const {
        return dynamic_cast<T*>(suvex.get());
    }

    // The store of the client that plays the selected game: Suvex's for game
    // 1 in the Suvex client, Orvi's otherwise.
    ConfigGame* Selected() const;

    // Used by the next Init; empty restores the default store.
    static void SetSuvexFactory(GameFactory factory);
    static void SetOrviFactory(GameFactory factory);
};
