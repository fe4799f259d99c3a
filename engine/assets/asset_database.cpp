/*
 * Turns content files into objects and keeps them, with the assets made at run time, in one
 * registry that owns them. Load and TryLoad resolve a path to a content-relative file; LoadFile
 * then answers from the index by file or registers an empty entry and fills it, removing it again
 * if the load throws. Removal detaches an entry from the list and index first and destroys its
 * object afterwards, because destruction can run callbacks that come back here. FreeUnreachable
 * works like a mark-and-sweep collector: it compares handle counts with the handles found inside
 * assets.
 */
#include "engine/assets/asset_database.h"

#include <algorithm>
#include <filesystem>
#include <list>
#include <unordered_map>

#include "engine/assets/content_exception.h"
#include "engine/assets/content_file.h"
#include "engine/assets/held_references.h"
#include "engine/assets/object_tree_reader.h"
#include "engine/assets/serialization_hooks.h"
#include "engine/assets/text_asset.h"
#include "engine/assets/value_reader.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/config_asset.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/storage/file_system.h"

namespace Engine {
namespace {

constexpr std::string_view kAssetSuffix = ".asset.json";
constexpr std::string_view kPrefabSuffix = ".prefab.json";
constexpr std::string_view kSceneSuffix = ".scene.json";
// ".json" is also the tail of the three suffixes above, so code that sorts files by kind must test
// those first.
constexpr std::string_view kTextSuffixes[] = {".json", ".txt", ".bytes", ".csv", ".xml"};

// For a configuration, data or text asset, owned and asset are the same object. For a prefab they
// differ: owned is the holder and asset is the root below it, which is the test PrefabRoot makes.
// A null asset marks an entry that is still loading.
struct Entry {
    std::string file;                              // content-relative; "" for run-time assets
    std::unique_ptr<Object> owned;                 // the asset, or a prefab's holder object
    Object* asset = nullptr;                       // what loads return (a prefab's root)
    std::unordered_map<std::string, Object*> ids;  // a prefab's local ids
};

// The entries sit in a list because byFile keeps iterators to them, and list iterators survive
// inserting and erasing other entries. Run-time assets are in entries only, never in byFile.
struct Registry {
    std::string root = "content";
    std::list<Entry> entries;
    std::unordered_map<std::string, std::list<Entry>::iterator> byFile;
};

void FreeEntry(Entry& e);

struct RegistryTag;
Registry& R() {
    return TaggedStatic<Registry, RegistryTag>([](Registry& reg) {
        // The entries are moved aside and the registry reset before anything is freed, so
        // callbacks run by FreeEntry meet an empty registry and not a list being walked.
        auto entries = std::move(reg.entries);
        reg.entries.clear();
        reg.byFile.clear();
        reg.root = "content";
        for (auto& e : entries) FreeEntry(e);
    });
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Backslashes are turned first so that the prefix loops recognise ".\" too: ".\prefabs\Bullet"
// becomes "./prefabs/Bullet" and then "prefabs/Bullet".
std::string Normalise(std::string_view path) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    while (p.starts_with("./")) p.erase(0, 2);
    while (p.starts_with('/')) p.erase(0, 1);
    return p;
}

// The prefab root inside an entry, or the asset itself.
GameObject* PrefabRoot(const Entry& e) {
    return e.owned && e.asset != e.owned.get() ? dynamic_cast<GameObject*>(e.asset) : nullptr;
}

// An entry whose load failed before it made an object has nothing to free. For a prefab the holder
// is destroyed, not just the root below it.
void FreeEntry(Entry& e) {
    if (!e.owned) return;
    if (auto* cfg = dynamic_cast<ConfigAsset*>(e.owned.get()))
        Object::DestroyImmediate(cfg);
    else if (auto* holder = dynamic_cast<GameObject*>(e.owned.get()))
        Object::DestroyImmediate(holder);
    else
        Object::DestroyImmediate(e.owned.get());
    Lifecycle::detail::Bury(std::move(e.owned));
}

void Forget(Object* asset) {
    auto& r = R();
    for (auto it = r.entries.begin(); it != r.entries.end(); ++it)
        if (it->asset == asset) {
            // The index key must be erased while it->file is still intact, as the next line moves
            // the string out.
            if (!it->file.empty()) r.byFile.erase(it->file);
            Entry e = std::move(*it);
            r.entries.erase(it);
            FreeEntry(e);
            return;
        }
}

// Inserts a loading entry; it is removed again when the load throws.
std::list<Entry>::iterator Begin(const std::string& file) {
    // Registering before the file is parsed is what ends cycles: a nested load of the same file
    // finds this entry with a null asset and returns instead of recursing.
    auto& r = R();
    r.entries.push_back(Entry{file, nullptr, nullptr, {}});
    auto it = std::prev(r.entries.end());
    r.byFile.emplace(file, it);
    return it;
}

// Works from the iterator because a failed load may have no asset yet, which Forget could not
// search for. Whatever was half built is destroyed with the entry.
void Abort(std::list<Entry>::iterator it) {
    auto& r = R();
    r.byFile.erase(it->file);
    Entry e = std::move(*it);
    r.entries.erase(it);
    FreeEntry(e);
}

// The checks rely on Fail not returning: the lines after them use typeIt and type without testing
// again.
void LoadConfigAsset(Entry& e, const ContentJson& doc) {
    ValueReader reader(e.file);
    if (!doc.is_object()) reader.Fail("an asset file must hold an object");
    auto typeIt = doc.find("$type");
    if (typeIt == doc.end() || !typeIt->is_string()) reader.Fail("an asset needs a \"$type\"");
    const std::string& name = typeIt->get_ref<const std::string&>();
    const Type* type = Type::Find(name);
    {
        ValueReader::Scope s(reader, "$type");
        if (!type) reader.Fail("unknown type '" + name + "'");
        // Leaves only concrete engine objects that are neither components nor game objects; game
        // objects come in through prefab files.
        if (!type->IsEngineObject() || type->IsComponent() || TypeOf<GameObject>()->IsAssignableFrom(type) ||
            !type->CanCreateObject() || type->IsAbstract())
            reader.Fail(name + " is not an asset type that can be created");
    }
    // The entry owns the object before its fields are read, so Abort can destroy it if ReadFields
    // throws. With asset set as well, a load of this same file during ReadFields returns this
    // object, not null.
    e.owned.reset(type->CreateObject());
    e.asset = e.owned.get();
    e.asset->set_name(AssetDatabase::NameOf(e.file));
    reader.ReadFields(Instance(*e.asset), type, doc, {"$type"});
    // The hook runs once the fields are filled and before RunEnable, so OnEnable sees whatever the
    // hook rebuilt.
    if (auto* hooks = dynamic_cast<SerializationHooks*>(e.asset))
        Lifecycle::detail::Guarded(e.asset, [hooks] { hooks->OnAfterDeserialize(); });
    if (auto* cfg = dynamic_cast<ConfigAsset*>(e.asset)) cfg->RunEnable();
}

void LoadPrefab(Entry& e, const ContentJson& doc) {
    ValueReader reader(e.file);
    // The holder keeps the prefab out of every scene and inactive, so nothing in it wakes.
    Ref<GameObject> holder = GameObject::Create("prefab " + e.file);
    holder->SetActive(false);
    // Ownership moves from the scene to the entry here, before Build can throw, so a failed load
    // still frees the holder and all below it.
    e.owned = SceneRegistry::TakeRoot(holder.Get());
    holder->AssignSceneRecursive(0);
    ObjectTreeReader tree(reader);
    GameObject* root = tree.Build(doc, holder->TransformPtr(), Scene{}, AssetDatabase::NameOf(e.file));
    // Set between Build and Fill: a load of this file while Fill runs gets the root, whereas one
    // during Build gets null.
    e.asset = root;
    tree.Fill();
    e.ids = reader.Locals();
}

void LoadText(Entry& e) {
    std::vector<std::uint8_t> bytes = FileSystem::ReadAllBytes(AssetDatabase::ContentRoot() + "/" + e.file);
    auto asset = std::make_unique<TextAsset>(std::move(bytes));
    asset->set_name(AssetDatabase::NameOf(e.file));
    // The raw pointer is taken before the move, which leaves the local asset null.
    e.asset = asset.get();
    e.owned = std::move(asset);
}

// Expects a name from ResolveFile, since byFile is keyed by that exact text. Such a name has a
// known suffix, so the last branch below is reached only by *.asset.json files.
Ref<Object> LoadFile(const std::string& file) {
    auto& r = R();
    if (auto it = r.byFile.find(file); it != r.byFile.end()) {
        Object* a = it->second->asset;
        if (a && !a->IsDestroyed()) return Ref<Object>(a);
        if (a)
            Forget(a);  // destroyed since: read the file again
        else
            return {};  // still loading (a cycle): no object yet
    }
    ContentKind kind = AssetDatabase::KindOf(file);
    // Thrown before Begin, so there is no entry to take back.
    if (kind == ContentKind::Scene) throw ContentException(file, "", "a scene file is not an asset");
    auto it = Begin(file);
    try {
        if (kind == ContentKind::Text) {
            LoadText(*it);
        } else {
            ContentJson doc = ContentFile::Parse(file);
            if (kind == ContentKind::Prefab)
                LoadPrefab(*it, doc);
            else
                LoadConfigAsset(*it, doc);
        }
    } catch (...) {
        // Nested loads may have added entries meanwhile, but the iterator still points at this
        // one. Assets that those loads finished stay registered.
        Abort(it);
        throw;
    }
    return Ref<Object>(it->asset);
}

}  // namespace

// Trailing slashes go because callers append their own; a lone "/" is kept. Assets already loaded
// stay registered under their relative names.
void AssetDatabase::SetContentRoot(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    R().root = std::move(dir);
}

const std::string& AssetDatabase::ContentRoot() {
    return R().root;
}

// The order matters: "Bullet.prefab.json" also ends in ".json" and would count as text if the text
// suffixes were tried first.
ContentKind AssetDatabase::KindOf(std::string_view file) {
    if (EndsWith(file, kAssetSuffix)) return ContentKind::Asset;
    if (EndsWith(file, kPrefabSuffix)) return ContentKind::Prefab;
    if (EndsWith(file, kSceneSuffix)) return ContentKind::Scene;
    for (auto s : kTextSuffixes)
        if (EndsWith(file, s)) return ContentKind::Text;
    return ContentKind::None;
}

// Content suffixes are removed whole; otherwise only the last extension goes, so
// "data/waves.v2.csv" gives "waves.v2". A dot in first place does not start an extension:
// ".hidden" stays as it is.
std::string AssetDatabase::NameOf(std::string_view file) {
    std::string_view name =
        file.substr(file.find_last_of('/') == std::string_view::npos ? 0 : file.find_last_of('/') + 1);
    for (auto s : {kAssetSuffix, kPrefabSuffix, kSceneSuffix})
        if (EndsWith(name, s)) return std::string(name.substr(0, name.size() - s.size()));
    if (auto dot = name.find_last_of('.'); dot != std::string_view::npos && dot > 0)
        return std::string(name.substr(0, dot));
    return std::string(name);
}

// A full file name wins. Otherwise suffixes are tried in a fixed order: with both
// Bullet.asset.json and Bullet.prefab.json present, "Bullet" finds the asset file. The scene
// suffix is not among those tried.
std::string AssetDatabase::ResolveFile(std::string_view path) {
    std::string p = Normalise(path);
    if (p.empty()) return {};
    const std::string base = ContentRoot() + "/";
    if (KindOf(p) != ContentKind::None && FileSystem::FileExists(base + p)) return p;
    for (auto s : {kAssetSuffix, kPrefabSuffix})
        if (FileSystem::FileExists(base + p + std::string(s))) return p + std::string(s);
    for (auto s : kTextSuffixes)
        if (FileSystem::FileExists(base + p + std::string(s))) return p + std::string(s);
    return {};
}

Ref<Object> AssetDatabase::TryLoad(std::string_view path) {
    std::string file = ResolveFile(path);
    if (file.empty()) return {};
    return LoadFile(file);
}

Ref<Object> AssetDatabase::Load(std::string_view path) {
    std::string file = ResolveFile(path);
    if (file.empty()) throw ContentException(std::string(path), "", "no content file for this path");
    return LoadFile(file);
}

// A local id wins over an equal object name. Ids can lead to any kind of object, while the search
// by name yields game objects only.
Object* AssetDatabase::FindSubObject(Object* asset, std::string_view sub) {
    for (const Entry& e : R().entries) {
        if (e.asset != asset) continue;
        GameObject* root = PrefabRoot(e);
        if (!root) return nullptr;
        if (auto it = e.ids.find(std::string(sub)); it != e.ids.end()) return it->second;
        GameObject* found = nullptr;
        root->VisitHierarchyUntil(true, [&](const GameObject& g) {
            if (g.name() != sub) return false;
            found = const_cast<GameObject*>(&g);
            return true;
        });
        return found;
    }
    return nullptr;
}

// Matches the asset itself only: a child or component inside a prefab gives "", although IsAsset
// accepts it.
std::string AssetDatabase::PathOf(const Object* asset) {
    for (const Entry& e : R().entries)
        if (e.asset == asset) return e.file;
    return {};
}

bool AssetDatabase::IsAsset(const Object* object) {
    if (!object) return false;
    const GameObject* go = dynamic_cast<const GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<const Component*>(object)) go = c->OwnerPtr();
    for (const Entry& e : R().entries) {
        if (e.asset == object) return true;
        // Differing pointers mark a prefab entry. While a prefab is being built, owned is already
        // set and asset is still null, so its objects count as asset objects from the start.
        if (go && e.owned.get() != e.asset) {
            const GameObject* top = go;
            while (top->ParentObject()) top = top->ParentObject();
            if (top == e.owned.get()) return true;
        }
    }
    return false;
}

