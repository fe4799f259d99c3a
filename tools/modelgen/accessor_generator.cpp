#include "tools/modelgen/accessor_generator.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "studio/mvvm/data_model_member.h"

namespace Tools::ModelGen {

namespace {

using Tarnwick::MVVM::Runtime::DataModel;

struct Kind {
    const char* field;
    const char* include;  // beyond the ones every accessor has
};

// Member types by full name, and the reference field each gets.
const std::map<std::string, Kind>& Kinds() {
    static const std::map<std::string, Kind> kinds = {
        {"Tarnwick.MVVM.Runtime.Members.IntProperty", {"Property<std::int32_t>", nullptr}},
        {"Tarnwick.MVVM.Runtime.Members.BoolProperty", {"Property<bool>", nullptr}},
        {"Tarnwick.MVVM.Runtime.Members.FloatProperty", {"Property<float>", nullptr}},
        {"Tarnwick.MVVM.Runtime.Members.LongProperty", {"Property<std::int64_t>", nullptr}},
        {"Tarnwick.MVVM.Runtime.Members.DoubleProperty", {"Property<double>", nullptr}},
        {"Tarnwick.MVVM.Runtime.Members.StringProperty", {"Property<std::optional<std::string>>", nullptr}},
        {"Tarnwick.MVVM.Runtime.Members.ComponentProperty",
         {"Property<::Engine::Ref<::Engine::Component>>", nullptr}},
        {"Tarnwick.MVVM.Runtime.Members.ObjectProperty",
         {"Property<::Engine::Ref<::Engine::Object>>", nullptr}},
        {"Tarnwick.MVVM.Runtime.Members.SpriteProperty",
         {"Property<::Engine::Ref<::Engine::Sprite>>", "engine/render/sprite.h"}},
        {"Tarnwick.MVVM.Runtime.Members.CameraProperty",
         {"Property<::Engine::Ref<::Engine::Camera>>", "engine/render/camera.h"}},
        {"Tarnwick.MVVM.Runtime.Members.AnimationCurveProperty",
         {"Property<::Engine::AnimationCurve>", "engine/core/math/animation_curve.h"}},
        {"Tarnwick.MVVM.Runtime.Members.Vector2Property",
         {"Property<::Engine::Vector2>", "engine/core/math/vector2.h"}},
        {"Tarnwick.MVVM.Runtime.Members.Vector3Property",
         {"Property<::Engine::Vector3>", "engine/core/math/vector3.h"}},
        {"Tarnwick.MVVM.Runtime.Members.Vector4Property",
         {"Property<::Engine::Vector4>", "engine/core/math/vector4.h"}},
        {"Tarnwick.MVVM.Runtime.VoidEvent", {"Event<>", nullptr}},
        {"Tarnwick.MVVM.Runtime.BoolEvent", {"Event<bool>", nullptr}},
        {"Tarnwick.MVVM.Runtime.IntEvent", {"Event<std::int32_t>", nullptr}},
        {"Tarnwick.MVVM.Runtime.FloatEvent", {"Event<float>", nullptr}},
        {"Tarnwick.MVVM.Runtime.StringEvent", {"Event<std::string>", nullptr}},
    };
    return kinds;
}

bool IsIdentifier(const std::string& s) {
    if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// A C++ string literal body: quotes, backslashes and control characters escaped.
std::string Escaped(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string Hex(std::uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%016llxull", static_cast<unsigned long long>(v));
    return buf;
}

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep))
        if (!part.empty()) out.push_back(part);
    return out;
}

struct Field {
    std::string id;     // name in Ids
    std::string field;  // the member field's name
    std::string type;
    std::string guid;
    bool isPrivate = false;
};

std::vector<Field> FieldsOf(const AccessorEntry& entry, const DataModel& model) {
    std::vector<Field> fields;
    std::set<std::string> names;
    const auto& members = model.Members();
    for (size_t i = 0; i < members.size(); ++i) {
        const auto& m = members[i];
        const std::string where = "model " + entry.model + ", member " + std::to_string(i);
        if (!m) throw std::runtime_error(where + ": the member is missing");
        Field f;
        f.id = m->name();
        if (!IsIdentifier(f.id)) throw std::runtime_error(where + ": \"" + f.id + "\" is no C++ name");
        if (!names.insert(f.id).second) throw std::runtime_error(where + ": the name " + f.id + " repeats");
        auto kind = Kinds().find(m->GetType()->FullName());
        if (kind == Kinds().end())
            throw std::runtime_error(where + " (" + f.id + "): no accessor field for member type " +
                                     m->GetType()->FullName());
        f.type = kind->second.field;
        f.guid = m->GUID();
        f.isPrivate = std::find(entry.privateMembers.begin(), entry.privateMembers.end(), f.id) !=
                      entry.privateMembers.end();
        if (entry.camelFields) {
            f.id[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(f.id[0])));
            f.field = "_" + f.id;
        } else {
            f.field = f.id;
        }
        fields.push_back(std::move(f));
    }
    for (const auto& p : entry.privateMembers)
        if (!names.contains(p))
            throw std::runtime_error("model " + entry.model + ": private member " + p + " is not in it");
    return fields;
}

}  // namespace

