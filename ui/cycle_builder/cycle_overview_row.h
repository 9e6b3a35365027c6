// One cycle on the builder's Cycles page: a header band with its name and the expand arrow,
// and, while open, a detail band with its name, description, toolpath type and commands.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"

#include <memory>

namespace Json {
class Value;
}

class CycleOverviewRow {
public:
    struct Controls {
        StaticBox frame;
        StaticHeader name_header;
        CustomIconMessageButton expand_button;
        StaticBox detail_frame;
        WStaticTransparent name_caption, name_value;
        WStaticTransparent description_caption, description_value;
        WStaticTransparent toolpath_caption, toolpath_value;
        CustomIconMessageButton edit_button;
        CustomIconMessageButton delete_button;
        StaticBox bar;
        CustomIconMessageButton collapse_button;
        CustomIconMessageButton move_up_button;
        CustomIconMessageButton move_down_button;
    };

    // The row's values from the cycle (missing or mistyped members read as 0, empty and
    // false), then its controls on `page` in their order.
    void Build(const Json::Value& cycle, CWnd* page);
    // Places the row from (x0, y0) to the right edge x1; its height, 44 s closed, 132 s open.
    int Layout(int x0, int y0, int x1);
    // Destroys and frees the controls.
    void Destroy();

    int num_id = -1;
    bool open = false;
    std::unique_ptr<Controls> controls;
};
