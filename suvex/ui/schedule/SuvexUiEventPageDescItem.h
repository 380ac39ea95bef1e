#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "suvex/config/ConfigDefSuvex.h"

class SuvexDataRole;

// One attribute line: the attribute's icon and an amount. The number form
// paints the amount red when the player has less than it; the text form
// writes the given text and leaves the colour alone.
class SuvexUiEventPageDescItem : public plat::Component {
public:
    // The amount's colour when the player has enough.
    static constexpr std::string_view TEXT_COLOR = "485488";

    // The nine attributes in the order the description and the tip fill
    // their lines: the cost of the event row, the player's value, the icon
    // and the line's two forms.
    struct Attribute {
        int ConfigDefSuvex::SuvexAffairInfo::*cost;
        int SuvexDataRole::*have;
        const char* icon;
        void (SuvexUiEventPageDescItem::*number)(int);
        void (SuvexUiEventPageDescItem::*text)(const std::string&);
    };
    static const std::array<Attribute, 9>& Attributes();

    plat::Ref<plat::Text> text;
    plat::Ref<plat::Image> img;

    void Init();
    void Show() { object()->SetActive(true); }
    void Hide() { object()->SetActive(false); }
    void FadeOut(float) {}
    void FadeIn(float) {}

    void Money(int money);
    void Power(int power);
    void Charm(int charm);
    void Heart(int heart);
    void Health(int health);
    void Talent(int talent);
    void GirlHeart(int girlHeart);
    void GirlHot(int girlHot);
    void Favor(int favor);
    void Money(const std::string& money);
    void Power(const std::string& power);
    void Charm(const std::string& charm);
    void Heart(const std::string& heart);
    void Health(const std::string& health);
    void Talent(const std::string& talent);
    void GirlHeart(const std::string& girlHeart);
    void GirlHot(const std::string& girlHot);
    void Favor(const std::string& favor);

private:
    void Number(int value, int SuvexDataRole::*have, const char* icon);
    void Words(const std::string& value, const char* icon);
    void Icon(const char* icon);
};
