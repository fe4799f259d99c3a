#include "engine/assets/content_file.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/content_exception.h"
#include "engine/storage/file_system.h"

namespace Engine {

namespace {

// Builds the document without recursion: members are appended in linear time (a key index per open
// object replaces the ordered map's linear search; a repeated key keeps the last value), and nesting
// deeper than the bound stops the parse. Every error names the file and the field where it happened.
class Builder {
public:
    using string_t = ContentJson::string_t;
    using number_integer_t = ContentJson::number_integer_t;
    using number_unsigned_t = ContentJson::number_unsigned_t;
    using number_float_t = ContentJson::number_float_t;
    using binary_t = ContentJson::binary_t;

    explicit Builder(const std::string& file) : _file(file) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(number_integer_t v) { return Put(v); }
    bool number_unsigned(number_unsigned_t v) { return Put(v); }
    bool number_float(number_float_t v, const string_t&) { return Put(v); }
    bool string(string_t& v) { return Put(std::move(v)); }
    bool binary(binary_t& v) { return Put(ContentJson::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(ContentJson::object()); }
    bool start_array(std::size_t) { return Open(ContentJson::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(string_t& k) {
        _stack.back().key = std::move(k);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        std::string what = e.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        if (auto close = what.find("] "); what.starts_with("[json.exception") && close != std::string::npos)
            what = what.substr(close + 2);
        throw ContentException(_file, Path(), "malformed JSON: " + what);
    }

    ContentJson Take() { return std::move(_root); }

private:
    struct Frame {
        ContentJson* value;
        std::unordered_map<std::string, std::size_t> index;  // objects: member positions
        std::string key;                                     // objects: the member being read
        std::size_t count = 0;                               // arrays: elements so far
    };

    // Places v in the open container (or as the root) and returns where it now lives.
    ContentJson* Place(ContentJson v) {
        if (_stack.empty()) {
            _root = std::move(v);
            return &_root;
        }
        Frame& top = _stack.back();
        if (top.value->is_array()) {
            auto& array = top.value->get_ref<ContentJson::array_t&>();
            array.push_back(std::move(v));
            ++top.count;
            return &array.back();
        }
        auto& object = top.value->get_ref<ContentJson::object_t&>();
        auto [it, added] = top.index.try_emplace(top.key, object.size());
        if (!added) {
            auto member = object.begin() + static_cast<std::ptrdiff_t>(it->second);
            member->second = std::move(v);
            return &member->second;
        }
        object.emplace_back(top.key, std::move(v));
        return &object.back().second;
    }

    bool Put(ContentJson v) {
        Place(std::move(v));
        return true;
    }

    bool Open(ContentJson container) {
        if (_stack.size() >= ContentFile::MaxDepth)
            throw ContentException(_file, Path(),
                                   "nested deeper than " + std::to_string(ContentFile::MaxDepth) + " levels");
        ContentJson* placed = Place(std::move(container));
        _stack.push_back(Frame{placed, {}, {}, 0});
        return true;
    }

    bool Close() {
        _stack.pop_back();
        return true;
    }

    // "a.b[2].c" for the value being read.
    std::string Path() const {
        std::string path;
        for (const Frame& f : _stack) {
            if (f.value->is_array()) {
                // An outer array's last element is the open one; the innermost's next is being read.
                const std::size_t index = &f == &_stack.back() || f.count == 0 ? f.count : f.count - 1;
                path += "[" + std::to_string(index) + "]";
            } else if (!f.key.empty() || !f.index.empty()) {
                if (!path.empty()) path += '.';
                path += f.key;
            }
        }
        return path;
    }

    const std::string& _file;
    ContentJson _root;
    std::vector<Frame> _stack;
};

}  // namespace

ContentJson ContentFile::ParseText(const std::string& file, const std::string& text) {
    Builder builder(file);
    ContentJson::sax_parse(text, &builder);
    return builder.Take();
}

ContentJson ContentFile::Parse(const std::string& file) {
    const std::string full = AssetDatabase::ContentRoot() + "/" + file;
    if (!FileSystem::FileExists(full)) throw ContentException(file, "", "file not found");
    std::string text;
    try {
        text = FileSystem::ReadAllText(full, MaxFileBytes);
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
