#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class OrviDataShopBuyItem;

// The amount and price rules the item dialogs share.
class OrviUiEquipAmount {
public:
    // A typed whole number (optional sign, digits only); numbers past the
    // 32-bit range stop at its ends. None for an empty or other text.
    static std::optional<int32_t> Parse(std::string_view text);
    // The total of n more units of the offer; none when it leaves the 32-bit
    // range, so no wrong price is shown or sent.
    static std::optional<int32_t> Total(const OrviDataShopBuyItem& offer, int32_t n);
    // The unit price of the next purchase, or none as above.
    static std::optional<int32_t> Unit(const OrviDataShopBuyItem& offer);
    // A price as the screens print it; "-" for none.
    static std::string Text(std::optional<int32_t> price);

    // The use dialogs' count: one more (up to what is held) or one less (not
    // below one), and a typed count kept between one and what is held (an
    // unreadable text counts as one).
    static int32_t UseMore(int32_t count, int32_t held) { return count < held ? count + 1 : held; }
    static int32_t UseLess(int32_t count) { return count - 1 > 1 ? count - 1 : 1; }
    static int32_t UseTyped(std::string_view text, int32_t held) {
        const std::optional<int32_t> typed = Parse(text);
        int32_t count = typed ? *typed : 1;
        if (count > held) count = held;
        return count < 1 ? 1 : count;
    }
};
