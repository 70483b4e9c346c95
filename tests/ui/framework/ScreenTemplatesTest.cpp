// Every template under resources/UI/: the validator finds no problem (references resolve to the
// right type, assets and nested templates exist), parallel arrays have equal lengths, screen hook
// components sit on the template's root, and a dialog has at most one back button (the backdrops
// and the home HUD none).
#include <algorithm>

#include "engine/assets/JsonAsset.h"
#include "engine/assets/TemplateValidator.h"
#include "engine/json/Json.h"
#include "game/GameTypes.h"
#include "tests/ui/framework/ScreenTestSupport.h"
#include "ui/framework/MenuBackBtn.h"

namespace screen_test {
namespace {

// Components whose array fields run in parallel (element i of one belongs to element i of the others).
struct ParallelFields {
    const char* type;
    std::vector<const char*> fields;
};
const std::vector<ParallelFields> kParallel = {
    {"CButton", {"images", "activeSprites", "inactiveSprites"}},
    {"TabBehaviour", {"tabButtons", "tabContents"}},
    {"SimpleMap", {"maps", "levels"}},
};
// Templates that must carry no back button.
const std::vector<std::string> kNoBackButton = {"UI/AlphaBG", "UI/AlphaBGBlock", "UI/MainBaseDialog"};

// Problems of one template's JSON (`file` names it) with the parallel arrays of its components.
void CheckParallel(const engine::json::JsonValue& node, const std::string& where, std::vector<std::string>& out) {
    if (const engine::json::JsonValue* comps = node.Find("components"); comps && comps->IsArray()) {
        for (size_t i = 0; i < comps->size(); ++i) {
            const engine::json::JsonValue& c = (*comps)[i];
            const engine::json::JsonValue* type = c.Find("type");
            if (!type || !type->IsString()) continue;
            for (const ParallelFields& p : kParallel) {
                if (type->AsString() != p.type) continue;
                std::vector<size_t> lengths;
                for (const char* f : p.fields) {
                    const engine::json::JsonValue* v = c.Find(f);
                    lengths.push_back(v && v->IsArray() ? v->size() : 0);
                }
                for (size_t k = 1; k < lengths.size(); ++k)
                    if (lengths[k] != lengths[0])
                        out.push_back(fmt::format("{}: {}.{} has {} entries, {} has {}", where, p.type, p.fields[k],
                                                  lengths[k], p.fields[0], lengths[0]));
            }
        }
    }
    if (const engine::json::JsonValue* children = node.Find("children"); children && children->IsArray())
        for (size_t i = 0; i < children->size(); ++i) {
            const engine::json::JsonValue* name = (*children)[i].Find("name");
            CheckParallel((*children)[i], where + "/" + (name && name->IsString() ? name->AsString() : "?"), out);
        }
}

// Problems of a built (sleeping) instance: hook components below the root, back buttons.
void CheckHooks(engine::GameObject* root, const std::string& path, std::vector<std::string>& out) {
    std::vector<engine::Component*> all;
    root->GetComponentsInChildren<engine::Component>(all, true);
    int backButtons = 0;
    for (engine::Component* c : all) {
        if (dynamic_cast<UI::MenuBackBtn*>(c)) ++backButtons;
        if (c->gameObject() == root) continue;
        if (dynamic_cast<QuibUI::IUIStackBehaviour*>(c) || dynamic_cast<QuibUI::IUIPoolBehaviour*>(c))
            out.push_back(fmt::format("{}: screen hook component on \"{}\", below the root", path, c->gameObject()->name()));
    }
    bool none = std::find(kNoBackButton.begin(), kNoBackButton.end(), path) != kNoBackButton.end();
    if (backButtons > (none ? 0 : 1)) out.push_back(fmt::format("{}: {} back buttons", path, backButtons));
}

class ScreenTemplatesTest : public ScreenTest {
public:
    // Every component type that templates may name: the game's whole registration.
    void SetUp() override {
        ScreenTest::SetUp();
        game::RegisterGameTypes();
    }

    // Every problem of one template file, by the checks above.
    std::vector<std::string> Check(const std::string& path) {
        std::vector<std::string> out;
        auto text = engine::Resources::Load<engine::JsonAsset>(path);
        if (!text) return {path + ": not loadable as JSON"};
        const engine::json::JsonValue* tpl = text->root().Find("template");
        if (!tpl) return out;
        CheckParallel(*tpl, path, out);
        auto t = engine::Resources::Load<engine::Template>(path);
        if (!t) return {path + ": not loadable as a template"};
        // Built under an inactive holder: no creation hook runs.
        engine::GameObject* holder = engine::GameObject::Create("holder");
        holder->SetActive(false);
        engine::GameObject* ins = engine::Instantiate(*t, holder->transform());
        if (ins) CheckHooks(ins, path, out);
        engine::Destroy(holder);
        world().FlushDestroyed();
        return out;
    }
};

}  // namespace

// The engine controls' demo (UI/Demo/) names demo components of its own program and is checked there.
bool IsDemo(std::string_view path) { return path.rfind("UI/Demo/", 0) == 0; }

TEST_F(ScreenTemplatesTest, EveryScreenTemplateIsSound) {
    std::vector<std::string> problems;
    for (std::string& p : engine::ValidateAllTemplates("UI"))
        if (!IsDemo(p)) problems.push_back(std::move(p));
    int templates = 0;
    for (const engine::LoadRequest& r : engine::Resources::List("UI")) {
        if (r.extension != ".json" || IsDemo(r.path)) continue;
        const std::string& path = r.path;
        auto text = engine::Resources::Load<engine::JsonAsset>(path);
        if (!text || !text->root().Find("template")) continue;
        ++templates;
        for (std::string& p : Check(path)) problems.push_back(std::move(p));
    }
    EXPECT_GE(templates, 5);  // the backdrops, the toast, the busy indicator and the home HUD
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

// The checks themselves find what they look for.
TEST_F(ScreenTemplatesTest, ChecksFindMisplacedHooksExtraBackButtonsAndUnevenArrays) {
    Template("Bad/Dialog", R"({"template": {"name": "Dialog", "components": [{"type": "RectTransform"},
        {"type": "MenuBackBtn"}, {"type": "TabBehaviour", "tabButtons": ["A", "B"], "tabContents": ["A"]}],
      "children": [{"name": "A", "components": [{"type": "RectTransform"}, {"type": "Recorder"}]},
                   {"name": "B", "components": [{"type": "RectTransform"}, {"type": "MenuBackBtn"}]}]}})");
    std::vector<std::string> p;
    {
        testing_support::ExpectErrors guard;  // TabBehaviour may be unknown to this program
        p = Check("Bad/Dialog");
    }
    auto has = [&](const char* needle) {
        return std::any_of(p.begin(), p.end(), [&](const std::string& s) { return s.find(needle) != std::string::npos; });
    };
    EXPECT_TRUE(has("tabContents has 1 entries, tabButtons has 2"));
    EXPECT_TRUE(has("screen hook component on \"A\""));
    EXPECT_TRUE(has("2 back buttons"));
}

}  // namespace screen_test
