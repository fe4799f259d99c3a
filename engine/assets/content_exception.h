#pragma once
// ContentException: a content file could not be read. The message names the file, the field (a path of
// JSON keys and indices, "" for the whole file) and the reason: "<file>: <field>: <reason>".
#include <string>

#include "engine/core/base/exceptions.h"

namespace Engine {

class ContentException : public Exception {
public:
    ContentException(std::string file, std::string field, std::string reason);

    const std::string& File() const noexcept { return _file; }
    const std::string& Field() const noexcept { return _field; }
    const std::string& Reason() const noexcept { return _reason; }
    const char* TypeName() const noexcept override { return "ContentException"; }

private:
    std::string _file;
    std::string _field;
    std::string _reason;
};

}  // namespace Engine
