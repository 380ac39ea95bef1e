/*
 * Shows one attribute as an icon with a number or words, and holds the table that ties each
 * attribute to its config cost, player value and setters. The event description and the tip walk
 * that table and call a setter through its member pointer, so neither names an attribute itself.
 * The int setters end in Number, the string setters in Words, and both in Icon.
 */
#include "suvex/ui/schedule/SuvexUiEventPageDescItem.h"

#include "hux/Hux_UtilString.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/ui/SuvexUiLinks.h"

namespace {

using Item = SuvexUiEventPageDescItem;
using Row = ConfigDefSuvex::SuvexAffairInfo;
using Role = SuvexDataRole;

// Each setter name has an int and a string overload; the parameter types of N and T pick one, and
// the pointer comes back unchanged.
constexpr void (Item::*N(void (Item::*f)(int)))(int) { return f; }
constexpr void (Item::*T(void (Item::*f)(const std::string&)))(const std::string&) { return f; }

}  // namespace

const std::array<Item::Attribute, 9>& Item::Attributes() {
    // Built once on first use. Row order decides which attributes get a line when there are too
    // few lines. The setters below repeat the icon names and the player fields, so a change has to
    // be made in both places.
    static const std::array<Attribute, 9> table = {{
        {&Row::money, &Role::myMoney, "金币", N(&Item::Money), T(&Item::Money)},
        {&Row::power, &Role::myPower, "体力", N(&Item::Power), T(&Item::Power)},
        {&Row::charm, &Role::girlCharm, "魅力", N(&Item::Charm), T(&Item::Charm)},
        {&Row::heart, &Role::myHeart, "心情男", N(&Item::Heart), T(&Item::Heart)},
        {&Row::health, &Role::myHealth, "精力", N(&Item::Health), T(&Item::Health)},
        {&Row::talent, &Role::myTalent, "修养", N(&Item::Talent), T(&Item::Talent)},
        {&Row::theart, &Role::girlHeart, "心情女", N(&Item::GirlHeart), T(&Item::GirlHeart)},
        {&Row::hot, &Role::girlHot, "活力", N(&Item::GirlHot), T(&Item::GirlHot)},
        {&Row::favor, &Role::girlFavor, "好感度", N(&Item::Favor), T(&Item::Favor)},
    }};
    return table;
}

void Item::Init() {
    text->SetText("0");
    img->object()->SetActive(false);
}

void Item::Icon(const char* icon) {
    if (!img) return;
    img->SetSprite(SuvexUiLinks::EventDescIcon(icon));
    // The size is taken after the sprite is set, so the image fits the new icon.
    img->SetNativeSize();
    img->object()->SetActive(true);
}

void Item::Number(int value, int Role::*have, const char* icon) {
    if (text) {
        text->SetText(std::to_string(value));
        SuvexData* data = SuvexUiLinks::Data();
        // Missing role data counts as owning 0, so any positive cost turns red. Owning exactly the
        // cost is enough: 50 against 50 keeps the normal colour, 49 turns red.
        const int own = data && data->role ? (*data->role).*have : 0;
        const plat::Color enough = Hux_UtilString::StringToColor(TEXT_COLOR).value_or(plat::Color::Black());
        text->SetColor(own < value ? plat::Color::Red() : enough);
    }
    Icon(icon);
}

void Item::Words(const std::string& value, const char* icon) {
    text->SetText(value);
    Icon(icon);
}

void Item::Money(int v) { Number(v, &Role::myMoney, "金币"); }
void Item::Power(int v) { Number(v, &Role::myPower, "体力"); }
void Item::Charm(int v) { Number(v, &Role::girlCharm, "魅力"); }
void Item::Heart(int v) { Number(v, &Role::myHeart, "心情男"); }
void Item::Health(int v) { Number(v, &Role::myHealth, "精力"); }
void Item::Talent(int v) { Number(v, &Role::myTalent, "修养"); }
void Item::GirlHeart(int v) { Number(v, &Role::girlHeart, "心情女"); }
void Item::GirlHot(int v) { Number(v, &Role::girlHot, "活力"); }
void Item::Favor(int v) { Number(v, &Role::girlFavor, "好感度"); }
void Item::Money(const std::string& v) { Words(v, "金币"); }
void Item::Power(const std::string& v) { Words(v, "体力"); }
void Item::Charm(const std::string& v) { Words(v, "魅力"); }
void Item::Heart(const std::string& v) { Words(v, "心情男"); }
void Item::Health(const std::string& v) { Words(v, "精力"); }
void Item::Talent(const std::string& v) { Words(v, "修养"); }
void Item::GirlHeart(const std::string& v) { Words(v, "心情女"); }
void Item::GirlHot(const std::string& v) { Words(v, "活力"); }
void Item::Favor(const std::string& v) { Words(v, "好感度"); }
