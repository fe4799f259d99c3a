#pragma once
// Writes the typed accessor of a data model: one view-side reference per member, in the model's
// member order, each bound by the member hash of its GUID, and the model's generation hash, so a
// build can tell that an accessor no longer matches its model.
//
// The manifest names one accessor per line: `<model> <class> <file> [option...]`, where <model> is
// the asset models/<model>, <file> the header and source name. Options:
//   fields=_camel        fields named "_" + the member name with a lower-case first letter
//   private=A,B          these members' fields are private (still serialized)
//   extra=<file>         declarations of the class's own, included at the end of the class body
// `#` starts a comment line. Every failure throws std::runtime_error with the reason.
#include <string>
#include <vector>

#include "studio/mvvm/data_model.h"
#include "studio/mvvm/mvvm_hash_utility.h"

namespace Tools::ModelGen {

struct AccessorEntry {
    std::string model;
    std::string className;
    std::string file;
    bool camelFields = false;
    std::vector<std::string> privateMembers = {};
    std::string extra = {};
};

struct GeneratedFile {
    std::string name;
    std::string text;
};

std::vector<AccessorEntry> ParseManifest(const std::string& text);

// The header and the source of one accessor.
std::vector<GeneratedFile> GenerateAccessor(const AccessorEntry& entry,
                                            const Tarnwick::MVVM::Runtime::DataModel& model);

// model_accessors.gen.cpp: the type registration and the table of generated accessors.
GeneratedFile GenerateRegistry(const std::vector<AccessorEntry>& entries);

}  // namespace Tools::ModelGen
