#pragma once
// SystemInfoCategoryElement: a titled block of the system info tab with one aligned label per entry.
#include <memory>
#include <string>
#include <vector>

#include "studio/debug/info_entry.h"
#include "studio/debug/ui_elements.h"

namespace Tarnwick::Core::Runtime::Debugging {

struct InfoData {
    const InfoEntry* Entry = nullptr;
    std::shared_ptr<::Tarnwick::Core::Runtime::Debugging::Label> Label;
    std::string LastFormatedInfo;
};

class SystemInfoCategoryElement : public Element {
public:
    SystemInfoCategoryElement(const std::string& categoryTitle, InfoEntries entries);

    // Formats every entry again and shows each new line in its own label.
    void FillValues();

    Label& titleLabel() const { return *_titleLabel; }
    const std::vector<InfoData>& elements() const { return _elements; }

private:
    std::shared_ptr<Label> _titleLabel;
    InfoEntries _values;
    std::vector<InfoData> _elements;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
