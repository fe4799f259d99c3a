#pragma once
// InfoEntry: one line of the system info tab, a title and a value that is either captured once or
// read at every formatting. A flag shows as a tick or a cross, anything else as its text; a getter
// that throws shows "InfoEntry error (<kind>)" instead.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Tarnwick::Core::Runtime::Debugging {

using InfoValue = std::variant<std::string, bool>;

class InfoEntry {
public:
    static constexpr const char* _nameColor = "#BCBCBC";
    static constexpr const char* Tick = "\u2713";
    static constexpr const char* Cross = "\u00D7";

    static std::shared_ptr<InfoEntry> Create(std::string name, InfoValue value, bool isPrivate = false);
    static std::shared_ptr<InfoEntry> Create(std::string name, const char* value, bool isPrivate = false) {
        return Create(std::move(name), InfoValue(std::string(value ? value : "")), isPrivate);
    }
    static std::shared_ptr<InfoEntry> Create(std::string name, std::function<InfoValue()> getter,
                                             bool isPrivate = false);

    const std::string& Title() const { return Title_; }
    bool IsPrivate() const { return IsPrivate_; }
    // The getter's result, or the error text when it throws.
    InfoValue Value() const;
    // The value as shown: tick, cross or text; a private value is masked until revealed.
    std::string ValueText() const;
    static constexpr const char* Masked = "********";
    bool IsRevealed() const { return _revealed; }
    // Display state only: a tap on the line shows or masks a private value again.
    void SetRevealed(bool value) const { _revealed = value; }

    // Each entry with its line: the grey title and colon, blanks up to two past the longest title,
    // then the value. In entry order.
    static std::vector<std::pair<const InfoEntry*, std::string>> CollectFormatedInfos(
        const std::vector<std::shared_ptr<InfoEntry>>& entries);

private:
    InfoEntry(std::string title, std::function<InfoValue()> getter, bool isPrivate)
        : Title_(std::move(title)), IsPrivate_(isPrivate), _valueGetter(std::move(getter)) {}

    std::string Title_;
    bool IsPrivate_;
    mutable bool _revealed = false;
    std::function<InfoValue()> _valueGetter;
};

using InfoEntries = std::vector<std::shared_ptr<InfoEntry>>;

}  // namespace Tarnwick::Core::Runtime::Debugging
