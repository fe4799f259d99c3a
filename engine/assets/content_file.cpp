#include "engine/assets/content_file.h"

#include <filesystem>

#include "engine/assets/asset_database.h"
#include "engine/assets/content_exception.h"
#include "engine/storage/file_system.h"

namespace Engine {

ContentJson ContentFile::ParseText(const std::string& file, const std::string& text) {
    try {
        return ContentJson::parse(text);
    } catch (const ContentJson::exception& e) {  // parse errors and out-of-range numbers
        std::string what = e.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        if (auto close = what.find("] "); what.starts_with("[json.exception") && close != std::string::npos)
            what = what.substr(close + 2);
        throw ContentException(file, "", "malformed JSON: " + what);
    }
}

ContentJson ContentFile::Parse(const std::string& file) {
    const std::string full = AssetDatabase::ContentRoot() + "/" + file;
    if (!FileSystem::FileExists(full)) throw ContentException(file, "", "file not found");
    std::string text;
    try {
        text = FileSystem::ReadAllText(full);
    } catch (const std::exception& e) {
        throw ContentException(file, "", e.what());
    }
    return ParseText(file, text);
}

void ContentFile::Write(const std::string& file, const ContentJson& value) {
    const std::string full = AssetDatabase::ContentRoot() + "/" + file;
    FileSystem::CreateDirectory(std::filesystem::path(full).parent_path().string());
    FileSystem::WriteAllTextAtomic(full, value.dump(2) + "\n");
}

}  // namespace Engine
