/*
 * Builds the player's records and clears them in the same order. Clear keeps the objects
 * themselves, whereas a second Init replaces them and leaves earlier pointers to them dangling.
 */
#include "orvi/data/OrviData.h"

namespace {

template <class T>
void Make(std::unique_ptr<T>& field) {
    field = std::make_unique<T>();
    field->Init();
}

}  // namespace

void OrviData::Init() {
    Make(role);
    Make(girl);
    Make(plotCopy);
    // Borrowed, not owned: role has to be made before this line, and replacing it later would
    // require setting this pointer again.
    plotCopy->role = role.get();
    Make(video);
    Make(bag);
    Make(daily);
    Make(shop);
    Make(sign);
    Make(activity);
    Make(message);
    Make(stroyLine);
    Make(stroy);
    Make(character);
    Make(mail);
    Make(gift);
    Make(rank);
    Make(wardrobe);
    Make(characterWardrobe);
    Make(chapter);
    Make(guide);
    Make(invitation);
    Make(moonCard);
}

void OrviData::Clear() {
    auto clear = [](auto& field) {
        // Skips records not yet made, so Clear may run before Init.
        if (field) field->Clear();
    };
    clear(role);
    clear(girl);
    clear(plotCopy);
    clear(video);
    clear(bag);
    clear(daily);
    clear(shop);
    clear(sign);
    clear(activity);
    clear(message);
    clear(stroyLine);
    clear(stroy);
    clear(character);
    clear(mail);
    clear(gift);
    clear(rank);
    clear(wardrobe);
    clear(characterWardrobe);
    clear(chapter);
    clear(guide);
    clear(invitation);
    clear(moonCard);
}
