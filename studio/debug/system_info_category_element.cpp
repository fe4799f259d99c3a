/*
 * Builds one label per entry and keeps each entry with its label, so that a refresh or a tap
 * rewrites the text in place.
 */
#include "studio/debug/system_info_category_element.h"

namespace Tarnwick::Core::Runtime::Debugging {

SystemInfoCategoryElement::SystemInfoCategoryElement(const std::string& categoryTitle, InfoEntries entries)
    : Element("SystemInfo-Group"), _values(std::move(entries)) {
    AddToClassList("dp-system-info-group");
    _titleLabel = Make<Label>(categoryTitle, "Title");
    Add(_titleLabel);
    auto split = Make<Element>();
    split->AddToClassList("debug-panel-horizontal-split-line");
    Add(split);
    for (auto& [entry, line] : InfoEntry::CollectFormatedInfos(_values)) {
        auto label = Make<Label>(line, "Info");
        if (entry->IsPrivate()) {
            // Revealed on demand, by a tap on its line.
            label->onClick().Add([this, entry] {
                entry->SetRevealed(!entry->IsRevealed());
                FillValues();
            });
        }
        Add(label);
        _elements.push_back(InfoData{entry, label, line});
    }
}

void SystemInfoCategoryElement::FillValues() {
    // The whole block is formatted at once because the value column depends on its longest title,
    // so a tap on one private line also updates its neighbours.
    auto lines = InfoEntry::CollectFormatedInfos(_values);
    for (auto& data : _elements) {
        for (auto& [entry, line] : lines) {
            // Matched by entry pointer, not by title, so two entries with the same title keep
            // their own lines.
            if (entry != data.Entry) continue;
            data.LastFormatedInfo = line;
            data.Label->set_text(line);
            break;
        }
    }
}

}  // namespace Tarnwick::Core::Runtime::Debugging
