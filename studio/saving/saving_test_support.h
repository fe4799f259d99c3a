#pragma once
// Test helpers: a save system kept in memory (files as serialized bytes), and small saves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/debug.h"
#include "engine/core/math/vector3.h"
#include "engine/core/text/ordered_map.h"
#include "studio/saving/adaptable_save.h"
#include "studio/saving/save_system_core.h"
#include "studio/saving/saveable.h"

namespace SavingTest {

using namespace Tarnwick::Saving::Runtime;
using Engine::Boxed;
using Engine::Ref;

// Keeps each key's file as the shared serializer's bytes, so every save goes through a real stream.
class MemorySaveSystem : public Engine::ConfigAsset, public ISaveSystem {
    ENGINE_TYPE_PLAIN(MemorySaveSystem, Engine::ConfigAsset, "SavingTest.MemorySaveSystem",
                      "Game.Scripts.Runtime")

public:
    bool AddSavedItem(SaveableBase& save) override {
        return registered.TryAdd(save.ID(), Ref<SaveableBase>(save));
    }
    bool SaveExists(const std::string& key) override { return files.ContainsKey(key); }
    Boxed LoadFile(const std::string& key) override {
        return SaveSystemCore::Deserialize(SaveSystemCore::SerializationType::Binary, files.At(key));
    }
    void SaveFile(const Boxed& object, const std::string& key) override {
        std::vector<std::uint8_t> bytes;
        SaveSystemCore::Serialize(SaveSystemCore::SerializationType::Binary, bytes, object);
        files.Set(key, std::move(bytes));
    }

    Engine::OrderedMap<std::string, std::vector<std::uint8_t>> files;
    Engine::OrderedMap<std::string, Ref<SaveableBase>> registered;
};

// A plain save of one Int32.
class IntSave : public Saveable<int> {
    ENGINE_TYPE(IntSave, Saveable<int>, "SavingTest.IntSave", "Game.Scripts.Runtime")

public:
    int defaults = 0;
    int defaultCalls = 0;
    void LoadDefault() override {
        ++defaultCalls;
        _file = defaults;
    }
};
inline void IntSave::Describe(Engine::TypeBuilder<IntSave>& t) {
    t.Field("_file", &IntSave::_file).SerializeField();
}

// A record with an engine value type inside.
struct Spot {
    ENGINE_RECORD(Spot, void, "SavingTest.Spot", "Game.Scripts.Runtime")
    Engine::Vector3 position;
    int visits = 0;
};
inline void Spot::Describe(Engine::TypeBuilder<Spot>& t) {
    t.SaveRecord();
    t.Field("position", &Spot::position).Public();
    t.Field("visits", &Spot::visits).Public();
}

class SpotSave : public Saveable<Spot> {
    ENGINE_TYPE_PLAIN(SpotSave, Saveable<Spot>, "SavingTest.SpotSave", "Game.Scripts.Runtime")

public:
    void LoadDefault() override { _file = Spot{}; }
};

// An adaptable save with two keyed values and their defaults.
class WalletSave : public AdaptableSave {
    ENGINE_TYPE_PLAIN(WalletSave, AdaptableSave, "SavingTest.WalletSave", "Game.Scripts.Runtime")

public:
    int coins = 10;
    std::string owner = "nobody";

    void LoadDefault() override {
        coins = 10;
        owner = "nobody";
    }
    Entries Serialize() override {
        _runtimeData.Set("coins", Boxed::From(coins));
        _runtimeData.Set("owner", Boxed::From(owner));
        return _runtimeData.ToSave();
    }
    void Deserialize(Entries entries) override {
        _runtimeData.FromSave(entries);
        LoadDefault();
        if (const Boxed* v = _runtimeData.Find("coins")) coins = v->Get<int>();
        if (const Boxed* v = _runtimeData.Find("owner")) owner = v->Get<std::string>();
    }
};

template <class T>
Ref<T> MakeSave(const std::string& id) {
    Ref<T> save = Engine::ConfigAsset::CreateInstance<T>();
    save->set_name(id);
    save->set_saveID(SaveID(id));
    return save;
}

inline std::vector<std::string> Logs(Engine::LogType type) {
    return Engine::Debug::CapturedMessages(type);
}

}  // namespace SavingTest
