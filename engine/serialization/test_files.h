/*
 * Loads a reference stream from the testdata folder as raw bytes and lists the file names
 * available to tests.
 */
#pragma once
// Reference streams for the serialization tests, read from the folder's testdata.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Testing {

inline std::vector<uint8_t> ReadTestFile(const std::string& name) {
    // Without the variable the path is relative to the working directory, so tests must then start
    // from the source root.
    const char* root = std::getenv("TW_SOURCE_DIR");
    std::string path = std::string(root ? root : ".") + "/engine/serialization/testdata/" + name;
    // Binary mode prevents newline translation, which would corrupt the stream on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing test file " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline const std::vector<std::string>& ReferenceFiles() {
    static const std::vector<std::string> names = {"entries-primitives.save", "data-model.save",
                                                   "surrogates.save", "records.save"};
    return names;
}

}  // namespace Engine::Testing
