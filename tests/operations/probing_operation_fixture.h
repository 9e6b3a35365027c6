// Probing operations on a stand-in mill machine group, with the test-double controller
// installed as the application's controller.
#pragma once

#include "app/app_fixture.h"
#include "doubles/double_control.h"
#include "doubles/double_control_bore_cycle.h"
#include "doubles/double_control_point_cycle.h"
#include "doubles/picked_geometry.h"
#include "operations/probing_operation.h"

#include <torvane/function_panel.h>
#include <torvane/op_list.h>
#include <torvane/records.h>

#include <cstring>
#include <initializer_list>
#include <memory>

#include <ui_standin.h>

class ProbingOperationFixture : public AppFixture {
protected:
    using recording_cycle = probing::testing::double_control_detail::recording_cycle;
    using double_control = probing::testing::double_control;
    static constexpr auto picked_point = probing::testing::picked_point;

    void SetUp() override
    {
        AppFixture::SetUp();
        use_machine_with_post(post_with_section("2.1", "fanuc"));
        ASSERT_TRUE(acquire_application(false));
        controller = double_control::install();
        afx::set_main_window(host::ui::main_window());  // the window that owns the cycle menu
        win32::clear_message_boxes();
    }

    // A probing record (type 16) stored in the document; its id.
    static int add_record()
    {
        ::operation record;
        std::memset(&record, 0, sizeof record);
        record.type = 16;
        char ok = 0;
        DB_LIST_ENT* entry = nullptr;
        operation_manager(&record, 2, &entry, &ok);
        return record.op_id;
    }

    // An operation of a new record with a cycle of each id inserted in order.
    static std::unique_ptr<probing::operation> operation_with(std::initializer_list<const wchar_t*> cycle_ids)
    {
        auto op = std::make_unique<probing::operation>(add_record());
        for (const wchar_t* cycle_id : cycle_ids)
            op->insert_cycle(double_control::make_cycle(cycle_id));
        return op;
    }

    static recording_cycle& recorded(const std::shared_ptr<probing::probe_cycle>& cycle)
    {
        return dynamic_cast<recording_cycle&>(*cycle);
    }

    std::shared_ptr<double_control> controller;
};