std::vector<AccessorEntry> ParseManifest(const std::string& text) {
    std::vector<AccessorEntry> entries;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty() || w[0][0] == '#') continue;
        const std::string where = "manifest line " + std::to_string(number);
        if (w.size() < 3) throw std::runtime_error(where + ": expected <model> <class> <file>");
        AccessorEntry entry{w[0], w[1], w[2]};
        if (!IsIdentifier(entry.className))
            throw std::runtime_error(where + ": \"" + entry.className + "\" is no C++ name");
        if (!IsIdentifier(entry.file))
            throw std::runtime_error(where + ": \"" + entry.file + "\" is no file name");
        for (size_t i = 3; i < w.size(); ++i) {
            const auto eq = w[i].find('=');
            const std::string key = w[i].substr(0, eq);
            const std::string value = eq == std::string::npos ? "" : w[i].substr(eq + 1);
            if (key == "fields" && value == "_camel")
                entry.camelFields = true;
            else if (key == "private" && !value.empty())
                entry.privateMembers = Split(value, ',');
            else if (key == "extra" && !value.empty())
                entry.extra = value;
            else
                throw std::runtime_error(where + ": unknown option " + w[i]);
        }
        for (const auto& s : entries)
            if (s.className == entry.className || s.file == entry.file || s.model == entry.model)
                throw std::runtime_error(where + ": " + entry.model + " repeats a model, class or file");
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<GeneratedFile> GenerateAccessor(const AccessorEntry& entry, const DataModel& model) {
    const std::vector<Field> fields = FieldsOf(entry, model);
    const auto hash = Tarnwick::MVVM::Runtime::MVVMHashUtility::ScriptGenerationSensitiveHash(model);
    const std::string& c = entry.className;

    std::set<std::string> includes = {"engine/core/component.h",
                                      "studio/core/guid_field.h",
                                      "studio/mvvm/data_model_interface.h",
                                      "studio/mvvm/event_reference.h",
                                      "studio/mvvm/mvvm_hash_utility.h",
                                      "studio/mvvm/property_reference.h"};
    for (const auto& m : model.Members())
        if (const char* inc = Kinds().at(m->GetType()->FullName()).include) includes.insert(inc);

    std::ostringstream h;
    h << "#pragma once\n"
      << "// Generated by tools/modelgen from content/models/" << entry.model
      << " (game/models/accessors.txt):\n"
      << "// the typed accessor of the model, one reference per member, bound by the member hash of the\n"
      << "// member's GUID. Do not edit; change the model and rebuild.\n"
      << "#include <cstdint>\n#include <optional>\n#include <string>\n\n";
    for (const auto& inc : includes) h << "#include \"" << inc << "\"\n";
    h << "\nnamespace Tarnwick::MVVM::Runtime {\n\n"
      << "class " << c << " : public DataModelInterface {\n"
      << "    ENGINE_RECORD_POLY(" << c << ", DataModelInterface, \"Tarnwick.MVVM.Runtime." << c
      << "\", \"Game.Scripts\")\n\n"
      << "public:\n"
      << "    // Member ids: the member hashes of the members' GUIDs.\n"
      << "    struct Ids {\n";
    for (const auto& f : fields)
        h << "        static constexpr std::int32_t " << f.id
          << " = ::Tarnwick::Core::Runtime::GUIDField::StringToHash(u\"" << Escaped(f.guid) << "\");\n";
    h << "    };\n"
      << "    static constexpr const char* SourceGUID = \"" << Escaped(model.GUID()) << "\";\n"
      << "    // The model asset and its member fingerprint when this class was generated.\n"
      << "    static constexpr const char* SourceModel = \"models/" << Escaped(entry.model) << "\";\n"
      << "    static constexpr Hash128 GenerationHash{" << Hex(hash.first) << ", " << Hex(hash.second)
      << "};\n\n"
      << "    " << c << "() = default;\n"
      << "    explicit " << c << "(::Engine::Ref<DataModel> model) { set_Model(std::move(model)); }\n\n"
      << "    std::string GetSourceGUID() const override { return SourceGUID; }\n"
      << "    void CacheMembers() override {\n";
    for (const auto& f : fields) h << "        CacheMember(" << f.field << ", Ids::" << f.id << ");\n";
    h << "    }\n\n";
    for (const auto& f : fields)
        if (!f.isPrivate) h << "    " << f.type << " " << f.field << ";\n";
    bool anyPrivate = std::any_of(fields.begin(), fields.end(), [](const Field& f) { return f.isPrivate; });
    if (anyPrivate) {
        h << "\nprivate:\n";
        for (const auto& f : fields)
            if (f.isPrivate) h << "    " << f.type << " " << f.field << ";\n";
    }
    if (!entry.extra.empty()) h << "\n#include \"game/models/" << entry.extra << "\"\n";
    h << "};\n\n}  // namespace Tarnwick::MVVM::Runtime\n";

    std::ostringstream s;
    s << "// Generated by tools/modelgen from content/models/" << entry.model << ". Do not edit.\n"
      << "#include \"game/models/" << entry.file << ".h\"\n\n"
      << "namespace Tarnwick::MVVM::Runtime {\n\n"
      << "void " << c << "::Describe(::Engine::TypeBuilder<" << c << ">& t) {\n";
    for (const auto& f : fields)
        s << "    t.Field(\"" << f.field << "\", &" << c << "::" << f.field << ")."
          << (f.isPrivate ? "SerializeField()" : "Public()") << ";\n";
    s << "}\n\n}  // namespace Tarnwick::MVVM::Runtime\n";
    return {{entry.file + ".h", h.str()}, {entry.file + ".gen.cpp", s.str()}};
}

