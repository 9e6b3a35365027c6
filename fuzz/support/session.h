// The add-in as a host process holds it, once per fuzzing process: fresh stand-ins, an
// installation and a shared folder under a temporary folder of the process (in /dev/shm when
// it can be written, else in the system's temp folder), the module
// attached and the translator loaded. The folder is removed when the process ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

namespace fuzz {

// The session's folder; the first call sets the session up.
const std::filesystem::path& folder();
std::filesystem::path install_folder();
std::filesystem::path shared_folder();
// The source tree, for the delivered files a target starts from.
std::filesystem::path source_folder();

// Forgets the message boxes, debug output and chain calls of the inputs before.
void next_input();

// Writes the input byte for byte over `file`.
void write_file(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);
std::string read_file(const std::filesystem::path& file);

// A mill machine group, the only one, whose post file is `post`.
void use_machine_with_post(const std::filesystem::path& post);

// The Heidenhain example document with its post, loaded once with the add-in started on it;
// the id of its probing operation.
int example_probing_operation();

// The Heidenhain example document of example_probing_operation with a tool-setting operation
// added once: the ids of the probing operation and of the tool-setting one.
std::pair<int, int> example_result_operations();

// Stops the process with a message on stderr when `holds` is false (a broken round trip).
void check(bool holds, const char* what);

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
