/*
 * Builds the message once, dropping the field part when the field is empty; the base class is
 * initialized first, so Compose reads the strings before they are moved.
 */
#include "engine/assets/content_exception.h"

#include <utility>

namespace Engine {
namespace {
std::string Compose(const std::string& file, const std::string& field, const std::string& reason) {
    std::string text = file;
    if (!field.empty()) text += ": " + field;
    return text + ": " + reason;
}
}  // namespace

ContentException::ContentException(std::string file, std::string field, std::string reason)
    : Exception(Compose(file, field, reason)),
      _file(std::move(file)),
      _field(std::move(field)),
      _reason(std::move(reason)) {}

}  // namespace Engine
