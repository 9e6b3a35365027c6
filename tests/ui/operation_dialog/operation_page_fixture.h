// A current probing operation of the test-double controller with one point cycle of the datum
// category, and a test panel with a test page to hold the controls that edit it.
#pragma once

#include "operations/operation_manager_fixture.h"
#include "../toolkit_fixture.h"

#include <torvane/function_panel.h>

class OperationPageTest : public ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        event_log().clear();
        dialog_metrics().set_dpi(96);
        afx::set_main_window(host::ui::main_window());
        open_test_page(module, panel, page);
        ASSERT_TRUE(manager().create_operation(0));
        operation = app().current_probing_operation();
        ASSERT_NE(operation, nullptr);
        cycle = probing::testing::double_control::make_cycle(L"double_point");
        cycle->category = CycleCategory::datum();
        operation->insert_cycle(cycle);
    }
    void TearDown() override
    {
        page.DestroyWindow();
        panel.DestroyWindow();
        operation.reset();
        cycle.reset();
        dialog_metrics().set_dpi(96);
        ManagerFixture::TearDown();
    }
    TestPanel panel;
    TestPage page;
    std::shared_ptr<probing::operation> operation;
    std::shared_ptr<probing::probe_cycle> cycle;
};
