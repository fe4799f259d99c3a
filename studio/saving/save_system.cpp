/*
 * Moves saves between memory and the files of the current slot: SaveFile and LoadFile do the
 * transfer, and the other loading and saving methods run over the registered objects. Init has to
 * come first, as it creates the container, registers the saves, loads them and only then binds
 * whatever may call SaveAll. Paths are built from _currentSubFolderId at the moment of the call,
 * so changing the slot redirects all later reads and writes. LoadRecovering records in _blocked
 * the files it had to leave in place, and SaveFile refuses to write those. LoadAllWith, SaveAll
 * and DeleteSavesAt share _stringBuilder for their log text, and each clears it before use.
 */
#include "studio/saving/save_system.h"

#include <filesystem>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/game_object.h"
#include "engine/core/text/format.h"
#include "engine/storage/file_system.h"
#include "engine/storage/save_status.h"
#include "studio/saving/saving_messages.h"

namespace Tarnwick::Saving::Runtime {

namespace {

::Engine::Ref<StaticContainer>& ContainerSlot() {
    // The tag type is local, so no other code can name this static. The container it holds is
    // shared by all SaveSystem objects, and each Init replaces it.
    struct SlotTag;
    return ::Engine::TaggedStatic<::Engine::Ref<StaticContainer>, SlotTag>();
}

void AppendLine(std::string& builder, const std::string& line) {
    builder += line;
    builder += '\n';
}

}  // namespace

SaveSystem::SaveSystem() {
    // The current index starts at 0, so the list needs an entry before any path can be built.
    _subFolders.emplace_back(DEFAULT_SUB_FOLDER_NAME);
}

namespace {
::Engine::Event<>& BeforeSave() {
    // One event serves all SaveSystem objects, so a handler hears the SaveAll of whichever one
    // runs.
    struct EventTag;
    return ::Engine::TaggedStatic<::Engine::Event<>, EventTag>([](::Engine::Event<>& v) { v.Clear(); });
}
}  // namespace

::Engine::EventSink<>& SaveSystem::onBeforeSave() {
    return BeforeSave();
}

::Engine::Ref<StaticContainer> SaveSystem::Container() {
    return ContainerSlot();
}

// May be called again: the bindings, registrations and refusals of the earlier call are dropped
// before new ones are made.
void SaveSystem::Init() {
    // The whole list is checked before any state changes, so a null entry leaves an earlier Init's
    // bindings as they were.
    for (std::size_t i = 0; i < _saves.size(); ++i)
        if (!_saves[i])
            throw ::Engine::ArgumentNullException(::Engine::Format(SavingText::NullSave, static_cast<int>(i)),
                                                  "_saves");
    // Has to come before AutoSaver is assigned below, because the old autosaver is reached through
    // that field.
    UnbindEvents();
    // IDs left from an earlier Init would make AddSavedItem reject the same saves as duplicates.
    _allSaves.Clear();
    _blocked.Clear();

    auto container = ::Engine::ConfigAsset::CreateInstance<StaticContainer>();
    container->set_name(StaticContainer::Identifier);
    // Stored before loading, because TopLevelSaves takes the container from this static.
    ContainerSlot() = container;
    const ::Engine::Ref<ISaveSystem> self(static_cast<ISaveSystem*>(this));
    container->Register(self);

    // Set before the first load, so that the files are read with it. Without a binder object the
    // call is skipped and Core keeps what it has.
    if (_serializationBinder) Core::SetSerializationBinder(_serializationBinder->Binder());
    for (const auto& save : _saves) save->Register(self);

    // Loading comes before the autosaver and the triggers are bound. Otherwise an early SaveAll
    // could write values that were not loaded yet over good files.
    LoadAllRecovering();

    auto host = ::Engine::GameObject::Create(AutoSaverName);
    // Inside the class AutoSaver names the field, so the type has to be written with its full
    // namespace.
    AutoSaver = host->AddComponent<::Tarnwick::Saving::Runtime::AutoSaver>();
    AutoSaver->Initialize(_autosavingSettings);
    AutoSaver->onBeforeAutoSave.Add(this, &SaveSystem::SaveAll);

    for (auto& trigger : _saveTriggers) {
        trigger.Invoked().Add(this, &SaveSystem::SaveAll);
        // Counted one by one, so if a later Add throws, the count still covers exactly the
        // triggers that were bound.
        ++_boundTriggers;
    }
}

void SaveSystem::Destory() {
    UnbindEvents();
}

void SaveSystem::UnbindEvents() {
    // The list can be edited from outside after Init. If three triggers were bound and one is
    // left, the second bound ends the loop after that one.
    for (std::size_t i = 0; i < _boundTriggers && i < _saveTriggers.size(); ++i)
        _saveTriggers[i].Invoked().Remove(this, &SaveSystem::SaveAll);
    // Makes a repeated call skip the triggers; Destory, OnDestroy and Init all end up here.
    _boundTriggers = 0;
    // Null until the first Init.
    if (AutoSaver) AutoSaver->onBeforeAutoSave.Remove(this, &SaveSystem::SaveAll);
}

// The raw pointers are borrowed from the container static and from _saves, so the result is for
// immediate use and must not be stored. Null entries are skipped, since the list can change after
// Init.
std::vector<SaveableBase*> SaveSystem::TopLevelSaves() const {
    std::vector<SaveableBase*> out;
    if (auto container = ContainerSlot()) out.push_back(container.Get());
    for (const auto& save : _saves)
        if (save) out.push_back(save.Get());
    return out;
}

void SaveSystem::LoadAll() {
    LoadAllWith(false);
}

void SaveSystem::LoadAllRecovering() {
    LoadAllWith(true);
}

void SaveSystem::LoadAllWith(bool recovering) {
    if (!_enabled) return;
    // Runs only when a slot is opened at start-up or by a slot change, and before any file is
    // read. A plain LoadAll leaves temporaries alone.
    if (recovering) ::Engine::FileSystem::RemoveStaleTemporaries(CurrentSavePath());
    _stringBuilder.clear();
    AppendLine(_stringBuilder, SavingText::LoadedHeader);
    for (SaveableBase* save : TopLevelSaves()) {
        // In the plain pass an exception ends the loop, so the saves after the failing one are not
        // loaded and no summary is logged.
        const bool loaded = recovering ? LoadRecovering(*save) : save->Load();
        AppendLine(_stringBuilder, loaded ? save->ID() : save->ID() + SavingText::WithDefaultValue);
    }
    if (_logEvents) Core::Log(_stringBuilder, ::Engine::LogType::Log);
}

// Calls Load and handles its failure in two steps: it first secures the file, then resets the
// object. Load itself reports a missing file by returning false, so only real errors get to the
// handler.
bool SaveSystem::LoadRecovering(SaveableBase& save) {
    try {
        return save.Load();
    } catch (const std::exception& e) {
        // Stays empty when no path can be built, for instance because the ID is not a valid file
        // name. Then there is nothing to move or refuse, and only the defaults are loaded.
        std::string file;
        try {
            file = GetFilePath(save.ID());
        } catch (const std::exception&) {
        }
        std::string message = "Save " + save.ID() + " could not be read, defaults loaded: " + e.what();
        if (!file.empty()) {
            // Moved aside rather than overwritten, so the next save writes a fresh file. Anything that
            // cannot be moved aside (not a regular file, or the move failed) is kept where it is, and
            // this save is not written for the rest of the run.
            std::string blocked;
            // Decides what happens to the path: a regular file is moved aside, a missing one needs
            // nothing, and whatever else is found there is blocked.
            const std::string kind = ::Engine::FileSystem::KindOf(file);
            if (kind == "regular") {
                try {
                    message += "; moved to '" + ::Engine::FileSystem::MoveAside(file, ".damaged-") + "'";
                } catch (const std::exception& moveError) {
                    blocked = moveError.what();
                }
            } else if (kind != "missing") {
                blocked = "'" + file + "' is " +
                          (kind == "folder"  ? "a folder"
                           : kind == "other" ? "not a regular file"
                                             : "unreadable");
            }
            if (!blocked.empty()) {
                // The key is the full path, the same string SaveFile looks up, so a refusal in one
                // slot does not affect the same save in another.
                _blocked.Set(file, blocked);
                message += "; kept in place (" + blocked + "), " + save.ID() + " will not be saved this run";
            }
        }
        Core::Log(message, ::Engine::LogType::Error);
        // Replaces whatever the failed Load left in the object, so the run does not continue with
        // half-read values.
        save.LoadDefault();
        save.SetLoadState(false);
        return false;
    }
}

void SaveSystem::SaveAll() {
    if (!_enabled) return;
    // Raised before the values are written, so handlers can still update them. The text buffer is
    // cleared afterwards, because a handler that loads or deletes saves would use it too.
    BeforeSave().Raise();
    _stringBuilder.clear();
    AppendLine(_stringBuilder, SavingText::SavedHeader);
    std::string failed;
    for (SaveableBase* save : TopLevelSaves()) {
        try {
            save->Save();
            AppendLine(_stringBuilder, save->ID());
        } catch (const std::exception& e) {
            // One failing save must not keep the others from being written.
            Core::Log("Save " + save->ID() + " could not be written: " + e.what(), ::Engine::LogType::Error);
            // Builds the list for the exception: after score and wallet have failed it reads
            // "score, wallet".
            failed += (failed.empty() ? "" : ", ") + save->ID();
        }
    }
    // Logged before the throw, so the saves that were written are on record even when others
    // failed.
    if (_logEvents) Core::Log(_stringBuilder, ::Engine::LogType::Log);
    if (!failed.empty()) throw ::Engine::IOException("SaveSystem: not saved: " + failed);
}

void SaveSystem::Load(SaveableBase& save) {
    if (!_enabled) return;
    // An error leaves here before the log line; unlike the recovering pass, nothing is moved aside
    // or reset.
    const bool loaded = save.Load();
    if (_logEvents)
        Core::Log(save.ID() + SavingText::Loaded + (loaded ? "" : SavingText::WithDefaultValue),
                  ::Engine::LogType::Log);
}

void SaveSystem::Save(SaveableBase& save) {
    if (!_enabled) return;
    save.Save();
    if (_logEvents) Core::Log(save.ID() + SavingText::Saved, ::Engine::LogType::Log);
}

void SaveSystem::SaveFile(const ::Engine::Boxed& object, const std::string& key) {
    if (!_enabled) return;
    // Keys that do not belong to a registered save are logged, whatever _logEvents says.
    if (!_allSaves.ContainsKey(key))
        Core::Log(::Engine::Format(SavingText::ExplicitSave, key), ::Engine::LogType::Log);
    // Outside the try block: an invalid key has no file, so it throws without an entry in
    // SaveStatus.
    const std::string file = GetFilePath(key);
    try {
        // Checked before the folder is created or anything is written, so a file that start-up
        // kept in place is not replaced.
        if (const std::string* reason = _blocked.Find(file))
            throw ::Engine::IOException("Cannot write '" + file + "': " + *reason);
        Core::CreateFolder(CurrentSavePath());
        std::vector<std::uint8_t> bytes;
        // The object is turned into bytes in memory first, so a serializer error leaves the
        // existing file untouched.
        Core::Serialize(_directorySettings.serializationType, bytes, object);
        ::Engine::FileSystem::WriteAllBytesAtomic(file, bytes);
    } catch (const std::exception& e) {
        ::Engine::SaveStatus::Failed(file, e.what());
        // SaveStatus only records the failure; the caller still has to see it, as SaveAll builds
        // its list from these exceptions.
        throw;
    }
    ::Engine::SaveStatus::Succeeded(file);
}

::Engine::Boxed SaveSystem::LoadFile(const std::string& key) {
    if (!_enabled) return {};
    const std::vector<std::uint8_t> bytes =
        ::Engine::FileSystem::ReadAllBytes(GetFilePath(key), MaxFileBytes);
    return Core::Deserialize(_directorySettings.serializationType, bytes);
}

bool SaveSystem::AddSavedItem(SaveableBase& save) {
    // The first save with an ID keeps it. A second one is reported and turned away, and the
    // registered entry does not change.
    if (!_allSaves.TryAdd(save.ID(), ::Engine::Ref<SaveableBase>(save))) {
        Core::Log(::Engine::Format(SavingText::DuplicateId, save.ID(), save.DisplayText()),
                  ::Engine::LogType::Error);
        return false;
    }
    return true;
}

bool SaveSystem::SaveExists(const std::string& key) {
    // Anything in the file's place counts, so that a folder or an unreadable path is read (and
    // fails) instead of silently loading defaults that the next save would write over it.
    return ::Engine::FileSystem::KindOf(GetFilePath(key)) != "missing";
}

const SaveSystem::SubFolder& SaveSystem::SlotAt(int index) const {
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(_subFolders.size()))
        throw ::Engine::ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection.",
            "index");
    return _subFolders[static_cast<std::size_t>(index)];
}

