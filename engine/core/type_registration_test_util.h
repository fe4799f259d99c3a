#pragma once
// Test helpers for a library's registration function: the full names its folder describes (read from
// the sources), and a check, in a fresh process, that the function alone makes each findable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/type.h"

namespace Engine::Testing {

// The text without comments and preprocessor lines (macro definitions mention the macros too).
inline std::string CodeOnly(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool lineStart = true;
    for (std::size_t i = 0; i < text.size();) {
        char c = text[i];
        if (lineStart && c == '#') {  // a directive, with its continuation lines
            while (i < text.size() && !(text[i] == '\n' && text[i - 1] != '\\')) ++i;
            continue;
        }
        if (c != ' ' && c != '\t' && c != '\n') lineStart = false;
        if (c == '\n') lineStart = true;
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            auto end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 2;
            continue;
        }
        if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"') {  // a raw literal: dropped
            auto open = text.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            auto end = text.find(close, open + 1);
            i = end == std::string::npos ? text.size() : end + close.size();
            continue;
        }
        if (c == '"' || c == '\'') {  // a literal, copied whole
            std::size_t j = i + 1;
            while (j < text.size() && text[j] != c) j += text[j] == '\\' ? 2 : 1;
            out.append(text, i, j + 1 - i);
            i = j + 1;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// Full names of the non-generic types described in one library folder (relative to the repository
// root), tests and test helpers left out.
inline std::vector<std::string> DescribedTypeNames(const std::string& folder) {
    const char* root = std::getenv("TW_SOURCE_DIR");
    const std::filesystem::path dir = std::filesystem::path(root ? root : ".") / folder;
    static const std::regex use(
        R"re(\bENGINE_(TYPE|TYPE_PLAIN|RECORD|RECORD_POLY|ENUM|FLAGS_ENUM|INTERFACE)\s*\([^)"]*"([^"]+)")re");
    std::vector<std::string> names;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string file = entry.path().filename().string();
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp") &&
            file.find("test") == std::string::npos)
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path);
        const std::string code =
            CodeOnly({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        for (std::sregex_iterator it(code.begin(), code.end(), use), end; it != end; ++it)
            names.push_back((*it)[2].str());
    }
    return names;
}

// A name and the type it must find.
struct NamedType {
    const char* name;
    const Type* (*type)();
};

// Runs registerTypes, then exits 0 when each sample name finds its type and every described name finds
// one; otherwise lists what is wrong and exits 1.
[[noreturn]] inline void CheckRegistrationAndExit(void (*registerTypes)(),
                                                  const std::vector<NamedType>& sample,
                                                  const std::vector<std::string>& described) {
    registerTypes();
    std::ostringstream wrong;
    for (const NamedType& s : sample) {
        const Type* found = Type::Find(s.name);  // before s.type(), which would register it
        if (found != s.type())
            wrong << "\n  " << s.name << " finds " << (found ? found->FullName() : "nothing");
    }
    for (const std::string& name : described)
        if (!Type::Find(name)) wrong << "\n  " << name << " is not registered";
    if (!wrong.str().empty()) {
        std::cerr << "registration:" << wrong.str() << std::endl;
        std::_Exit(1);
    }
    std::_Exit(0);
}

// The check above in a new process, where nothing touched a type before registerTypes. Call before
// anything in the test touches a type.
inline void ExpectRegistersAll(void (*registerTypes)(), const std::vector<NamedType>& sample,
                               const std::vector<std::string>& described) {
    ASSERT_FALSE(described.empty()) << "no described types found: is TW_SOURCE_DIR the repository root?";
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // re-runs this test alone in a fresh process
    EXPECT_EXIT(CheckRegistrationAndExit(registerTypes, sample, described), ::testing::ExitedWithCode(0), "");
}

}  // namespace Engine::Testing
