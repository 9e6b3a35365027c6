#include "shop_control_definition.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/json.h>

#include <fstream>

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
    fs::copy_file(delivered() / "custom_translations.json", user / "custom_translations.json",
                  fs::copy_options::overwrite_existing);
    Json::Value definition;
    std::ifstream in(delivered() / "control_config.json", std::ios::binary);
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &definition, nullptr));
    change(definition);
    std::ofstream(user / "control_config.json", std::ios::binary) << definition.toStyledString();
}

}  // namespace shop_control_definition