// The entry has no file and no index key, so no path leads to it; it is found by pointer only.
Object* AssetDatabase::Adopt(std::unique_ptr<Object> asset) {
    Object* raw = asset.get();
    if (!raw) return nullptr;
    R().entries.push_back(Entry{"", std::move(asset), raw, {}});
    return raw;
}

void AssetDatabase::Unload(Object* asset) {
    // The null test is needed: Forget(nullptr) would match an entry that is still loading, whose
    // asset is null.
    if (asset) Forget(asset);
}

namespace {

// The objects of an entry: a configuration, data or text asset itself, or a prefab's whole tree.
std::vector<Object*> ObjectsOf(const Entry& e) {
    std::vector<Object*> out;
    auto* holder = PrefabRoot(e) ? dynamic_cast<GameObject*>(e.owned.get()) : nullptr;
    if (!holder) {
        out.push_back(e.asset);
        return out;
    }
    // The holder is visited too, so a handle to it counts like one to the root. Returning false
    // keeps the walk going to the end of the tree.
    holder->VisitHierarchyUntil(true, [&out](const GameObject& g) {
        out.push_back(const_cast<GameObject*>(&g));
        for (Component* c : g.ComponentList()) out.push_back(c);
        return false;
    });
    return out;
}

// Needs a set asset; FreeUnreachable skips loading entries before it calls this.
bool Destroyed(const Entry& e) {
    GameObject* root = PrefabRoot(e);
    return root ? root->IsDestroyed() : e.asset->IsDestroyed();
}

// Frees the destroyed assets and those no live handle from outside the registry's assets reaches,
// directly or through other assets. Returns whether it freed any.
bool FreeUnreachable() {
    auto& r = R();
    struct Node {
        Entry* entry;
        std::vector<Object*> objects;
        bool destroyed;
        bool reached = false;
        std::vector<std::size_t> reaches;  // assets this one holds handles to
    };
    std::vector<Node> nodes;
    std::unordered_map<const Object*, std::size_t> ownerOf;
    for (Entry& e : r.entries) {
        if (!e.asset) continue;  // still loading
        Node node{&e, ObjectsOf(e), Destroyed(e), false, {}};
        // nodes.size() is the index this node gets from the push below, so the mapping has to be
        // made first.
        for (Object* o : node.objects) ownerOf.emplace(o, nodes.size());
        nodes.push_back(std::move(node));
    }
    // Handles stored inside assets: they keep an asset only when their holder is kept itself.
    std::unordered_map<const Object*, long> heldInside;
    {
        HeldReferences held;
        for (std::size_t i = 0; i < nodes.size(); ++i)
            for (Object* o : nodes[i].objects)
                held.Collect(*o, [&](Object* target) {
                    auto it = ownerOf.find(target);
                    if (it == ownerOf.end()) return;
                    // Counted for self-references and for destroyed holders too, so that neither
                    // passes for an outside handle. The edge below is added only when a live asset
                    // points to a different one.
                    ++heldInside[target];
                    if (it->second != i && !nodes[i].destroyed) nodes[i].reaches.push_back(it->second);
                });
    }
    // Every other handle (scene objects, code, assets still loading, undescribed members) holds from
    // outside.
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].destroyed) continue;
        for (Object* o : nodes[i].objects) {
            // Example: a use count of 4 means 3 handles. If 2 of them were found inside assets, 3
            // > 2 shows one outside holder and the asset stays. Two assets that only point at each
            // other have 1 handle and 1 inside each, so neither is a starting point. One outside
            // handle to any object of a prefab keeps the whole prefab.
            long handles = o->LifeState().use_count() - 1;  // less the object's own
            auto inside = heldInside.find(o);
            if (handles > (inside == heldInside.end() ? 0 : inside->second)) {
                nodes[i].reached = true;
                pending.push_back(i);
                break;
            }
        }
    }
    // Spreads from the starting points along the edges. A node is marked when pushed, so it is
    // pushed at most once and cycles end.
    while (!pending.empty()) {
        std::size_t i = pending.back();
        pending.pop_back();
        for (std::size_t j : nodes[i].reaches)
            if (!nodes[j].reached && !nodes[j].destroyed) {
                nodes[j].reached = true;
                pending.push_back(j);
            }
    }
    // Freeing runs OnDisable and OnDestroy, which may change the registry: find each entry again by
    // its asset's identity.
    std::vector<std::pair<Object*, std::shared_ptr<ObjectLife>>> unused;
    for (const Node& n : nodes)
        if (!n.reached) unused.emplace_back(n.entry->asset, n.entry->asset->LifeState());
    // The nodes hold raw pointers to entries and objects that the loop below frees.
    nodes.clear();
    ownerOf.clear();
    for (const auto& [asset, life] : unused)
        for (auto it = r.entries.begin(); it != r.entries.end(); ++it)
            if (it->asset == asset && it->asset->LifeState() == life) {
                if (!it->file.empty()) r.byFile.erase(it->file);
                Entry e = std::move(*it);
                r.entries.erase(it);
                FreeEntry(e);
                break;
            }
    return !unused.empty();
}

}  // namespace

// Example: A holds B in an undescribed member. The first pass takes that handle for an outside
// one, frees A and keeps B; once the handle is gone, the second pass frees B. The loop ends with a
// pass that finds nothing to free.
void AssetDatabase::UnloadUnused() {
    // Freeing an asset can release handles it held in undescribed members: look again.
    while (FreeUnreachable()) {
    }
}

}  // namespace Engine
