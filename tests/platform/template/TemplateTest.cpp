/*
 * Follows templates from JSON to live objects: Parse checks the text, Instantiate builds the nodes
 * under a canvas and binds component fields to nodes and assets, and Duplicate copies a live tree.
 * Failures are split the same way: what the JSON alone shows fails in Parse, while missing nodes,
 * components or templates fail in Instantiate. Panel has only optional node references and Form
 * has required ones. The fixture owns the canvas and the assets, and `livePanels` shows whether a
 * failed build left components behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/support/app/TestAssets.h"

using namespace plat;

namespace {

// Raised by Panel's constructor and lowered by its destructor. It is shared by the whole run, so a
// test compares it with the value it had before.
int livePanels = 0;

// A screen component of the kind later code registers.
struct Panel : Component {
    Ref<Button> okBtn;
    Ref<Text> title;
    std::vector<Ref<Object>> items;
    std::vector<Ref<Button>> tabs;
    TexturePtr icon;
    std::vector<TexturePtr> faces;
    AudioClipPtr sound;
    TemplatePtr rowTemplate;
    float speed = 0;
    int count = 0;
    bool locked = false;
    std::string label;
    Panel() { ++livePanels; }
    ~Panel() override { --livePanels; }
};

// Required references, list and template, and optional ones.
struct Form : Component {
    Ref<Button> sendBtn;
    std::vector<Ref<Object>> rows;
    TemplatePtr rowObj;
    Ref<Button> helpBtn;
    std::vector<Ref<Object>> extras;
    TemplatePtr extraObj;
    TexturePtr icon;
    std::string title;
};

ComponentRegistry& Registry() {
    // Made once on first use. The names given to Field are the ones used in JSON, in messages and,
    // for node references left unset, in the search for a node.
    static ComponentRegistry r = [] {
        ComponentRegistry reg;
        // Panel shows how each kind binds, so its fields may be left out;
        // Form below has the required ones.
        reg.Register<Panel>("Panel")
            .Field("okBtn", &Panel::okBtn)
            .Optional()
            .Field("title", &Panel::title)
            .Optional()
            .Field("items", &Panel::items)
            .Optional()
            .Field("tabs", &Panel::tabs)
            .Optional()
            .Field("icon", &Panel::icon)
            .Field("faces", &Panel::faces)
            .Field("sound", &Panel::sound)
            .Field("rowTemplate", &Panel::rowTemplate)
            .Optional()
            .Field("speed", &Panel::speed)
            .Field("count", &Panel::count)
            .Field("locked", &Panel::locked)
            .Field("label", &Panel::label);
        // Optional() applies to the Field just before it. So sendBtn, rows and rowObj stay
        // required, while helpBtn, extras and extraObj may be missing.
        reg.Register<Form>("Form")
            .Field("sendBtn", &Form::sendBtn)
            .Field("rows", &Form::rows)
            .Field("rowObj", &Form::rowObj)
            .Field("helpBtn", &Form::helpBtn)
            .Optional()
            .Field("extras", &Form::extras)
            .Optional()
            .Field("extraObj", &Form::extraObj)
            .Optional()
            .Field("icon", &Form::icon)
            .Field("title", &Form::title);
        return reg;
    }();
    return r;
}

// The binding and copying tests share this screen. Its Panel leaves out "title" and "tabs", which
// have to be found by name, and gives the other references by path. The root's position and scale
// differ from what Instantiate sets, so a test can see them replaced.
const char* kScreen = R"({
  "name": "shop",
  "root": {
    "name": "Shop",
    "rect": {"position": [5, 6, 7], "scale": [2, 2, 2], "size": [800, 600]},
    "components": [{"kind": "Panel", "fields": {
        "okBtn": "footer/ok", "items": ["a", "footer/b"], "icon": "coin", "faces": ["coin", "gem"],
        "sound": "click", "rowTemplate": "row", "speed": 2.5, "count": 3, "locked": true, "label": "Shop"}}],
    "children": [
      {"name": "title", "text": {"text": "<color=#ffcc00>Shop</color>", "fontSize": 30, "alignment": "MiddleCenter",
                                 "outline": true, "outlineColor": "#102030"}},
      {"name": "a", "image": {"sprite": "gem", "nativeSize": true, "color": [1, 1, 1, 0.5]}},
      {"name": "tabs", "children": [
        {"name": "t1", "button": {}}, {"name": "t2", "button": {"interactable": false}}]},
      {"name": "footer", "children": [
        {"name": "ok", "button": {}, "children": [{"name": "label", "text": {"text": "OK"}}]},
        {"name": "b", "active": false}]},
      {"name": "name", "input": {"characterLimit": 4, "contentType": "password", "text": "abcdef"},
       "children": [{"name": "Text", "text": {}}, {"name": "Placeholder", "text": {"text": "Name"}}]},
      {"name": "list", "scroll": {"horizontal": false, "content": "view/Content"},
       "children": [{"name": "view", "children": [{"name": "Content"}]}]}
    ]
  }
})";

struct TemplateFixture : ::testing::Test {
    Object canvas{"Canvas"};
    kelvaro::test::TestAssets assets;
    TemplateFixture() {
        RectTransform::Of(&canvas);
        assets.AddTexture("coin", 16, 16);
        // The two pictures differ in size, and "gem" is not square, so taking the wrong picture or
        // swapping its sides shows in the native size.
        assets.AddTexture("gem", 24, 12);
        assets.AddClip("click");
        std::string error;
        // Stored under "row", the name by which the fields of Panel and Form refer to it.
        assets.AddTemplate("row", Template::Parse(R"({"root": {"name": "row"}})", "row", &error, Registry()));
    }
    // The destructor's body runs before the members go, so destroyed objects are freed while the
    // canvas and the assets still exist.
    ~TemplateFixture() override { Object::FreeDestroyed(); }
    std::shared_ptr<const Template> Parse(std::string_view json, std::string* error) {
        // Passes the fixed name "t", which is why the expected messages below begin with template
        // "t".
        return Template::Parse(json, "t", error, Registry());
    }
};

}  // namespace

TEST_F(TemplateFixture, BindsFieldsListsAndUnsetReferencesByName) {
    std::string error;
    auto t = Parse(kScreen, &error);
    ASSERT_TRUE(t) << error;
    // The template's own "name" wins over the "t" given to Parse.
    EXPECT_EQ(t->name(), "shop");
    Object* shop = t->Instantiate(&canvas, {10, 20, 0}, &assets, &error);
    ASSERT_TRUE(shop) << error;
    auto* r = RectTransform::Of(shop);
    // Instantiate places the root: scale 1 and the given position replace the template's 2 and (5,
    // 6, 7), while the size of 800 by 600 is kept.
    EXPECT_EQ(r->localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(r->localPosition(), Vec3(10, 20, 0));
    EXPECT_EQ(r->size(), Vec2(800, 600));

    auto* p = shop->GetComponent<Panel>();
    ASSERT_TRUE(p);
    // Paths start at the node that carries the component, and the reference binds to the Button
    // found on the node reached.
    EXPECT_EQ(p->okBtn.get(), shop->Find("footer/ok")->GetComponent<Button>());
    EXPECT_EQ(p->title.get(), shop->Find("title")->GetComponent<Text>());  // unset: by name
    ASSERT_EQ(p->items.size(), 2u);
    // For a Ref<Object> the reference is the node itself, so it needs no particular component
    // there.
    EXPECT_EQ(p->items[0].get(), shop->Find("a"));
    EXPECT_EQ(p->items[1].get(), shop->Find("footer/b"));
    ASSERT_EQ(p->tabs.size(), 2u);  // unset list: children of "tabs", in order
    EXPECT_EQ(p->tabs[1].get(), shop->Find("tabs/t2")->GetComponent<Button>());
    EXPECT_EQ(p->icon, assets.FindTexture("coin"));
    ASSERT_EQ(p->faces.size(), 2u);
    EXPECT_EQ(p->faces[1], assets.FindTexture("gem"));
    EXPECT_EQ(p->sound, assets.FindClip("click"));
    EXPECT_EQ(p->rowTemplate, assets.FindTemplate("row"));
    EXPECT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->count, 3);
    EXPECT_TRUE(p->locked);
    EXPECT_EQ(p->label, "Shop");

    // Widgets from the node sections.
    EXPECT_EQ(p->title->text(), "<color=#ffcc00>Shop</color>");
    EXPECT_EQ(p->title->alignment(), TextAlign::MiddleCenter);
    EXPECT_TRUE(p->title->outline());
    EXPECT_EQ(p->title->outlineColor(), Color::FromBytes(0x10, 0x20, 0x30));
    // nativeSize takes the measurements of the "gem" picture, 24 by 12.
    EXPECT_EQ(RectTransform::Of(shop->Find("a"))->size(), Vec2(24, 12));
    EXPECT_FALSE(shop->Find("footer/b")->activeSelf());
    EXPECT_FALSE(p->tabs[1]->interactable());
    auto* input = shop->Find("name")->GetComponent<InputField>();
    // The template's text of six characters is cut to the limit of 4.
    EXPECT_EQ(input->text(), "abcd");
    // The field keeps the real text, and its Text child shows one star per character. As the input
    // is not empty, its placeholder is hidden.
    EXPECT_EQ(shop->Find("name/Text")->GetComponent<Text>()->text(), "****");
    EXPECT_FALSE(shop->Find("name/Placeholder")->activeSelf());
    auto* scroll = shop->Find("list")->GetComponent<ScrollRect>();
    EXPECT_EQ(scroll->content.get(), RectTransform::Of(shop->Find("list/view/Content")));
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_EQ(canvas.Child(canvas.ChildCount() - 1), shop);  // added last: drawn on top
}

TEST_F(TemplateFixture, DuplicateCopiesStateAndReferencesButNoHandlers) {
    std::string error;
    auto t = Parse(kScreen, &error);
    ASSERT_TRUE(t) << error;
    Object* shop = t->Instantiate(&canvas, {}, &assets, &error);
    ASSERT_TRUE(shop) << error;
    Object outside("outside");
    auto* p = shop->GetComponent<Panel>();
    int clicks = 0;
    p->okBtn->onClick = [&] { ++clicks; };
    // Changed after instantiating, so finding this text in the copy shows that live state is
    // copied and not the template.
    p->title->SetText("changed live");
    p->items[1] = RefOf(&outside);  // a reference out of the subtree stays as it is
    shop->Find("name")->GetComponent<InputField>()->onValueChanged = [&](const std::string&) { ++clicks; };

    // Duplicate is given the registry, which knows the fields of a registered component such as
    // Panel.
    Object* copy = Duplicate(*shop, &canvas, Registry());
    ASSERT_TRUE(copy);
    auto* q = copy->GetComponent<Panel>();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->okBtn.get(), copy->Find("footer/ok")->GetComponent<Button>());
    // A reference to a node inside the subtree is moved to the matching node of the copy; keeping
    // the old pointer would make the copy's screen act on the original's button.
    EXPECT_NE(q->okBtn.get(), p->okBtn.get());
    EXPECT_EQ(q->title->text(), "changed live");
    EXPECT_EQ(q->items[0].get(), copy->Find("a"));
    EXPECT_EQ(q->items[1].get(), &outside);
    EXPECT_EQ(q->speed, 2.5f);
    EXPECT_EQ(q->faces.size(), 2u);
    // The copy starts without handlers, and the original must not lose its own.
    EXPECT_FALSE(q->okBtn->onClick.IsSet());
    EXPECT_TRUE(p->okBtn->onClick.IsSet());
    auto* input = copy->Find("name")->GetComponent<InputField>();
    EXPECT_EQ(input->text(), "abcd");
    EXPECT_EQ(input->textComponent.get(), copy->Find("name/Text")->GetComponent<Text>());
    // Would raise `clicks` if the original's onValueChanged had come along with the copy.
    input->SetText("x");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(copy->GetComponent<RectTransform>()->localScale(), shop->GetComponent<RectTransform>()->localScale());
    EXPECT_EQ(copy->GetComponent<RectTransform>()->size(), Vec2(800, 600));
    // Equal counts show that copying added no second component beside those that the node already
    // had.
    EXPECT_EQ(copy->components().size(), shop->components().size());
}

TEST_F(TemplateFixture, BadTemplatesNameTheTemplateAndNodeAndLeaveNothing) {
    // Used by both tables in this test: the first holds templates that Parse refuses, the second
    // ones that parse and fail later. The fragments include the path of the node, such as "a/b"
    // for a child.
    struct Case {
        const char* json;
        const char* error;  // expected fragment
    } cases[] = {
        {R"({"root": {"name": "a", )", R"(template "t": malformed JSON)"},
        {R"([1, 2])", R"(template "t": a template must be an object)"},
        {R"({"root": {"name": "a", "children": [{"active": true}]}})", R"(node "a": a node has no "name")"},
        {R"({"root": {"name": "a", "children": [{"name": "b", "components": [{"kind": "Nope"}]}]}})",
         R"(template "t", node "a/b": unknown component kind "Nope")"},
        {R"({"root": {"name": "a", "components": [{"kind": "Panel", "fields": {"nope": 1}}]}})",
         R"(node "a": component "Panel" has no field "nope")"},
        {R"({"root": {"name": "a", "components": [{"kind": "Panel", "fields": {"speed": "fast"}}]}})",
         R"(node "a": field "speed" of "Panel" must be a number)"},
        {R"({"root": {"name": "a", "components": [{"kind": "Panel", "fields": {"items": "a"}}]}})",
         R"(field "items" of "Panel" must be a list)"},
        {R"({"root": {"name": "a", "components": [{"kind": "Button"}]}})",
         R"("Button" is a widget: give it as the node's own section)"},
        {R"({"root": {"name": "a", "imgae": {}}})", R"(node "a": unknown key "imgae" in node)"},
        {R"({"root": {"name": "a", "text": {"color": "red"}}})", R"("color" must be "#RRGGBB")"},
        {R"({"root": {"name": "a", "rect": {"size": [1]}}})", R"("size" must have 2 numbers)"},
        {R"({"root": {"name": "a", "input": {"contentType": "email"}}})", R"(unknown content type "email")"},
        {R"({"root": {"name": "a/b"}})", R"(node names must be non-empty and without '/')"},
        {R"({"root": {"name": "a", "input": {"characterLimit": 1e30}}})",
         R"("characterLimit" must be a whole number from 0 to 1000000)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error << "\nwanted: " << c.error;
    }

    // Failing at instantiation: references and assets (also logged).
    LogCapture log;
    // Being optional excuses only a node that is not there: in the third case "okBtn" exists
    // without a Button, and that still fails. 1e300 is a valid JSON number, so only binding it to
    // an int refuses it.
    Case late[] = {
        {R"({"root": {"name": "a", "components": [{"kind": "Panel", "fields": {"okBtn": "x/y"}}]}})",
         R"(template "t", node "a": Panel: field "okBtn": no node "x/y")"},
        {R"({"root": {"name": "a", "components": [{"kind": "Panel", "fields": {"okBtn": "b"}}],
             "children": [{"name": "b"}]}})",
         R"(node "a": Panel: node "b" has no Button)"},
        {R"({"root": {"name": "a", "components": [{"kind": "Panel"}], "children": [{"name": "okBtn"}]}})",
         R"(node "a": Panel: node "okBtn" has no Button)"},
        {R"({"root": {"name": "a", "components": [{"kind": "Panel", "fields": {"count": 1e300}}]}})",
         R"(Panel: field "count": expected a whole number in range)"},
        {R"({"root": {"name": "a", "scroll": {"content": "nothing"}}})", R"(node "a": scroll: no node "nothing")"},
    };
    for (const Case& c : late) {
        std::string error;
        auto t = Parse(c.json, &error);
        // These must get through Parse, otherwise the test would not reach the failure it is
        // about.
        ASSERT_TRUE(t) << error;
        // Both counts are taken before the attempt, since earlier cases and tests share the canvas
        // type and the counter.
        size_t before = canvas.ChildCount();
        int panelsBefore = livePanels;
        EXPECT_FALSE(t->Instantiate(&canvas, {}, &assets, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error << "\nwanted: " << c.error;
        EXPECT_EQ(canvas.ChildCount(), before);
        // Destroyed objects can wait until this call to be freed, so it has to come before the
        // Panel count is compared.
        Object::FreeDestroyed();
        EXPECT_EQ(livePanels, panelsBefore);  // the half-built components are gone
    }
}

// References, lists and templates must find their node or name unless marked
// optional; pictures and values never have to be given.
TEST_F(TemplateFixture, RequiredFieldsFailNamingTemplateNodeAndField) {
    // Puts the Form on "body", one level below the root, so the messages must show the path
    // "f/body". `children` go below "body", which is also where the field's names and paths are
    // looked up.
    auto form = [](const std::string& fields, const std::string& children) {
        return R"({"root": {"name": "f", "children": [{"name": "body", "components": [{"kind": "Form", "fields": {)" +
               fields + R"(}}], "children": [)" + children + "]}]}}";
    };
    // The smallest set of children that satisfies both required node references, sendBtn and rows;
    // rowObj has to be given as a field.
    const std::string whole = R"({"name": "sendBtn", "button": {}}, {"name": "rows", "children": [{"name": "r1"}]})";
    // A required field is met by a node of its name, by a path to another node, or, for a list, by
    // an explicit empty list. Null does not meet it. A template is not searched for by the field's
    // name, so rowObj has to be named in the fields.
    struct Case {
        std::string json;
        const char* error;  // expected fragment; empty: instantiates
    } cases[] = {
        {form(R"("rowObj": "row")", whole), ""},
        {form(R"("rowObj": "row", "sendBtn": "rows/r1/go")",
              R"({"name": "rows", "children": [{"name": "r1", "children": [{"name": "go", "button": {}}]}]})"),
         ""},
        {form(R"("rowObj": "row", "rows": [])", R"({"name": "sendBtn", "button": {}})"), ""},
        {form(R"("rowObj": "row")", R"({"name": "rows"}, {"name": "send", "button": {}})"),
         R"(template "t", node "f/body": Form: field "sendBtn": no node "sendBtn")"},
        {form(R"("rowObj": "row")", R"({"name": "sendBtn", "button": {}})"),
         R"(node "f/body": Form: field "rows": no node "rows")"},
        {form("", whole), R"(node "f/body": Form: field "rowObj": no template given)"},
        {form(R"("rowObj": "row", "sendBtn": null)", whole), R"(Form: field "sendBtn" is required and cannot be null)"},
        {form(R"("rowObj": "nothing")", whole), R"(Form: field "rowObj": no template "nothing")"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto t = Parse(c.json, &error);
        // Missing required fields do not stop Parse, even where the JSON already shows them.
        ASSERT_TRUE(t) << error;
        size_t before = canvas.ChildCount();
        Object* made = t->Instantiate(&canvas, {}, &assets, &error);
        // An empty fragment marks the cases that must succeed.
        if (!*c.error) {
            ASSERT_TRUE(made) << c.json << "\n" << error;
            auto* f = made->Find("body")->GetComponent<Form>();
            EXPECT_TRUE(f->sendBtn);
            // Optional references that find nothing stay empty and raise no error.
            EXPECT_FALSE(f->helpBtn);
            EXPECT_TRUE(f->extras.empty());
            EXPECT_FALSE(f->extraObj);
            EXPECT_FALSE(f->icon);
            continue;
        }
        EXPECT_FALSE(made) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error << "\nwanted: " << c.error;
        EXPECT_EQ(canvas.ChildCount(), before);
    }
}

// A picture or clip the content lacks leaves its place empty: the screen
// still opens, and each missing one is logged once however often it opens.
TEST_F(TemplateFixture, MissingPicturesAndClipsAreLoggedOnceAndLeftEmpty) {
    std::string error;
    // Covers both ways to name a picture, in a widget's section and in a component's field, and a
    // list where one entry exists and the other does not.
    auto t = Parse(R"({"root": {"name": "a",
        "components": [{"kind": "Panel", "fields": {"icon": "gone", "faces": ["coin", "gone2"], "sound": "boom"}}],
        "children": [{"name": "b", "image": {"sprite": "missing"}}, {"name": "c", "rawImage": {"texture": "missing"}}]}})",
                   &error);
    ASSERT_TRUE(t) << error;
    LogCapture log;
    // The second round opens the same template again; the expected lines hold each message once,
    // so it must add none.
    for (int i = 0; i < 2; ++i) {
        Object* root = t->Instantiate(&canvas, {}, &assets, &error);
        ASSERT_NE(root, nullptr) << error;
        auto* p = root->GetComponent<Panel>();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->icon, nullptr);
        ASSERT_EQ(p->faces.size(), 1u);  // the missing face is left out of the list
        EXPECT_EQ(p->faces[0], assets.FindTexture("coin"));
        EXPECT_EQ(p->sound, nullptr);
        EXPECT_EQ(root->Find("b")->GetComponent<Image>()->sprite(), nullptr);
        EXPECT_EQ(root->Find("c")->GetComponent<RawImage>()->texture(), nullptr);
    }
    // The order matters: the widgets' lines come first, then Panel's fields in the order they were
    // registered. "missing" appears twice because two different nodes use it, so the log is kept
    // to once per place and not once per name.
    const std::vector<std::string> expected = {
        R"(template "t", node "a/b": no texture "missing", left empty)",
        R"(template "t", node "a/c": no texture "missing", left empty)",
        R"(node "a": field "icon": no texture "gone", left empty)",
        R"(node "a": field "faces": no texture "gone2", left empty)",
        R"(node "a": field "sound": no clip "boom", left empty)",
    };
    EXPECT_EQ(log.Lines(), expected);
}
