// The files of a user's custom definition, read through the loaders the registry calls when
// the post names the control: the first byte picks the file the rest is written over
// (0 control_config.json, 1 extension_config.json, 2 custom_translations.json); the other
// two files are those of the delivered shop_control and an empty extension. The control is
// made and initialised with the extension attached, and its translations are loaded.
#include "app/settings.h"
#include "app/translator.h"
#include "probing/cnc_definition/base.h"
#include "probing/registry.h"
#include "support/session.h"
#include "utility/files.h"

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path delivered =
    fuzz::source_folder() / "data" / "content" / "custom_cycles" / "custom_controls" / "shop_control";

struct definition_files {
    fs::path control = fuzz::shared_folder() / "custom_cycles" / "custom_controls" / "fuzz_control";
    fs::path extension = fuzz::shared_folder() / "custom_cycles" / "custom_extensions" / "fuzz_extension";
    std::string control_text = fuzz::read_file(delivered / "control_config.json");
    std::string translations_text = fuzz::read_file(delivered / "custom_translations.json");
    std::string extension_text = R"({"id": "fuzz_extension", "name": "Fuzz", "version": 1, "cycles": []})";

    definition_files()
    {
        fs::create_directories(control);
        fs::create_directories(extension);
    }
};

void write_text(const fs::path& file, const std::string& text)
{
    fuzz::write_file(file, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    static const definition_files files;
    if (size == 0)
        return 0;
    const int kind = data[0] % 3;
    const std::uint8_t* body = data + 1;
    const std::size_t body_size = size - 1;
    const auto write = [&](int own, const fs::path& file, const std::string& otherwise) {
        if (kind == own)
            fuzz::write_file(file, body, body_size);
        else
            write_text(file, otherwise);
    };
    write(0, files.control / "control_config.json", files.control_text);
    write(1, files.extension / "extension_config.json", files.extension_text);
    write(2, files.control / "custom_translations.json", files.translations_text);

    ProbingAppSettings settings;
    settings.post.control_name = L"fuzz_control";
    settings.custom_extensions = {L"fuzz_extension"};
    std::shared_ptr<probing::cnc_definition::base> controller;
    probing::create_cnc_definition(settings, controller);
    probing::translator translator;
    translator.language = L"en";
    if (translator.load_custom_translations(utility::path_text(files.control / "custom_translations.json")))
        translator.translate(L"Point Check");
    // What the input left in the stand-ins goes with it, so that libFuzzer sees its memory freed.
    fuzz::next_input();
    return 0;
}
