// The JSON form of a model's saved state: [{"guid": text, "data": value}, ...].
#include "engine/assets/content_exception.h"
#include "engine/assets/content_file.h"
#include "engine/assets/content_json.h"
#include "engine/assets/value_reader.h"
#include "engine/assets/value_writer.h"
#include "engine/core/base/exceptions.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/mvvm_messages.h"

namespace Tarnwick::MVVM::Runtime {

std::string DataModel::SerializeAsJSON(bool prettyPrint) {
    ::Engine::ContentJson array = ::Engine::ContentJson::array();
    ::Engine::ValueWriter writer;
    for (const MemberSave& record : GetState()) {
        ::Engine::ContentJson entry = ::Engine::ContentJson::object();
        entry["guid"] = record.guid;
        const ::Engine::Type* declared = record.data ? record.data.GetType() : ::Engine::Builtin::Object();
        entry["data"] = writer.Write(record.data, declared);
        array.push_back(std::move(entry));
    }
    return prettyPrint ? array.dump(4) : array.dump();
}

void DataModel::DeserializedAsJSON(const std::string& json) {
    ::Engine::ContentJson doc;
    try {
        doc = ::Engine::ContentFile::ParseText("saved state of " + name(), json);
    } catch (const ::Engine::ContentException& e) {
        throw ::Engine::JsonException(e.Message());
    }
    if (!doc.is_array()) throw ::Engine::JsonException(Messages::BadStateJson);
    ::Engine::ValueReader reader("saved state of " + name());
    std::vector<MemberSave> records;
    records.reserve(doc.size());
    for (const auto& entry : doc) {
        if (!entry.is_object() || !entry.contains("guid") || !entry["guid"].is_string())
            throw ::Engine::JsonException(Messages::BadStateJson);
        MemberSave record;
        record.guid = entry["guid"].get<std::string>();
        const ::Engine::ContentJson& data = entry.contains("data") ? entry["data"] : ::Engine::ContentJson();
        // Each value is read as its member's own type; values of unknown members are read as they come.
        const ::Engine::Type* type = nullptr;
        for (const auto& member : _members)
            if (member && member->SaveState() && member->GUID() == record.guid) {
                type = member->StateType();
                break;
            }
        if (type)
            record.data = reader.Read(data, type);
        else if (!data.is_array())
            record.data = reader.Read(data, ::Engine::Builtin::Object());
        records.push_back(std::move(record));
    }
    SetState(records);
}

}  // namespace Tarnwick::MVVM::Runtime
