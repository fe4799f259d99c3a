#pragma once
// Entry point shared by game executables: parses the command line, registers the libraries'
// types and start-up entries, and runs the application.
#include <functional>

namespace Engine {

// `registerLibraries` runs once, after code load and before anything is loaded from content.
int RunGameMain(int argc, char** argv, const std::function<void()>& registerLibraries);

}  // namespace Engine
