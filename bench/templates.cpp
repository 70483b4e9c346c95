// Instantiating templates: a 50-object template (a root, 7 children, 42 grandchildren, each with a
// behaviour whose fields include a reference), a copy of a live 50-object tree, and a cached load.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Measures making and removing copies of a 50-object tree, and loading a text asset again. Node
// builds the tree as JSON, FiftyObjects turns it into a Template, and the benchmarks instantiate
// either that or a live object made from it. Mover has to be registered before the JSON is parsed,
// since the document names it "BenchMover"; FiftyObjects sees to that order.
class Mover : public MonoBehaviour {
public:
    float speed = 0;
    int hp = 0;
    std::string label;
    Ref<GameObject> target;
    // Unlike the four fields above, not registered, so the template data does not carry it.
    int awakes = 0;
    void Awake() override { ++awakes; }
};

void Register() {
    // Both tree benchmarks come through here, and the library may run a benchmark function several
    // times; the flag keeps the registration to one.
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Get()
        .Class<Mover>("BenchMover")
        .Base<MonoBehaviour>()
        .Field("speed", &Mover::speed)
        .Field("hp", &Mover::hp)
        .Field("label", &Mover::label)
        .Field("target", &Mover::target);
}

// `path` is the node's path from the root; each behaviour refers to its own object by it.
json::JsonValue Node(const std::string& name, const std::string& path, int depth) {
    json::JsonValue n = json::JsonValue::MakeObject();
    n.Set("name", name);
    json::JsonValue comps = json::JsonValue::MakeArray();
    json::JsonValue t = json::JsonValue::MakeObject();
    t.Set("type", "Transform");
    json::JsonValue pos = json::JsonValue::MakeArray();
    pos.Append(1.5);
    pos.Append(2);
    pos.Append(0);
    t.Set("localPosition", pos);
    comps.Append(t);
    json::JsonValue m = json::JsonValue::MakeObject();
    m.Set("type", "BenchMover");
    m.Set("speed", 2.5);
    m.Set("hp", 10);
    m.Set("label", "object " + name);
    m.Set("target", path);
    comps.Append(m);
    n.Set("components", comps);
    // Nodes at depth 2 end the recursion and get no "children" entry.
    if (depth < 2) {
        json::JsonValue children = json::JsonValue::MakeArray();
        int count = depth == 0 ? 7 : 6;
        for (int i = 0; i < count; ++i) {
            // Names grow from the parent's name and paths from its path: child 2 of R_3 is named
            // R_3_2 and has the path R_3/R_3_2.
            std::string child = name + "_" + std::to_string(i);
            children.Append(Node(child, path.empty() ? child : path + "/" + child, depth + 1));
        }
        n.Set("children", children);
    }
    return n;
}

std::shared_ptr<Template> FiftyObjects() {
    Register();
    json::JsonValue doc = json::JsonValue::MakeObject();
    doc.Set("template", Node("R", "", 0));
    auto t = Template::FromJson(doc, "bench/Fifty.json");
    // The benchmarks report 50 items per iteration as a fixed number, so a tree of another size
    // must not get through.
    if (!t || t->root().Count() != 50) std::abort();
    return t;
}

void BM_InstantiateTemplate50(benchmark::State& state) {
    World world;
    auto t = FiftyObjects();
    for (auto _ : state) {
        GameObject* go = Instantiate(*t);
        benchmark::DoNotOptimize(go);
        // Destroying and flushing are part of the timed iteration, so copies do not pile up
        // between rounds.
        world.Destroy(go);
        world.FlushDestroyed();
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_InstantiateTemplate50);

void BM_CloneLiveObject50(benchmark::State& state) {
    World world;
    // The template pointer is a temporary that ends with this statement; the loop copies only the
    // live tree.
    GameObject* original = Instantiate(*FiftyObjects());
    for (auto _ : state) {
        GameObject* go = Instantiate(original, static_cast<Transform*>(nullptr));
        benchmark::DoNotOptimize(go);
        world.Destroy(go);
        world.FlushDestroyed();
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_CloneLiveObject50);

void BM_LoadCached(benchmark::State& state) {
    World world;
    Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/tests/engine/assets/data"});
    // Loads the asset once, untimed, and stops the program if it is absent. The timed calls spell
    // the path in different case, so they measure a cache hit only while both spellings lead to
    // the same entry.
    if (!Resources::Load<TextAsset>("Texts/Hello")) std::abort();
    for (auto _ : state) benchmark::DoNotOptimize(Resources::Load<TextAsset>("texts/HELLO"));
}
BENCHMARK(BM_LoadCached);

}  // namespace
