// The JSON documents the application holds for the editors.
#include "app/app_fixture.h"
#include "app/application.h"

#include <json/value.h>

namespace {

class JsonSlots : public AppFixture {};

TEST_F(JsonSlots, GettersGiveCopiesOrNullAndTheSetterReplacesTheBuilderDefinition)
{
    ProbingApplication& app = install_application();
    EXPECT_TRUE(app.builder_definition().isNull());
    EXPECT_TRUE(app.edited_cycle().isNull());

    Json::Value definition(Json::objectValue);
    definition["id"] = "mine";
    app.set_builder_definition(definition);
    Json::Value copy = app.builder_definition();
    copy["id"] = "changed";
    EXPECT_EQ(app.builder_definition()["id"].asString(), "mine");
    definition["id"] = "other";
    app.set_builder_definition(definition);
    EXPECT_EQ(app.builder_definition()["id"].asString(), "other");
    EXPECT_TRUE(app.edited_cycle().isNull());  // its own slot

    app.json_slots[1] = std::make_unique<Json::Value>(Json::objectValue);
    (*app.json_slots[1])["params"] = Json::Value(Json::arrayValue);
    EXPECT_TRUE(app.edited_cycle()["params"].isArray());
    EXPECT_EQ(app.builder_definition()["id"].asString(), "other");
}

}  // namespace
