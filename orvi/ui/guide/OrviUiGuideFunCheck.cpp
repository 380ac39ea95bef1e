/*
 * Answers the tutorial's yes-or-no questions about story progress. Fun picks the check by name,
 * and the check leaves its answer in isRight, which Fun returns.
 */
#include "orvi/ui/guide/OrviUiGuideFunCheck.h"

#include <charconv>

#include "hux/Hux_UtilString.h"
#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataStroyLine.h"
#include "orvi/ui/OrviUiLinks.h"

bool OrviUiGuideFunCheck::Fun(const std::string& key, const std::string& param) {
    if (key != "IsFinishEvent") return false;
    isRight = false;
    IsFinishEvent(Hux_UtilString::CutString(param, ','));
    return isRight;
}

void OrviUiGuideFunCheck::IsFinishEvent(const std::optional<std::vector<std::string>>& params) {
    // Starts from false, so each early return below counts as "not finished".
    isRight = false;
    if (!params || params->empty()) return;
    const std::string& text = (*params)[0];
    int eventID = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), eventID);
    // The whole text must be a number: "12" passes, while "12x", an empty text or an overflowing
    // value does not.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return;
    OrviData* data = OrviUiLinks::Data();
    const OrviDataStroyLine* line = data ? data->stroyLine.get() : nullptr;
    if (!line || !line->IsUnlock(eventID)) return;
    // An unlocked event other than the current one counts as finished; the current one does so
    // only in state 2. With event 5 current in state 1, asking for an unlocked 4 gives true and
    // asking for 5 gives false.
    isRight = eventID != line->GetCurrentEventID() || line->GetCurrentEventState() == 2;
}
