/*
 * Checks files by really building them and collecting what the parser and builder log on the way.
 * ProblemCollector swaps the log sink so that those messages land in a vector, and Sandbox builds
 * under an inactive holder and then destroys it. The functions that take a path or name first find
 * the resource and read its JSON, and go on to the build only if that worked.
 */
#include "engine/assets/TemplateValidator.h"

#include <cstdio>
#include <mutex>

#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// While alive, warnings and errors of the data categories become problems instead of log lines;
// every other line goes to the sink that was installed before.
class ProblemCollector {
public:
    // The sink captures `this`, which is why copying is deleted. `out` must outlive the collector,
    // and nested collectors must end in reverse order, since each restores the sink it found.
    explicit ProblemCollector(std::vector<std::string>& out) : out_(out) {
        previous_ = Log::SetSink([this](const LogRecord& r) { Take(r); });
    }
    ~ProblemCollector() { Log::SetSink(previous_); }
    ProblemCollector(const ProblemCollector&) = delete;
    ProblemCollector& operator=(const ProblemCollector&) = delete;

private:
    void Take(const LogRecord& r) {
        bool data = r.category == "template" || r.category == "binder" || r.category == "resources" ||
                    r.category == "json" || r.category == "scene";
        // Relies on LogLevel rising with severity; lower levels of the same categories still pass
        // through to the previous sink.
        if (data && r.level >= LogLevel::Warning) {
            out_.emplace_back(r.message);
            return;
        }
        if (previous_) previous_(r);
        else std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(r.category.size()), r.category.data(),
                          static_cast<int>(r.message.size()), r.message.data());
    }
    std::vector<std::string>& out_;
    LogSink previous_;
};

// Builds with every hook asleep, then throws the result away.
template <class BuildFn>
void Sandbox(BuildFn build) {
    World* w = World::Current();
    GameObject* holder = GameObject::Create("<validation>");
    // Must come before the build, so that whatever is parented to the holder stays asleep.
    holder->SetActive(false);
    {
        // The inner block ends the builder and the build scope before the holder is destroyed.
        World::BuildScope scope(*w);
        TemplateBuilder b;
        build(b, holder->transform());
        b.Finish();
    }
    w->Destroy(holder);
    if (!w->inFrame()) w->FlushDestroyed();
}

// False when the file cannot be read or parsed, with `out` left untouched. The collector lives
// only for this call, so the caller can install its own afterwards.
bool ReadJson(const LoadRequest& r, std::vector<std::string>& problems, json::JsonValue& out) {
    ProblemCollector collect(problems);
    std::string text;
    if (!r.ReadAll(text)) return false;
    auto doc = JsonAsset::Parse(text, r.displayName);
    if (!doc) return false;
    out = doc->root();
    return true;
}
}  // namespace

std::vector<std::string> ValidateTemplateJson(const json::JsonValue& doc, std::string_view file) {
    std::vector<std::string> problems;
    // Covers both the parse and the build, so messages of both end up in one list in the order
    // they were logged.
    ProblemCollector collect(problems);
    std::shared_ptr<Template> t = Template::FromJson(doc, file);
    if (t) Sandbox([&](TemplateBuilder& b, Transform* holder) { b.Build(*t, holder); });
    return problems;
}

std::vector<std::string> ValidateTemplate(std::string_view path) {
    LoadRequest r;
    if (!Resources::System().Find(path, std::type_index(typeid(Template)), r))
        return {fmt::format("template \"{}\" not found", path)};
    std::vector<std::string> problems;
    json::JsonValue doc;
    if (!ReadJson(r, problems, doc)) return problems;
    return ValidateTemplateJson(doc, r.displayName);
}

std::vector<std::string> ValidateAllTemplates(std::string_view folder) {
    std::vector<std::string> problems;
    for (const LoadRequest& r : Resources::List(folder)) {
        if (r.extension != ".json") continue;
        json::JsonValue doc;
        // A file that cannot be read adds its problems to the list and the scan goes on with the
        // next one.
        if (!ReadJson(r, problems, doc)) continue;
        if (!doc.IsObject() || !doc.Contains("template")) continue;
        for (std::string& p : ValidateTemplateJson(doc, r.displayName)) problems.push_back(std::move(p));
    }
    return problems;
}

std::vector<std::string> ValidateScene(std::string_view name) {
    LoadRequest r;
    if (!Resources::System().Find(ScenePath(name), std::type_index(typeid(SceneAsset)), r))
        return {fmt::format("scene \"{}\" not found", name)};
    std::vector<std::string> problems;
    json::JsonValue doc;
    if (!ReadJson(r, problems, doc)) return problems;
    ProblemCollector collect(problems);
    std::shared_ptr<SceneAsset> scene = SceneAsset::FromJson(doc, r.displayName);
    if (!scene) return problems;
    // Built as scene roots (references name them by their first path part), then moved under the
    // holder so that they go with it. `roots` outlives the builder's Finish.
    std::vector<GameObject*> roots;
    // Moving the roots inside the callback puts it ahead of Finish and of the holder's
    // destruction. The pointers in `roots` must not be used once Sandbox has returned.
    Sandbox([&](TemplateBuilder& b, Transform* holder) {
        b.BuildScene(scene->objects(), roots);
        for (GameObject* g : roots) g->transform()->SetParent(holder, false);
    });
    return problems;
}

}  // namespace engine

