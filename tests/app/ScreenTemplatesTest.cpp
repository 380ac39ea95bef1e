/*
 * Parses and instantiates the launcher's packed templates and those of the sample content, so a
 * template that no longer fits its components fails here with its name. The templates are read as
 * text from the source tree, while ScreenAssets resolves the names they refer to, sample templates
 * first and then the launcher folders. Components have to be registered before Instantiate, which
 * SetUp does. A second test breaks one node name on purpose and checks the message.
 */
#include <gtest/gtest.h>
#include <simdjson.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/AllComponents.h"
#include "platform/core/Object.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Template.h"
#include "shell/ShellAssets.h"

namespace {

namespace fs = std::filesystem;

const std::string kLauncher = std::string(KELVARO_SOURCE_DIR) + "/assets/launcher";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

// The launcher's folders as the app orders them, with the sample content's
// templates in front (as the downloaded bundles stand before the packed copies).
class ScreenAssets : public plat::AssetResolver {
public:
    ScreenAssets() {
        // The empty entry stands for the launcher folder itself and comes after its subfolders.
        for (const char* sub : {"login", "orvi/ui", "orvi", "suvex/ui", "suvex", ""})
            shell_.AddFolder(*sub ? kLauncher + "/" + sub : kLauncher);
    }
    plat::TexturePtr FindTexture(std::string_view name) const override { return shell_.FindTexture(name); }
    plat::AudioClipPtr FindClip(std::string_view name) const override { return shell_.FindClip(name); }
    plat::TemplatePtr FindTemplate(std::string_view name) const override {
        auto it = sample.find(name);
        return it != sample.end() ? it->second : shell_.FindTemplate(name);
    }
    // std::less<> allows the lookup by string_view without building a std::string.
    std::map<std::string, plat::TemplatePtr, std::less<>> sample;

private:
    ShellAssets shell_;
};

struct Named {
    std::string name;
    std::string json;
};

// Every template file the launcher packs.
std::vector<Named> LauncherTemplates() {
    std::vector<Named> out;
    for (const auto& entry : fs::recursive_directory_iterator(kLauncher))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            out.push_back({entry.path().lexically_relative(kLauncher).string(), ReadFile(entry.path())});
    return out;
}

// Every template of the sample content's template bundles.
std::vector<Named> SampleTemplates() {
    std::vector<Named> out;
    // The parsed elements point into the parser's memory, so it has to outlive the loops; the
    // results are copied out as strings.
    simdjson::dom::parser parser;
    simdjson::dom::element doc = parser.load(std::string(KELVARO_SOURCE_DIR) + "/assets/sample/content.json");
    for (simdjson::dom::element bundle : doc["bundles"].get_array()) {
        simdjson::dom::array templates;
        // A bundle without a templates array is no error, it just adds nothing.
        if (bundle["templates"].get(templates) != simdjson::SUCCESS) continue;
        for (simdjson::dom::element t : templates)
            out.push_back({std::string(std::string_view(t["name"])), simdjson::to_string(t["template"])});
    }
    return out;
}

class ScreenTemplates : public ::testing::Test {
protected:
    void SetUp() override { kelvaro::RegisterAllComponents(plat::ComponentRegistry::Default()); }
    plat::Object parent{"parent"};
};

TEST_F(ScreenTemplates, EveryLauncherAndSampleTemplateInstantiatesWhole) {
    // The sample templates all enter the resolver before the first Instantiate, so one that names
    // another resolves whatever their order.
    ScreenAssets assets;
    std::vector<Named> all = LauncherTemplates();
    for (const Named& t : SampleTemplates()) {
        std::string error;
        auto tpl = plat::Template::Parse(t.json, t.name, &error);
        ASSERT_TRUE(tpl) << error;
        assets.sample[t.name] = tpl;
        all.push_back(t);
    }
    // Guards against an empty pass: with a wrong folder the loop below would check next to nothing
    // and succeed.
    ASSERT_GT(all.size(), 100u);
    for (const Named& t : all) {
        std::string error;
        auto tpl = plat::Template::Parse(t.json, t.name, &error);
        ASSERT_TRUE(tpl) << t.name << ": " << error;
        plat::Object* root = tpl->Instantiate(&parent, {0, 0, 0}, &assets, &error);
        EXPECT_TRUE(root) << t.name << ": " << error;
        if (root) root->Destroy();
        plat::Object::FreeDestroyed();
    }
}

// A renamed node leaves a required field without its node: the screen does
// not load half-wired, and the message says where.
TEST_F(ScreenTemplates, RenamedNodeFailsNamingTemplateNodeAndField) {
    std::string json = ReadFile(kLauncher + "/login/scene_login_ui.json");
    const std::string node = "\"name\": \"weiXinBtn\"";
    auto at = json.find(node);
    // If the node were missing from the file, nothing would be broken and the test would prove
    // nothing.
    ASSERT_NE(at, std::string::npos);
    json.replace(at, node.size(), "\"name\": \"weiXinButton\"");

    std::string error;
    auto tpl = plat::Template::Parse(json, "scene_login_ui", &error);
    // The changed text is still a well-formed template, so Parse accepts it; the missing node
    // shows only when Instantiate wires the fields.
    ASSERT_TRUE(tpl) << error;
    ScreenAssets assets;
    EXPECT_FALSE(tpl->Instantiate(&parent, {0, 0, 0}, &assets, &error));
    EXPECT_NE(error.find("template \"scene_login_ui\", node \"SceneLoginUi/quickLogin\""), std::string::npos) << error;
    EXPECT_NE(error.find("field \"weiXinBtn\""), std::string::npos) << error;
    // A failed Instantiate must not leave a half-built tree under the parent.
    EXPECT_TRUE(parent.children().empty());
}

}  // namespace