std::string SaveSystem::GetFilePath(const std::string& fileName) const {
    // Also checks the current index, so a slot list shortened from outside gives an exception and
    // not a wrong path.
    return _directorySettings.GetFilePath(SlotAt(_currentSubFolderId), fileName);
}

std::string SaveSystem::GetSubFolderPath(int index) const {
    return GetSubFolderPath(SlotAt(index).Name());
}

std::string SaveSystem::GetSubFolderPath(const std::string& name) const {
    return _directorySettings.GetSubFolderPath(name);
}

void SaveSystem::CheckInsideRoot(const std::string& path) const {
    const std::string root = RootSavePath();
    // Resolves ".." in the text alone, so it also works for paths that do not exist. With root
    // "/d/saves/", the path "/d/saves/../" becomes "/d/".
    const std::filesystem::path a = std::filesystem::path(path).lexically_normal();
    const std::filesystem::path b = std::filesystem::path(root).lexically_normal();
    // Normalizing keeps a trailing slash, so "/d/saves/" and "/d/saves" would compare as
    // different. The size test keeps a lone "/" from becoming empty.
    auto trimmed = [](std::filesystem::path p) {
        std::string s = p.string();
        while (s.size() > 1 && s.back() == '/') s.pop_back();
        return s;
    };
    // The root itself is accepted here, which DeleteAllSaves relies on.
    if (trimmed(a) == trimmed(b)) return;
    if (!::Engine::FileSystem::IsInside(root, path))
        throw ::Engine::ArgumentException(::Engine::Format(SavingText::OutsideRoot, path), "path");
}

