// Starting other programs without a shell: an argument vector goes to the program as it is.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Starts a program: argv[0] is its path, the rest its arguments. Returns whether it started.
using ProcessSpawner = std::function<bool(const std::vector<std::string>& argv)>;

// The executable `program` names: itself when it holds a '/', else the first match on $PATH; empty when
// there is none.
std::filesystem::path findProgram(std::string_view program);
// Start argv[0] with the arguments and the current environment, without waiting for it; the child is
// reaped in the background. Returns whether it started.
bool spawnDetached(const std::vector<std::string>& argv);
// As spawnDetached, with argv[0] looked up by findProgram first; false when it is not found.
bool spawnProgram(const std::vector<std::string>& argv);
// Run argv[0] with the arguments, wait for it, and return what it wrote to its standard output (up to
// `maxBytes`), or none when it could not start; `exitCode` receives its exit status (-1 when killed).
std::optional<std::string> runAndCapture(const std::vector<std::string>& argv, int* exitCode = nullptr,
                                         size_t maxBytes = 1 << 20);

} // namespace engine
