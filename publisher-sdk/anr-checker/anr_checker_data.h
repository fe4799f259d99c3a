#pragma once
// AnrCheckerData: the trace JSON the watchdog sends ({title, device, name, callstacks[{name, state,
// supervised, stack[{func, file, line}]}]}) and its formatted text.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "publisher-sdk/anr-checker/ianr_checker_data.h"

namespace QuenloSDK::Module::AnrChecker {

struct StackTrace {
    std::string func;
    std::string file;
    int line = 0;
};

struct ThreadData {
    std::string name;
    std::string state;
    bool supervised = false;
    std::vector<StackTrace> stack;
};

class AnrCheckerData final : public ::QuenloSDK::Module::Core::IAnrCheckerData {
public:
    // Members missing from the text keep their defaults. Fails (with the reason) on malformed JSON,
    // on a root that is not an object, and on a member of the wrong kind.
    struct ParseResult {
        std::shared_ptr<AnrCheckerData> data;
        std::string error;
    };
    static ParseResult Parse(std::string_view json);
    // The trace as JSON in the member order above.
    std::string ToJson() const;

    std::string GetDevice() const override { return device; }
    // The name of the first thread; empty without threads.
    std::string GetTitle() const override;
    // Per thread: "name:state; isSupervised:True; StackTrace: " then "func file:line; " per frame and
    // a line break. Built on first use and kept (safe to call from several threads).
    std::string GetStackTrace() const override;

    std::string title;
    std::string device;
    std::string name;
    std::vector<ThreadData> callstacks;

private:
    mutable std::once_flag _formatted;
    mutable std::string _stackTrace;
};

}  // namespace QuenloSDK::Module::AnrChecker
