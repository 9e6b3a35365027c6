// One row of the mill-turn settings page: an axis combination (name, work offset) or a tool
// calibration (tool number, calibration) in a frame, with its edit and remove buttons.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"

#include <json/value.h>

class MillTurnRow {
public:
    // The row of `element` ({"name", "value", "num_id"}) on `parent`; the buttons send their
    // message with wParam 1 and the "num_id" to the parent.
    bool CreateAxisCombination(const Json::Value& element, CWnd* parent);
    bool CreateToolCalibration(const Json::Value& element, CWnd* parent);
    // Places the row in (X, Y, R, bottom); its height.
    int Layout(const CRect& origin);
    // Destroys the row's windows.
    void Destroy();

    CustomIconMessageButton edit_button;
    CustomIconMessageButton remove_button;
    WStaticTransparent first_caption;
    WStaticTransparent first_value;
    WStaticTransparent second_caption;
    WStaticTransparent second_value;
    CStatic frame;
    StaticBox bar;

private:
    bool create(const Json::Value& element, CWnd* parent, const wchar_t* first_key, const wchar_t* second_key,
                int edit_message, int remove_message);
};
