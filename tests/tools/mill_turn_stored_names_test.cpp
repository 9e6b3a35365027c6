// torvane-host run on a scratch copy of the mill-turn XML configuration example whose
// machine's Probing.config stores a name with a line break (&#13;, &#10;): the Mill-Turn
// Settings page names it when it reads it, and a bare OK writes nothing, so the file stays
// byte for byte however often it is run.
#include "host_run.h"
#include "script_steps.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace mill_turn_stored_names_test {

namespace fs = std::filesystem;

const std::string config = "machines/xml_configuration/Probing.config";

class MillTurnStoredNames : public host_run::folder_test {
protected:
    // The example with `from` replaced by `to` in its machine's settings, its script each page
    // chosen in turn and OK.
    fs::path scratch(const std::string& from, const std::string& to) const
    {
        const fs::path examples = fs::path(torvane_test::source_dir()) / "examples";
        fs::remove_all(folder / "examples");
        fs::create_directories((folder / "examples" / config).parent_path());
        std::string text = host_run::slurp(examples / config);
        EXPECT_NE(text.find(from), std::string::npos) << from;
        text.replace(text.find(from), from.size(), to);
        std::ofstream(folder / "examples" / config, std::ios::binary) << text;
        Json::Value document = host_run::read_json(examples / "xml_configuration_mill_turn.json");
        Json::Value script(Json::arrayValue);
        for (const char* tab : {"Additional Settings", "Mill-Turn Settings", "Post"})
            script.append(script_steps::on_control("tab", 1599, tab));
        script.append(script_steps::on_control("click", 4));
        document["script"] = script;
        const fs::path example = folder / "examples" / "xml_configuration_mill_turn.json";
        std::ofstream(example, std::ios::binary) << Json::writeString(Json::StreamWriterBuilder(), document);
        return example;
    }
    host_run::host_output run(const fs::path& example) const
    {
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                          std::string(torvane_test::bin_dir()) + "/torvane-host' run '" +
                                          example.string() + "' m_main_xml_configuration",
                                      folder);
    }
};

TEST_F(MillTurnStoredNames, AStoredLineBreakIsNamedAndABareOkWritesNothingOverIt)
{
    const std::string range = "<RestartIdRange><min>9000</min><max>9999</max></RestartIdRange>";
    const auto combination = [&](const std::string& name) {
        return range + "<AxisCombination><Combination><Name>" + name +
               "</Name><WorkOffset>54</WorkOffset></Combination></AxisCombination>";
    };
    const std::string box = "Torvane Probing: The post's ";
    const std::string not_written = "\" holds a line break: the probing section is not written while it does\n";
    const struct {
        std::string from, to, named;
    } cases[] = {
        {range, combination("Main spindle&#13;&#10;M30"), "Axis Combination name \"Main spindle&#13;&#10;M30"},
        {range, combination("Main spindle&#10;M30"), "Axis Combination name \"Main spindle&#10;M30"},
        {range, combination("Main spindle&#13;M30"), "Axis Combination name \"Main spindle&#13;M30"},
        {"<ControlName>fanuc_renishaw</ControlName>", "<ControlName>fanuc_renishaw&#10;x</ControlName>",
         "Control Name \"fanuc_renishaw&#10;x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        const fs::path example = scratch(c.from, c.to);
        const std::string before = host_run::slurp(folder / "examples" / config);
        for (int pass = 0; pass < 2; ++pass) {
            const host_run::host_output ran = run(example);
            EXPECT_EQ(ran.out, host_run::run_answer("m_main_xml_configuration"));
            // Named once, when the page reads it: the bare OK writes nothing, so it asks nothing.
            EXPECT_EQ(ran.err, box + c.named + not_written);
            EXPECT_EQ(host_run::slurp(folder / "examples" / config), before);
        }
    }
}

}  // namespace mill_turn_stored_names_test
