/*
 * Turns titles and values into aligned, coloured lines of text. Both Create overloads store a
 * getter, so Value() has a single path and turns exceptions into text there. ValueText() adds
 * masking and the flag symbols, and CollectFormatedInfos pads the titles around it.
 */
#include "studio/debug/info_entry.h"

#include <algorithm>
#include <exception>

#include "engine/core/base/exceptions.h"

namespace Tarnwick::Core::Runtime::Debugging {

namespace {

// Titles are measured in characters, not bytes.
std::size_t CharCount(const std::string& text) {
    // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts as one.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::shared_ptr<InfoEntry> InfoEntry::Create(std::string name, InfoValue value, bool isPrivate) {
    return std::shared_ptr<InfoEntry>(new InfoEntry(
        std::move(name), [value = std::move(value)] { return value; }, isPrivate));
}

std::shared_ptr<InfoEntry> InfoEntry::Create(std::string name, std::function<InfoValue()> getter,
                                             bool isPrivate) {
    return std::shared_ptr<InfoEntry>(new InfoEntry(std::move(name), std::move(getter), isPrivate));
}

InfoValue InfoEntry::Value() const {
    try {
        // Thrown inside the try, so an empty getter also ends up as error text.
        if (!_valueGetter) throw ::Engine::NullReferenceException("no value getter");
        return _valueGetter();
    } catch (const ::Engine::Exception& e) {
        return std::string("InfoEntry error (") + e.TypeName() + ")";
    } catch (const std::exception&) {
        return std::string("InfoEntry error (Exception)");
    }
}

std::string InfoEntry::ValueText() const {
    // Checked before Value(), so a masked entry does not run its getter.
    if (IsPrivate_ && !_revealed) return Masked;
    InfoValue value = Value();
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? Tick : Cross;
    return std::get<std::string>(value);
}

std::vector<std::pair<const InfoEntry*, std::string>> InfoEntry::CollectFormatedInfos(
    const InfoEntries& entries) {
    std::size_t width = 0;
    for (const auto& e : entries)
        if (e) width = std::max(width, CharCount(e->Title()));
    std::vector<std::pair<const InfoEntry*, std::string>> lines;
    lines.reserve(entries.size());
    for (const auto& e : entries) {
        if (!e) continue;
        std::string line = std::string("<color=") + _nameColor + ">" + e->Title() + ":</color>";
        // With titles of 3 and 6 characters the width is 6: the first gets 6 - 3 + 2 = 5 blanks,
        // the second 2.
        line.append(width - CharCount(e->Title()) + 2, ' ');
        line += e->ValueText();
        // The raw pointer is valid only while the caller's entries keep the object alive.
        lines.emplace_back(e.get(), std::move(line));
    }
    return lines;
}

}  // namespace Tarnwick::Core::Runtime::Debugging
