// The JSON documents the application holds for the editors.
#include "app/application.h"

#include <json/value.h>

namespace {

constexpr std::size_t builder_definition_slot = 0;
constexpr std::size_t edited_cycle_slot = 1;

}  // namespace

Json::Value ProbingApplication::builder_definition() const
{
    const auto& slot = json_slots[builder_definition_slot];
    return slot ? *slot : Json::Value();
}

void ProbingApplication::set_builder_definition(const Json::Value& definition)
{
    json_slots[builder_definition_slot] = std::make_unique<Json::Value>(definition);
}

Json::Value ProbingApplication::edited_cycle() const
{
    const auto& slot = json_slots[edited_cycle_slot];
    return slot ? *slot : Json::Value();
}
