#pragma once
// Saveable<T>: a save whose file holds one record of type T (_file). Load reads the file of its ID
// when it exists, else loads the defaults; Save writes Serialize() under its ID.
#include <utility>

#include "studio/saving/save_file_codec.h"
#include "studio/saving/saveable_base.h"

namespace Tarnwick::Saving::Runtime {

template <class T>
class Saveable : public SaveableBase {
public:
    const T& File() const { return _file; }
    void set_File(T value) { _file = std::move(value); }

    virtual T Serialize() { return _file; }
    virtual void Deserialize(T saveFileData) { _file = std::move(saveFileData); }

    void Save() override { RegisteredSystem().SaveFile(SaveFileCodec<T>::Box(Serialize()), ID()); }

    bool Load() override {
        ISaveSystem& system = RegisteredSystem();
        const std::string id = ID();
        if (system.SaveExists(id)) {
            Deserialize(SaveFileCodec<T>::Unbox(system.LoadFile(id)));
            SetLoadState(true);
        } else {
            LoadDefault();
            SetLoadState(false);
        }
        return SuccessfulyLoaded;
    }

    void DeserializeWithoutType(const ::Engine::Boxed& object) override {
        Deserialize(SaveFileCodec<T>::Unbox(object));
    }
    ::Engine::Boxed SerializeWithoutType() override { return SaveFileCodec<T>::Box(Serialize()); }

protected:
    T _file{};
};

}  // namespace Tarnwick::Saving::Runtime
