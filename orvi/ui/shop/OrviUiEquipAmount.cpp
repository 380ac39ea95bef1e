/*
 * Does the amount and price arithmetic of the item dialogs without wrapping around. Typed text is
 * held at the ends of the 32-bit range, while prices are worked out in 128 bits and passed through
 * Fit, which gives no value when the result is too large or too small. Callers can thus tell a
 * price of 0 from one that cannot be expressed.
 */
#include "orvi/ui/shop/OrviUiEquipAmount.h"

#include <algorithm>
#include <limits>

#include "orvi/data/OrviDataShopBuyItem.h"

namespace {

using Wide = __int128;

std::optional<int32_t> Fit(Wide value) {
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace

std::optional<int32_t> OrviUiEquipAmount::Parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    // One past the largest int32_t, so that the most negative value can still be reached after the
    // sign is applied. Capping at every digit keeps value * 10 far inside 64 bits however long the
    // text is, and a later non-digit still rejects the whole text.
    constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = std::min(limit, value * 10 + (c - '0'));
    }
    if (negative) value = -value;
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::optional<int32_t> OrviUiEquipAmount::Unit(const OrviDataShopBuyItem& offer) {
    if (offer.priceAdd <= 0) return offer.price;
    return Fit(Wide{offer.price} + Wide{offer.priceAdd} * std::min(offer.priceAddMax, offer.buyedCount));
}

std::optional<int32_t> OrviUiEquipAmount::Total(const OrviDataShopBuyItem& offer, int32_t n) {
    if (n <= 0) return 0;
    if (offer.priceAdd <= 0) return Fit(Wide{offer.price} * n);
    // Unit k of n is priced at min(cap, bought + k): the first r still rise,
    // the rest sit at the cap.
    const Wide bought = offer.buyedCount;
    const Wide cap = offer.priceAddMax;
    const Wide r = std::clamp<Wide>(cap - bought, 0, n);
    // Adds up the price steps of all n units. With price 100, priceAdd 10, cap 5, bought 3 and n
    // 4, the steps are 3, 4, 5 and 5: r is 2, so 6 + 1 + 10 = 17, and the total is 400 + 170 =
    // 570. Once bought reaches the cap, r is 0 and each unit takes the cap.
    const Wide steps = r * std::min(bought, cap) + r * (r - 1) / 2 + (Wide{n} - r) * cap;
    return Fit(Wide{offer.price} * n + Wide{offer.priceAdd} * steps);
}

std::string OrviUiEquipAmount::Text(std::optional<int32_t> price) {
    return price ? std::to_string(*price) : std::string("-");
}
