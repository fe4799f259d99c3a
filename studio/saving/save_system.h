#pragma once
// SaveSystem: the sub-system that owns every save. Init registers the key-value container and the
// listed saves, loads them all, creates the persistent "autosaver" and binds the save triggers. Each
// top-level save is one file <persistent data>/saves/<slot>/<ID><extension>, written atomically.
// Top-level order for LoadAll and SaveAll: the container, then the listed saves in order.
//
// LoadAll, SaveAll, Load, Save, SaveFile and LoadFile let file-system and serializer errors reach
// their caller. Start-up and slot changes load through a recovering pass instead: a file that cannot
// be read is logged as an error, moved aside as "<file>.damaged-<n>" (first free n), and its save
// keeps its defaults; when it cannot be moved aside (a folder in its place, a failed rename) it stays
// as it is and that save is refused for the rest of the run. Opening a slot deletes the temporaries
// that killed writes of earlier runs left there. Save files above MaxFileBytes are damaged unread.
// SaveAll writes every save it can, then throws IOException naming those that failed; failed
// writes are reported to Engine::SaveStatus until written.
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/text/ordered_map.h"
#include "studio/core/sub_system.h"
#include "studio/mvvm/event_reference.h"
#include "studio/saving/auto_saver.h"
#include "studio/saving/autosaving_settings.h"
#include "studio/saving/directory_settings.h"
#include "studio/saving/isave_system.h"
#include "studio/saving/save_system_core.h"
#include "studio/saving/saveable_base.h"
#include "studio/saving/serialization_binder_object.h"
#include "studio/saving/static_container.h"

namespace Tarnwick::Saving::Runtime {

class SaveSystem : public ::Tarnwick::Common::Runtime::SubSystem, public ISaveSystem {
    ENGINE_TYPE(SaveSystem, ::Tarnwick::Common::Runtime::SubSystem, "Tarnwick.Saving.Runtime.SaveSystem",
                "Tarnwick.Saving.Runtime")

public:
    using Core = SaveSystemCore;
    using Path = SaveSystemPath;
    using SubFolder = SaveSubFolder;
    using TriggerEvent = ::Tarnwick::MVVM::Runtime::Event<>;

    static constexpr const char* DEFAULT_SUB_FOLDER_NAME = "save";
    static constexpr const char* AutoSaverName = "autosaver";
    static constexpr std::size_t MaxFileBytes = 64u << 20;

    SaveSystem();

    // Raised at the start of every enabled SaveAll, before any save writes.
    static ::Engine::EventSink<>& onBeforeSave();
    // The run's key-value container (none before Init).
    static ::Engine::Ref<StaticContainer> Container();

    void Init() override;
    // Unbinds the triggers and the autosaver.
    void Destory() override;
    void OnDestroy() override { Destory(); }

    void LoadAll();
    void SaveAll();
    void Load(SaveableBase& save);
    void Save(SaveableBase& save);
    void SaveFile(const ::Engine::Boxed& object, const std::string& key) override;
    // Null when disabled.
    ::Engine::Boxed LoadFile(const std::string& key) override;

    bool AddSavedItem(SaveableBase& save) override;
    template <class T>
    bool GetSavedItem(const std::string& key, ::Engine::Ref<T>& out) const {
        const ::Engine::Ref<SaveableBase>* found = _allSaves.Find(key);
        if (!found) return false;
        out = ::Engine::RefCast<T>(*found);
        return true;
    }
    bool ContainsSave(const std::string& key) const { return _allSaves.ContainsKey(key); }
    bool SaveExists(const std::string& key) override;

    std::string GetFilePath(const std::string& fileName) const;
    std::string GetSubFolderPath(int index) const;
    std::string GetSubFolderPath(const std::string& name) const;
    std::string RootSavePath() const { return _directorySettings.path.ToString(); }
    std::string CurrentSavePath() const { return GetSubFolderPath(_currentSubFolderId); }
    int CurrentSubFolderId() const { return _currentSubFolderId; }

    // Deletes a folder inside the save root (or the root itself) with everything in it; a path
    // outside the root throws ArgumentException and deletes nothing.
    void DeleteSavesAt(const std::string& path);
    void DeleteCurrentSave() { DeleteSavesAt(CurrentSavePath()); }
    void DeleteAllSaves() { DeleteSavesAt(RootSavePath()); }

    void AddSubFolder(const std::string& name);
    void AddSubFolder();
    // Deleting the last slot leaves one fresh slot named DEFAULT_SUB_FOLDER_NAME.
    void DeleteSubFolder(int index);
    void ChangeSubFolder(int index);
    bool CopySubFolder(int index);

    // Designer configuration (tools and tests).
    bool enabled() const { return _enabled; }
    void set_enabled(bool value) { _enabled = value; }
    void set_logEvents(bool value) { _logEvents = value; }
    DirectorySettings& directorySettings() { return _directorySettings; }
    std::vector<SubFolder>& subFolders() { return _subFolders; }
    const std::vector<SubFolder>& subFolders() const { return _subFolders; }
    AutosavingSettings& autosavingSettings() { return _autosavingSettings; }
    std::vector<TriggerEvent>& saveTriggers() { return _saveTriggers; }
    std::vector<::Engine::Ref<SaveableBase>>& saves() { return _saves; }
    void set_serializationBinder(const ::Engine::Ref<SerializationBinderObject>& binder) {
        _serializationBinder = binder;
    }

    ::Engine::Ref<::Tarnwick::Saving::Runtime::AutoSaver> AutoSaver;

private:
    std::vector<SaveableBase*> TopLevelSaves() const;
    // Load of one save that turns an unreadable file into its defaults; false when defaulted.
    bool LoadRecovering(SaveableBase& save);
    void LoadAllRecovering();
    void LoadAllWith(bool recovering);
    const SubFolder& SlotAt(int index) const;
    void UnbindEvents();
    void CheckInsideRoot(const std::string& path) const;

    bool _enabled = true;
    bool _logEvents = true;
    DirectorySettings _directorySettings;
    std::vector<SubFolder> _subFolders;
    int _currentSubFolderId = 0;
    AutosavingSettings _autosavingSettings;
    std::vector<TriggerEvent> _saveTriggers;
    std::vector<::Engine::Ref<SaveableBase>> _saves;
    ::Engine::Ref<SerializationBinderObject> _serializationBinder;
    std::string _stringBuilder;
    ::Engine::OrderedMap<std::string, ::Engine::Ref<SaveableBase>> _allSaves;
    ::Engine::OrderedMap<std::string, std::string> _blocked;  // file -> why it is not written this run
    std::size_t _boundTriggers = 0;                           // triggers bound by Init, from the first
};

}  // namespace Tarnwick::Saving::Runtime
