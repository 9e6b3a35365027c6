// One card of the cycle editor's Parameters page: copy, edit and delete, the name, output and
// value type of a parameter in a frame, and its move buttons. The card owns its windows; Layout
// and DestroyWindows touch only them (every missing one is skipped), so like cards of other
// lists share them.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"

#include <memory>

namespace Json {
class Value;
}

class ParamListRow {
public:
    ParamListRow() = default;
    ParamListRow(ParamListRow&&) noexcept = default;
    ParamListRow& operator=(ParamListRow&&) = delete;
    ~ParamListRow() { DestroyWindows(); }

    // The windows on `parent` from the parameter's "num_id", "comment", "formatting",
    // "valueType" and "required" (read leniently); every button's row value is the num_id.
    void Create(CWnd* parent, const Json::Value& parameter);
    // The windows inside `rectangle` (its left, top and right); the card's height.
    int Layout(const CRect& rectangle);
    void DestroyWindows();

    std::unique_ptr<CustomIconMessageButton> copy_button;    // PNG 3567, 32999
    std::unique_ptr<CustomIconMessageButton> edit_button;    // PNG 3563, 32934
    std::unique_ptr<CustomIconMessageButton> delete_button;  // PNG 3564, 32933
    std::unique_ptr<WStaticTransparent> name_caption, name_value;
    std::unique_ptr<WStaticTransparent> output_caption, output_value;
    std::unique_ptr<WStaticTransparent> value_type_caption, value_type_value;
    std::unique_ptr<CStatic> frame;
    std::unique_ptr<StaticBox> strip;
    std::unique_ptr<CustomIconMessageButton> move_up_button;    // 32958, 1
    std::unique_ptr<CustomIconMessageButton> move_down_button;  // 32958, 0
    bool required = false;
};
