/*
 * Works out one absolute folder for persistent data from an explicit path or the environment,
 * creates it on demand and remembers the answer. The state is shared by the whole process and
 * guarded by one mutex, which each public method holds while it reads or changes that state. A new
 * explicit path or a reset of the statics drops the remembered answer, so the next request
 * resolves afresh.
 */
#include "engine/storage/data_directory.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/tagged_static.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct State {
    std::mutex mutex;
    std::string explicitPath;
    std::string created;  // Get()'s answer once the folder exists
};

struct StateTag;
State& GetState() {
    return TaggedStatic<State, StateTag>([](State& st) {
        std::lock_guard lock(st.mutex);
        st.explicitPath.clear();
        st.created.clear();
    });
}

std::string NonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    // An unset variable and an empty one both come back as "", so callers treat them alike.
    return v ? std::string(v) : std::string();
}

// Absolute, normalised, no trailing separator (the file-system root stays "/").
std::string Normalise(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec);
    if (ec) throw IOException("Cannot make the data directory '" + path + "' absolute: " + ec.message());
    // "/t/arg/./sub//" becomes "/t/arg/sub/" here, and the loop then drops the last slash.
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// The caller must hold st.mutex, which is not recursive.
std::string ResolveLocked(const State& st) {
    if (!st.explicitPath.empty()) return Normalise(st.explicitPath);
    if (auto env = NonEmptyEnv("TW_DATA_DIR"); !env.empty()) return Normalise(env);
    // XDG requires an absolute XDG_DATA_HOME; a relative one is ignored.
    if (auto xdg = NonEmptyEnv("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/')
        return Normalise(xdg + "/" + DataDirectory::ProductName);
    if (auto home = NonEmptyEnv("HOME"); !home.empty())
        return Normalise(home + "/.local/share/" + DataDirectory::ProductName);
    throw IOException("No data directory: pass --data-dir or set TW_DATA_DIR, XDG_DATA_HOME or HOME");
}

}  // namespace

void DataDirectory::Set(const std::string& path) {
    auto& st = GetState();
    std::lock_guard lock(st.mutex);
    st.explicitPath = path;
    st.created.clear();
}

std::string DataDirectory::Resolve() {
    auto& st = GetState();
    std::lock_guard lock(st.mutex);
    return ResolveLocked(st);
}

std::string DataDirectory::Get() {
    auto& st = GetState();
    std::lock_guard lock(st.mutex);
    // Once an answer is kept, later changes to the environment have no effect on it.
    if (!st.created.empty()) return st.created;
    std::string dir = ResolveLocked(st);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir))
        throw IOException("Cannot create the data directory '" + dir + "'" +
                          (ec ? ": " + ec.message() : std::string()));
    // Kept only after the folder exists, so a failed call is tried in full again.
    st.created = dir;
    return dir;
}

}  // namespace Engine
