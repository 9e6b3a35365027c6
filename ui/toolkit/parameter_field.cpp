/*
 * Builds the controls of one parameter row and moves values between them and a variant. Create
 * picks the input from the parameter's options or value type and records the choice in value_kind;
 * DoDataExchange, GetValue and SetValue rely on it to cast the input back to its real class. The
 * controls are made without a size, so Layout has to follow before the row can be seen. The row
 * index is part of every control id and must stay the same for the life of the row.
 */
#include "ui/toolkit/parameter_field.h"

#include "app/resource_switch.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/typed_edits.h"

#include <json/value.h>

namespace {

constexpr DWORD edit_style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

bool has_png_resource(const std::wstring& name) {
    // The switch has to live across the lookup, because AfxGetResourceHandle gives the handle in
    // force at the moment of the call.
    resource_handle_switch use_addin_module;
    return FindResourceW(AfxGetResourceHandle(), name.c_str(), L"PNG") != nullptr;
}

}  // namespace

ParameterField::ParameterField() = default;

ParameterField::~ParameterField() {
    // The windows go while their control objects are still whole. After a Create that ended early
    // some pointers are null, hence both tests. The casts give the list one element type.
    for (CWnd* window : {static_cast<CWnd*>(label.get()), input.get(), static_cast<CWnd*>(automatic_text.get()),
                         static_cast<CWnd*>(on_off.get())})
        if (window && window->m_hWnd) window->DestroyWindow();
}

// Row 3 gets the ids 10003, 11003, 12003 and 13003. The bases lie 1000 apart, so ids stay distinct
// only for rows below 1000.
bool ParameterField::Create(CWnd* parent, const probing::cycle::parameter& parameter, int row) {
    row_ = row;
    key = parameter.key;
    visible_flag = parameter.visible;
    additional_flag = parameter.additional_input;

    if (!parameter.label.empty()) {
        label = std::make_unique<WStaticTransparent>();
        label->Create(toolkit::caption(parameter.label).c_str(), WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE | SS_NOPREFIX, toolkit::no_rect,
                      parent, static_cast<UINT>(label_id_base + row));
        toolkit::give_shared_font(*label);
    }

    const UINT input_id = static_cast<UINT>(input_id_base + row);
    RichTooltip* tooltip = nullptr;
    // Options are tested before the value type, so a parameter with options becomes a combo box
    // even when its value is a number.
    if (!parameter.options.empty()) {
        auto combo = std::make_unique<ComboBoxCtrl>(row);
        combo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_HASSTRINGS | CBS_OWNERDRAWFIXED | CBS_DROPDOWNLIST,
                      toolkit::no_rect, parent, input_id);
        toolkit::give_shared_font(*combo);
        for (const auto& option : parameter.options) combo->AddItem(toolkit::caption(option.name), option.value);
        // Points into the control, not at the local pointer, so it stays valid after the move into
        // input.
        tooltip = &combo->tooltip;
        input = std::move(combo);
        value_kind = combo_box;
    } else if (parameter.value.is_double()) {
        auto edit = std::make_unique<RealEditCtrl>(row);
        edit->Create(edit_style, toolkit::no_rect, parent, input_id);
        edit->Init(parameter.value.to_double(), parameter.min.to_double(), parameter.max.to_double(), -1);
        tooltip = &edit->tooltip;
        input = std::move(edit);
        value_kind = real_edit;
    } else if (parameter.value.is_int()) {
        auto edit = std::make_unique<IntEditCtrl>();
        edit->tag = row;
        edit->Create(edit_style, toolkit::no_rect, parent, input_id);
        edit->Init(parameter.value.to_int(), parameter.min.to_int(), parameter.max.to_int());
        tooltip = &edit->tooltip;
        input = std::move(edit);
        value_kind = integer_edit;
    } else if (parameter.value.is_string()) {
        auto edit = std::make_unique<TxtEditCtrl>();
        edit->tag = row;
        edit->Create(edit_style, toolkit::no_rect, parent, input_id);
        edit->Init(parameter.value.to_wstring(), parameter.max.to_int());
        tooltip = &edit->tooltip;
        input = std::move(edit);
        value_kind = string_edit;
    } else {
        // value_kind is still -1 and input null here; the other methods cope with such a row.
        return false;
    }
    // The combo box got its font above, before its items were added.
    if (value_kind != combo_box) toolkit::give_shared_font(*input);

    if (!parameter.help_image.empty()) {
        // The same string is tried as a resource name first and otherwise taken as a file path.
        if (has_png_resource(parameter.help_image))
            tooltip->LoadItemImage(parameter.help_image, 0);
        else
            tooltip->LoadItemImageFile(parameter.help_image, 0);
    }
    // Only a combo box stores the runs. They become the single entry, under item 0, which
    // RichTooltip::SelectItem then uses for whichever item is selected.
    if (!parameter.help_text.empty())
        tooltip->SetText(make_tooltip_json(parameter.help_text, true), 0, value_kind == combo_box);

    // Needs value_kind and input set. For a combo box this is what selects the current option,
    // since adding the items does not.
    SetValue(parameter.value);

    on_off = std::make_unique<CheckButtonCtrl>();
    on_off->value = row;
    on_off->Create(L"", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | BS_LEFTTEXT | BS_VCENTER, toolkit::no_rect, parent,
                   static_cast<UINT>(switch_id_base + row));

    automatic_text = std::make_unique<CStatic>();
    automatic_text->Create(toolkit::caption(L"Automatic").c_str(), WS_CHILD | SS_CENTERIMAGE | SS_CENTER,
                           toolkit::no_rect, parent, static_cast<UINT>(automatic_id_base + row));
    toolkit::give_shared_font(*automatic_text);

    // The switch exists even for a parameter that is not optional; it is just hidden, so its check
    // state can still be read.
    on_off->SetCheck(parameter.enabled ? BST_CHECKED : BST_UNCHECKED);
    input->EnableWindow(parameter.enabled);
    automatic_text->EnableWindow(parameter.enabled);
    on_off->ShowWindow(parameter.optional ? SW_SHOW : SW_HIDE);
    if (parameter.automatic) {
        input->ShowWindow(SW_HIDE);
        // Has to come after the EnableWindow above, which would otherwise leave the hidden input
        // enabled for an enabled parameter.
        input->EnableWindow(FALSE);
        automatic_text->ShowWindow(SW_SHOW);
    } else {
        input->ShowWindow(SW_SHOW);
        automatic_text->ShowWindow(SW_HIDE);
    }

    switchable = parameter.optional;
    return true;
}