void SaveSystem::DeleteSavesAt(const std::string& path) {
    // Comes before the existence test, so a path outside the root is refused even when nothing is
    // there.
    CheckInsideRoot(path);
    if (!Core::FolderExists(path)) return;
    // The names have to be collected now, since they cannot be listed once the folder is gone.
    if (_logEvents) {
        _stringBuilder.clear();
        AppendLine(_stringBuilder, SavingText::DeletedHeader);
        for (const std::string& file : ::Engine::FileSystem::EnumerateFiles(path, true))
            AppendLine(_stringBuilder, file);
        Core::Log(_stringBuilder, ::Engine::LogType::Log);
    }
    // The guard root is the data directory, so the save root itself may go too.
    const std::string root = RootSavePath();
    // Cuts SAVE_FOLDER off the end of the root by length alone, so the root path has to end with
    // exactly that text.
    const std::string dataDir = root.substr(0, root.size() - std::string(Path::SAVE_FOLDER).size());
    ::Engine::FileSystem::DeleteDirectoryRecursive(dataDir, path);
}

void SaveSystem::AddSubFolder(const std::string& name) {
    // Throws before the list changes, so a refused name adds no slot.
    DirectorySettings::CheckFolderName(name);
    _subFolders.emplace_back(name);
}

void SaveSystem::AddSubFolder() {
    AddSubFolder(Core::GenerateUniqueName());
}

