#include <torvane/control_definition_flags.h>
#include <torvane/entities.h>
#include <torvane/host_standin.h>
#include <torvane/machine_groups.h>
#include <torvane/record_fields.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace host_control_definition_flags_test {

const machine_definition_data* machine_record(int group_id)
{
    for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry; entry = entry->next)
        if (entry->e.h.association == host::association_machine_definition && entry->e.u.machine.group_id == group_id)
            return &entry->e.u.machine;
    return nullptr;
}

TEST(HostControlDefinitionFlags, MillPartFlagLivesInTheMachineGroupsRecord)
{
    host::reset();
    host::machine_group_config config;
    config.machine_type = host::machine_lathe;
    config.product_number = 4;
    config.description = L"Turn-mill";
    config.control_definition_path = L"/controls/turn.control";
    const int first = host::add_machine_group(config, 3);
    const int second = host::add_machine_group(config, 4);

    ASSERT_NE(machine_record(first), nullptr);
    EXPECT_FALSE(host::control_has_mill_part(*machine_record(first)));
    ASSERT_TRUE(host::set_control_has_mill_part(second, true));
    EXPECT_FALSE(host::control_has_mill_part(*machine_record(first)));
    EXPECT_TRUE(host::control_has_mill_part(*machine_record(second)));
    // The byte at entity offset 1144; the record's other fields are untouched.
    const auto* record = reinterpret_cast<const unsigned char*>(machine_record(second)) - 104;
    EXPECT_EQ(host::get_field<std::uint8_t>(record, 1144), 1);
    EXPECT_EQ(host::get_text(machine_record(second)->description), L"Turn-mill");
    EXPECT_EQ(host::get_text(machine_record(second)->control_definition), L"/controls/turn.control");

    ASSERT_TRUE(host::set_control_has_mill_part(second, false));
    EXPECT_FALSE(host::control_has_mill_part(*machine_record(second)));
    EXPECT_FALSE(host::set_control_has_mill_part(99, true));
    host::reset();
}

}  // namespace host_control_definition_flags_test