// At scale 1 a switchable row 300 wide puts the label at 0 to 198, the input at 200 to 284 and the
// switch at 286 to 300. Without the switch the input runs on to 300. The moves pass FALSE and so
// repaint nothing; that is left to the caller.
int ParameterField::Layout(const CRect& r) {
    auto p = DialogLayout::Scaled;
    const bool with_switch = on_off && on_off->m_hWnd && switchable;
    const int switch_width = with_switch ? p(2) + p(14) : 0;
    if (label && label->m_hWnd) label->MoveWindow(r.left, r.top, r.Width() - p(100) - p(2), p(20), FALSE);
    if (input && input->m_hWnd) input->MoveWindow(r.right - p(100), r.top, p(100) - switch_width, p(20), FALSE);
    // Same rectangle as the input, because Create shows only one of the two.
    if (automatic_text && automatic_text->m_hWnd)
        automatic_text->MoveWindow(r.right - p(100), r.top, p(100) - switch_width, p(20), FALSE);
    if (with_switch) on_off->MoveWindow(r.right - p(14), r.top, p(14), p(20), FALSE);
    return p(20);
}

void ParameterField::DoDataExchange(CDataExchange* exchange) {
    if (label) DDX_Control(exchange, label_id_base + row_, *label);
    if (on_off) DDX_Control(exchange, switch_id_base + row_, *on_off);
    if (!input) return;
    const int id = input_id_base + row_;
    switch (value_kind) {
    case integer_edit: DDX_ProcessEditInt(exchange, id, static_cast<TvInt&>(*input)); break;
    case real_edit: DDX_ProcessEditReal(exchange, id, static_cast<TvReal&>(*input)); break;
    case string_edit_alias:
    case string_edit: DDX_ProcessEditString(exchange, id, static_cast<TvString&>(*input)); break;
    // Only binds the control; the selection is not exchanged here but read by GetValue.
    case combo_box: DDX_Control(exchange, id, *input); break;
    default: break;
    }
}

// The edits answer with m_value, the value they hold, while the combo box is asked for its
// selection. A row with kind -1 gives an empty variant without touching the null input.
utility::variant ParameterField::GetValue() const {
    switch (value_kind) {
    case integer_edit: return static_cast<const TvInt&>(*input).m_value;
    case real_edit: return static_cast<const TvReal&>(*input).m_value;
    case string_edit_alias:
    case string_edit: return static_cast<const TvString&>(*input).m_value;
    case combo_box: return static_cast<const ComboBoxCtrl&>(*input).GetSelectedValue();
    default: return {};
    }
}

// The variant is converted to the type of the input, whatever type it holds itself.
void ParameterField::SetValue(const utility::variant& value) {
    switch (value_kind) {
    case integer_edit: static_cast<TvInt&>(*input).setValue(value.to_int()); break;
    case real_edit: static_cast<TvReal&>(*input).setValue(value.to_double()); break;
    case string_edit_alias:
    case string_edit: static_cast<TvString&>(*input).setValue(value.to_wstring()); break;
    case combo_box: static_cast<ComboBoxCtrl&>(*input).SelectValue(value); break;
    default: break;
    }
}
