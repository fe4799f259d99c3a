/*
 * Keeps handlers in one map, keyed by class and method joined into a single string.
 */
#include "engine/core/native_bridge.h"

#include <map>

#include "engine/core/base/tagged_static.h"

namespace Engine {

namespace {
struct HandlersTag;
std::map<std::string, NativeBridge::Handler, std::less<>>& Handlers() {
    return TaggedStatic<std::map<std::string, NativeBridge::Handler, std::less<>>, HandlersTag>();
}
std::string KeyOf(std::string_view className, std::string_view method) {
    std::string key(className);
    // The separator keeps pairs apart: "ab" with "c" gives ab#c, while "a" with "bc" gives a#bc.
    key += '#';
    key += method;
    return key;
}
}  // namespace

void NativeBridge::Register(std::string_view className, std::string_view method, Handler handler) {
    // Storing an empty handler would make Has true and Call throw std::bad_function_call.
    if (handler)
        Handlers()[KeyOf(className, method)] = std::move(handler);
    else
        Handlers().erase(KeyOf(className, method));
}

bool NativeBridge::Has(std::string_view className, std::string_view method) {
    return Handlers().count(KeyOf(className, method)) > 0;
}

std::optional<Boxed> NativeBridge::Call(std::string_view className, std::string_view method,
                                        const std::vector<Boxed>& args) {
    auto it = Handlers().find(KeyOf(className, method));
    if (it == Handlers().end()) return std::nullopt;
    // The copy keeps the callable alive if a Register for this pair replaces or erases it
    // mid-call.
    auto handler = it->second;  // the handler may re-register itself
    return handler(args);
}

}  // namespace Engine
