// A definition file as the "Post" page's control catalogue reads it: the input written as a
// user control's control_config.json and a user extension's extension_config.json; the
// control comes after the built-in makes with the file's "name" and "id" (as the file reads)
// when both are texts of an object, else with empty texts, and the extension is listed the
// same way.
#include "support/session.h"
#include "ui/xml_configuration/control_catalogue.h"
#include "utility/json.h"
#include "utility/files.h"

#include <json/value.h>

#include <filesystem>

namespace {

constexpr char entry_folder[] = "fuzzed_entry";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    const auto root = fuzz::shared_folder() / "custom_cycles";
    std::filesystem::create_directories(root / "custom_controls" / entry_folder);
    std::filesystem::create_directories(root / "custom_extensions" / entry_folder);
    fuzz::write_file(root / "custom_controls" / entry_folder / "control_config.json", data, size);
    fuzz::write_file(root / "custom_extensions" / entry_folder / "extension_config.json", data, size);

    Json::Value document;
    // As the one reader takes a JSON file (malformed UTF-8 and raw control characters refused).
    const bool readable =
        utility::read_json_file(utility::path_text(root / "custom_controls" / entry_folder / "control_config.json"),
                                document)
            .empty() &&
        document.isObject() && document["name"].isString() && document["id"].isString();
    const std::string name = readable ? document["name"].asString() : std::string();
    const std::string id = readable ? document["id"].asString() : std::string();

    probing::control_catalogue_lists lists;
    const Json::Value catalogue = probing::build_control_catalogue(lists);
    const Json::Value& machines = catalogue["Machines"];
    fuzz::check(machines.isArray() && machines.size() >= 10, "the fuzzed control is not listed");
    const Json::Value& entry = machines[9];
    fuzz::check(entry["DisplayName"].isString() && entry["ProbingCycleName"].isString() &&
                    entry["descriptions"].isArray() && entry["customsParams"].isObject(),
                "a custom make misses a member");
    fuzz::check(entry["DisplayName"].asString() == name && entry["ProbingCycleName"].asString() == id,
                "the control's name or id is not the file's");
    fuzz::check(!lists.custom_control_ids.empty() && !lists.available_extensions.empty(),
                "the definition's id is not listed");
    return 0;
}
