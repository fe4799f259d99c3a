#pragma once
// SaveStatus: the run's writes of player data that failed and were not redone since, by name (a
// file path). The quit sequence reports the run as unsaved while any is outstanding.
#include <string>
#include <vector>

namespace Engine {

class SaveStatus {
public:
    static void Failed(const std::string& name, const std::string& reason);
    static void Succeeded(const std::string& name);
    // "name: reason" for each outstanding failure, in name order.
    static std::vector<std::string> Outstanding();
};

}  // namespace Engine
