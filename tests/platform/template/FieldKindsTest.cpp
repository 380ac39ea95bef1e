/*
 * Checks how template JSON turns into component members and widgets. One registry ties kind and
 * field names to C++ members; the tests parse JSON against it, build the tree and look at the
 * members that were filled. A bad value may be refused by Parse or only by Build, and both report
 * through the same error string. The skeleton test goes the other way: it makes JSON from the
 * registered fields and expects it to parse and bind again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/template/Skeleton.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace plat;

namespace {

// JSON gives an enum by its number, so 2 binds to Money, while the name "Money" is refused.
enum class Tab { None = 0, Rmb = 1, Money = 2 };

struct PriceSlot : Component {
    // The nines differ from the zeros that null writes, so a cleared field can be told from an
    // untouched one.
    Vec3 priceTextPos{9, 9, 9};
    Vec2 offset;
    Color contentTextColor;
    Tab btnType = Tab::None;
    std::vector<Vec3> path;
    std::vector<Color> colors;
};

// A screen with every widget kind, a nested screen and lists.
struct Row : Component {
    Ref<Button> itemBtn;
    Ref<Text> priceText;
};
// Between them the fields cover widgets, a plain node, another registered component, a list, a
// picture and a number, so the skeleton has to deal with each of these.
struct Shop : Component {
    Ref<Button> backBtn;
    Ref<Text> titleText;
    Ref<Image> bgImg;
    Ref<RawImage> icon;
    Ref<InputField> countInput;
    Ref<Slider> volumeSlider;
    Ref<ScrollRect> itemList;
    Ref<Object> panel;
    Ref<Row> firstRow;
    std::vector<Ref<Button>> tabList;
    TexturePtr sprite;
    float speed = 1;
};

ComponentRegistry& Registry() {
    // Built on first use and kept for the whole run, so the templates of all tests here are parsed
    // against the same registry.
    static ComponentRegistry r = [] {
        ComponentRegistry reg;
        reg.Register<PriceSlot>("PriceSlot")
            .Field("priceTextPos", &PriceSlot::priceTextPos)
            .Field("offset", &PriceSlot::offset)
            .Field("contentTextColor", &PriceSlot::contentTextColor)
            .Field("btnType", &PriceSlot::btnType)
            .Field("path", &PriceSlot::path)
            .Field("colors", &PriceSlot::colors);
        reg.Register<Row>("Row").Field("itemBtn", &Row::itemBtn).Field("priceText", &Row::priceText);
        reg.Register<Shop>("Shop")
            .Field("backBtn", &Shop::backBtn)
            .Field("titleText", &Shop::titleText)
            .Field("bgImg", &Shop::bgImg)
            .Field("icon", &Shop::icon)
            .Field("countInput", &Shop::countInput)
            .Field("volumeSlider", &Shop::volumeSlider)
            .Field("itemList", &Shop::itemList)
            .Field("panel", &Shop::panel)
            .Field("firstRow", &Shop::firstRow)
            .Field("tabList", &Shop::tabList)
            .Field("sprite", &Shop::sprite)
            .Field("speed", &Shop::speed);
        return reg;
    }();
    return r;
}

// Wraps `fields` in a template with one node, "slot", that carries a PriceSlot. `fields` is the
// inside of a JSON object without its braces, so several fields are joined by commas.
std::string WithFields(const std::string& fields) {
    return R"({"root": {"name": "slot", "components": [{"kind": "PriceSlot", "fields": {)" + fields + "}}]}}";
}

}  // namespace

TEST(FieldKinds, VectorsColoursAndEnumsBind) {
    std::string error;
    auto t = Template::Parse(WithFields(R"("priceTextPos": [10, -20, 5], "offset": [1.5, 2],
        "contentTextColor": "#FF800040", "btnType": 2, "path": [[1, 2], [3, 4, 5]],
        "colors": [[0, 0.5, 1], "#00FF00"])"),
                             "slot", &error, Registry());
    ASSERT_TRUE(t) << error;
    auto root = t->Build(nullptr, &error);
    ASSERT_TRUE(root) << error;
    auto* s = root->GetComponent<PriceSlot>();
    EXPECT_EQ(s->priceTextPos, (Vec3{10, -20, 5}));
    EXPECT_EQ(s->offset, (Vec2{1.5f, 2}));
    // The eight hex digits are red, green, blue and alpha: FF, 80, 00 and 40 are 255, 128, 0 and
    // 64.
    EXPECT_EQ(s->contentTextColor, Color::FromBytes(255, 128, 0, 64));
    EXPECT_EQ(s->btnType, Tab::Money);
    ASSERT_EQ(s->path.size(), 2u);
    EXPECT_EQ(s->path[0], (Vec3{1, 2, 0}));  // two numbers: z 0
    EXPECT_EQ(s->path[1], (Vec3{3, 4, 5}));
    ASSERT_EQ(s->colors.size(), 2u);
    // A colour given as three numbers gets alpha 1, as does one with six hex digits.
    EXPECT_EQ(s->colors[0], (Color{0, 0.5f, 1, 1}));
    EXPECT_EQ(s->colors[1], Color::FromBytes(0, 255, 0));

    // null clears to the C++ default of the type; unset keeps the member's default.
    t = Template::Parse(WithFields(R"("priceTextPos": null)"), "slot", &error, Registry());
    ASSERT_TRUE(t) << error;
    root = t->Build(nullptr, &error);
    EXPECT_EQ(root->GetComponent<PriceSlot>()->priceTextPos, (Vec3{0, 0, 0}));
    EXPECT_EQ(root->GetComponent<PriceSlot>()->contentTextColor, Color::White());
}

TEST(FieldKinds, MalformedValuesFailAtParseNamingTheField) {
    // The rows cover wrong lengths, wrong element types, malformed colours and enum values that
    // are not whole numbers. `field` is the name that the message must show in quotes.
    struct Case {
        const char* fields;
        const char* field;
    } cases[] = {
        {R"("priceTextPos": [1])", "priceTextPos"},
        {R"("priceTextPos": [1, 2, 3, 4])", "priceTextPos"},
        {R"("priceTextPos": [1, "2"])", "priceTextPos"},
        {R"("offset": [1, 2, 3])", "offset"},
        {R"("contentTextColor": "red")", "contentTextColor"},
        {R"("contentTextColor": "#12345")", "contentTextColor"},
        {R"("contentTextColor": [1, 1])", "contentTextColor"},
        {R"("btnType": 1.5)", "btnType"},
        {R"("btnType": "Money")", "btnType"},
        {R"("colors": ["#GG0000"])", "colors"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto t = Template::Parse(WithFields(c.fields), "slot", &error, Registry());
        // Either stage may refuse the value. When Parse lets it through, Build has to fail, and
        // the check below reads whichever message was written.
        if (t) {
            // Whole-number checks happen when binding.
            auto root = t->Build(nullptr, &error);
            EXPECT_FALSE(root) << c.fields;
        }
        EXPECT_NE(error.find(std::string("\"") + c.field + "\""), std::string::npos) << c.fields << ": " << error;
    }
}

TEST(TemplateWidgets, MaskSliderPartsAndScrollSensitivity) {
    std::string error;
    // The slider names only its handle, "knob"; its fill is left out and has to be found as the
    // child called "Fill".
    auto t = Template::Parse(R"({"root": {"name": "s", "children": [
        {"name": "list", "mask": {}, "scroll": {"scrollSensitivity": 12}, "children": [{"name": "Content"}]},
        {"name": "vol", "rect": {"size": [200, 20]}, "slider": {"value": 0.5, "handleRect": "knob"},
         "children": [{"name": "Fill"}, {"name": "knob", "rect": {"size": [10, 10]}}]}]}})",
                             "s", &error, Registry());
    ASSERT_TRUE(t) << error;
    auto root = t->Build(nullptr, &error);
    ASSERT_TRUE(root) << error;
    Object* list = root->Find("list");
    EXPECT_TRUE(list->GetComponent<Mask>());
    EXPECT_EQ(list->GetComponent<ScrollRect>()->scrollSensitivity, 12);
    auto* slider = root->Find("vol")->GetComponent<Slider>();
    EXPECT_EQ(slider->fillRect.get(), RectTransform::Of(root->Find("vol/Fill")));
    EXPECT_EQ(slider->handleRect.get(), RectTransform::Of(root->Find("vol/knob")));
    // Laid out for the template's value at once.
    EXPECT_NEAR(slider->fillRect->width(), 100, 1e-4);
    EXPECT_NEAR(slider->handleRect->localPosition().x, 0, 1e-4);

    // Parse does not look up node names, so the unknown "nope" surfaces only in Build. An unknown
    // key such as "soft" below is refused by Parse already.
    auto bad = Template::Parse(R"({"root": {"name": "s", "slider": {"fillRect": "nope"}}})", "s", &error, Registry());
    ASSERT_TRUE(bad);
    EXPECT_FALSE(bad->Build(nullptr, &error));
    EXPECT_NE(error.find("slider: no node \"nope\""), std::string::npos) << error;
    EXPECT_FALSE(Template::Parse(R"({"root": {"name": "s", "mask": {"soft": true}}})", "s", &error, Registry()));
}

TEST(Skeleton, EveryNodeFieldBindsToANodeOfItsKind) {
    std::string error;
    // The JSON is produced from the registry alone, then goes through the same Parse and
    // Instantiate as a handwritten template.
    std::string json = MakeSkeleton(Registry(), "Shop", &error);
    ASSERT_FALSE(json.empty()) << error;
    auto t = Template::Parse(json, "Shop", &error, Registry());
    ASSERT_TRUE(t) << error << "\n" << json;
    Object parent("parent");
    Object* root = t->Instantiate(&parent, {0, 0, 0}, nullptr, &error);
    ASSERT_TRUE(root) << error;
    auto* shop = root->GetComponent<Shop>();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->backBtn && shop->titleText && shop->bgImg && shop->icon && shop->countInput &&
                shop->volumeSlider && shop->itemList && shop->panel && shop->firstRow);
    EXPECT_EQ(shop->backBtn->object()->name(), "backBtn");
    // The skeleton's text shows the name of its field.
    EXPECT_EQ(shop->titleText->text(), "titleText");
    // Widgets come with the parts they need: an input its text and placeholder, a slider its fill
    // and handle, a scroll list its mask and content.
    EXPECT_TRUE(shop->countInput->textComponent && shop->countInput->placeholder);
    EXPECT_TRUE(shop->volumeSlider->fillRect && shop->volumeSlider->handleRect);
    EXPECT_TRUE(shop->itemList->object()->GetComponent<Mask>() && shop->itemList->Content());
    // The nested screen is filled in too.
    EXPECT_TRUE(shop->firstRow->itemBtn && shop->firstRow->priceText);
    // A list field is given three sample entries.
    EXPECT_EQ(shop->tabList.size(), 3u);
    // A column: no two top-level nodes overlap.
    std::vector<Rect> rects;
    for (const auto& c : root->children()) rects.push_back(RectTransform::Of(c.get())->WorldRect());
    // y grows upwards, so each node's top edge must lie below the bottom edge of the node before
    // it.
    for (size_t i = 1; i < rects.size(); ++i) EXPECT_LT(rects[i].yMax, rects[i - 1].yMin) << i;

    EXPECT_TRUE(MakeSkeleton(Registry(), "Nope", &error).empty());
    EXPECT_NE(error.find("Nope"), std::string::npos);
    // Button is known as a widget but is not a component kind in this registry, so it gets no
    // skeleton either.
    EXPECT_TRUE(MakeSkeleton(Registry(), "Button", &error).empty());
    Object::FreeDestroyed();
}