GeneratedFile GenerateRegistry(const std::vector<AccessorEntry>& entries) {
    std::ostringstream s;
    s << "// Generated by tools/modelgen from game/models/accessors.txt. Do not edit.\n"
      << "#include \"game/models/model_types.h\"\n\n";
    for (const auto& entry : entries) s << "#include \"game/models/" << entry.file << ".h\"\n";
    s << "\nnamespace Tarnwick::MVVM::Runtime {\n\n"
      << "void RegisterModelTypes() {\n";
    if (!entries.empty()) {
        s << "    ::Engine::RegisterTypesOf<";
        for (size_t i = 0; i < entries.size(); ++i) s << (i ? ", " : "") << entries[i].className;
        s << ">();\n";
    }
    s << "}\n\n"
      << "std::span<const GeneratedAccessor> GeneratedAccessors() {\n"
      << "    static constexpr GeneratedAccessor accessors[] = {\n";
    for (const auto& entry : entries)
        s << "        {\"" << entry.className << "\", " << entry.className << "::SourceModel, "
          << entry.className << "::GenerationHash},\n";
    if (entries.empty()) s << "        {nullptr, nullptr, {}},\n";
    s << "    };\n"
      << "    return std::span<const GeneratedAccessor>(accessors, " << entries.size() << ");\n"
      << "}\n\n}  // namespace Tarnwick::MVVM::Runtime\n";
    return {"model_accessors.gen.cpp", s.str()};
}

}  // namespace Tools::ModelGen
