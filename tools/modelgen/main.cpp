// modelgen MANIFEST CONTENT_DIR OUT_DIR
// Writes the accessors the manifest names, from the models in CONTENT_DIR, into OUT_DIR; a file whose
// text is unchanged is left alone, so an unchanged model rebuilds nothing.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/core/debug.h"
#include "studio/mvvm/mvvm_types.h"
#include "tools/modelgen/accessor_generator.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Both sides are compared as raw bytes, so line endings count. A file that does not exist yet
// fails the first test and is written.
void WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
    std::ifstream old(path, std::ios::binary);
    if (old && std::string(std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()) == text)
        return;
    old.close();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: modelgen MANIFEST CONTENT_DIR OUT_DIR\n";
        // Wrong usage exits with 2 and a failed run with 1, so a calling build can tell them
        // apart.
        return 2;
    }
    try {
        using namespace Tools::ModelGen;
        Tarnwick::MVVM::Runtime::MVVMTypes::Register();
        Engine::AssetDatabase::SetContentRoot(argv[2]);
        const std::filesystem::path out = argv[3];
        std::filesystem::create_directories(out);
        // The whole manifest is parsed before the first file is written, so a bad line anywhere in
        // it leaves the existing files untouched.
        const auto entries = ParseManifest(ReadAll(argv[1]));
        for (const auto& entry : entries) {
            auto model = Engine::RefCast<Tarnwick::MVVM::Runtime::DataModel>(
                Engine::AssetDatabase::Load("models/" + entry.model));
            if (!model) throw std::runtime_error("models/" + entry.model + " is no data model in " + argv[2]);
            // A model that loads but logs errors is refused as well, so no accessor is made from a
            // model that was read only in part.
            if (!Engine::Debug::CapturedMessages(Engine::LogType::Error).empty())
                throw std::runtime_error("loading models/" + entry.model + " logged errors");
            // Both texts are complete before either is written, so a model that fails here changes
            // neither of its files. Files of earlier entries stay written.
            for (const auto& file : GenerateAccessor(entry, *model))
                WriteIfChanged(out / file.name, file.text);
        }
        // The registry includes the header of every entry, so it comes last, once all of them have
        // been generated.
        const auto registry = GenerateRegistry(entries);
        WriteIfChanged(out / registry.name, registry.text);
    } catch (const std::exception& e) {
        std::cerr << "modelgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