void SaveSystem::DeleteSubFolder(int index) {
    // Building the path also checks the index, so a bad one throws before anything is deleted and
    // before erase could use it.
    DeleteSavesAt(GetSubFolderPath(index));
    _subFolders.erase(_subFolders.begin() + index);
    if (_subFolders.empty()) _subFolders.emplace_back(DEFAULT_SUB_FOLDER_NAME);
    // The index is kept, clamped and loaded again. With three slots and the last one current,
    // deleting it moves the index from 2 to 1.
    ChangeSubFolder(_currentSubFolderId);
}

void SaveSystem::ChangeSubFolder(int index) {
    // With an empty list no index is valid: SlotAt throws below and the current index is kept.
    const int last = static_cast<int>(_subFolders.size()) - 1;
    const int selected = index < 0 ? 0 : (index > last ? last : index);
    (void)GetSubFolderPath(selected);  // refuses a slot whose name would leave the save root
    // Stored only after the path was accepted, so a refused slot leaves the old one current.
    _currentSubFolderId = selected;
    // Outside play only the index changes and the objects keep their values.
    if (::Engine::Application::isPlaying()) LoadAllRecovering();
}

bool SaveSystem::CopySubFolder(int index) {
    // Taken first, so a bad index throws before a slot is added.
    const std::string from = GetSubFolderPath(index);
    AddSubFolder();
    if (!Core::FolderExists(from)) return false;
    // The new slot is the last one: with three slots before the call, its index is 3.
    Core::CopyFolderWithFiles(from, GetSubFolderPath(static_cast<int>(_subFolders.size()) - 1));
    return true;
}

// Lists the configuration fields only. _allSaves, _blocked, _boundTriggers and _stringBuilder are
// not described; they are filled again at run time.
void SaveSystem::Describe(::Engine::TypeBuilder<SaveSystem>& t) {
    t.Field("_enabled", &SaveSystem::_enabled).SerializeField();
    t.Field("_logEvents", &SaveSystem::_logEvents).SerializeField();
    t.Field("_directorySettings", &SaveSystem::_directorySettings).SerializeField();
    t.Field("_subFolders", &SaveSystem::_subFolders).SerializeField();
    t.Field("_currentSubFolderId", &SaveSystem::_currentSubFolderId).SerializeField();
    t.Field("_autosavingSettings", &SaveSystem::_autosavingSettings).SerializeField();
    t.Field("_saveTriggers", &SaveSystem::_saveTriggers).SerializeField();
    t.Field("_saves", &SaveSystem::_saves).SerializeField();
    t.Field("_serializationBinder", &SaveSystem::_serializationBinder).SerializeField();
}

}  // namespace Tarnwick::Saving::Runtime
