/*
 * Builds test fixtures from the delivered shop_control definition, which is read and never
 * written: edits go to a parsed copy that is saved below the shared folder given. One path saves
 * that copy as a control, the other turns it into an extension "kit" and lists it in the
 * document's post. The stored cycles made here carry the same extension id, "kit", so a kit test
 * needs both the extension written and a cycle converted.
 */
#include "shop_control_definition.h"

#include "document_edits.h"
#include "stored_operations.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/json.h>

#include <fstream>
#include <iterator>

namespace shop_control_definition {

namespace fs = std::filesystem;

fs::path delivered()
{
    return fs::path(torvane_test::source_dir()) / "data" / "content" / "custom_cycles" / "custom_controls" /
           "shop_control";
}

void write_user_definition(const fs::path& shared, const std::function<void(Json::Value&)>& change)
{
    const fs::path user = shared / "custom_cycles" / "custom_controls" / "shop_control";
    fs::create_directories(user);
    // Overwriting lets a test call this repeatedly on one shared folder; without it the second
    // copy would throw.
    fs::copy_file(delivered() / "custom_translations.json", user / "custom_translations.json",
                  fs::copy_options::overwrite_existing);
    Json::Value definition;
    std::ifstream in(delivered() / "control_config.json", std::ios::binary);
    // A failed parse ends only this function, before `change` runs and before control_config.json
    // is written; the calling test goes on.
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &definition, nullptr));
    change(definition);
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // function returns.
    std::ofstream(user / "control_config.json", std::ios::binary) << definition.toStyledString();
}

void make_kit_check(Json::Value& cycle, const std::optional<std::string>& s1)
{
    cycle["id"] = "kit_point_check_inspection";
    cycle["extension"] = "kit";
    cycle.removeMember("meas_result");
    // Replaces the whole object, so parameters stored for the former cycle are gone even when no
    // s1 is given.
    cycle["parameters"] = Json::Value(Json::objectValue);
    if (s1) {
        cycle["parameters"]["s1"]["value"] = *s1;
        cycle["parameters"]["s1"]["enabled"] = true;
    }
}

void store_kit_check_copy(Json::Value& document, int from, int id, const std::string& s1,
                          const std::function<void(Json::Value&)>& change)
{
    Json::Value data = stored_operations::parsed(stored_operations::texts(document).at(from));
    // A reference into `data`: the edits made through it are what gets written out below. Member
    // names come sorted, so the first is the lowest key.
    Json::Value& cycle = data[data.getMemberNames().front()];
    make_kit_check(cycle, s1);
    if (change)
        change(cycle);
    // The copy must exist under `id` before its text can be replaced.
    document_edits::copy_operation(document, from, id);
    stored_operations::replace(document, id, stored_operations::written(data) + "\n");
}

void write_kit_extension(const fs::path& folder, const fs::path& shared, const Json::Value& document,
                         const std::string& control, const char* start, const char* formatting, const char* end)
{
    const fs::path post = folder / document["groups"][0]["machine"]["post_file"].asString();
    std::string text;
    {
        // The block closes the input before the same file is opened for writing.
        std::ifstream in(post, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // One past the newline ending the "</post>" line: with that newline at index 41, the text goes
    // in at 42.
    const std::size_t after_post = text.find('\n', text.find("</post>")) + 1;
    text.insert(after_post, "#    <customextensions><extension>kit</extension></customextensions>\n");
    std::ofstream(post, std::ios::binary) << text;
    Json::Value definition;
    std::ifstream in(delivered() / "control_config.json", std::ios::binary);
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &definition, nullptr));
    definition["type"] = "extension";
    definition["name"] = "Probe Kit";
    definition["id"] = "kit";
    definition["corresponding_control"] = control;
    definition["settings"]["nc_output"]["marcoCall"] = "";
    Json::Value& cycle = definition["cycles"][0];
    cycle["name"] = "Kit Check";
    cycle["outputStart"] = start;
    cycle["outputEnd"] = end;
    // Appended behind the delivered parameters, with "5" as the default for s1.
    cycle["params"].append(parameter_entry(20, "s1", "string", formatting, "5"));
    const fs::path kit = shared / "custom_cycles" / "custom_extensions" / "kit";
    fs::create_directories(kit);
    std::ofstream(kit / "extension_config.json", std::ios::binary) << definition.toStyledString();
}

Json::Value parameter_entry(int id, const char* key, const char* value_type, const char* formatting,
                            const Json::Value& default_value)
{
    Json::Value p(Json::objectValue);
    p["num_id"] = id;
    p["name_id"] = key;
    p["comment"] = key;
    p["formatting"] = formatting;
    p["custom_value_formatting"] = "";
    p["valueType"] = value_type;
    // Both type members take the same value, so "string" gives a string that is also formatted as
    // one.
    p["valueFormatting"] = value_type;
    p["defaultValue"] = default_value;
    p["options"] = Json::Value(Json::arrayValue);
    p["state"] = "default";
    p["img"] = "";
    p["info"] = "";
    p["required"] = false;
    p["always_outputted"] = true;
    p["conditions"] = Json::Value(Json::arrayValue);
    p["all_conditions_must_be_valid"] = false;
    p["only_when_formatted"] = false;
    return p;
}

}  // namespace shop_control_definition
