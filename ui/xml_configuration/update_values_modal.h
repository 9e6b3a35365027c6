// The small window in which the user types a name and a value for an entry of the mill-turn
// settings page. Its page creates it once (template 1804), hidden, and makes itself the owner
// (GetOwner: the owner set, else the parent), which the modal disables while it is open; Open,
// then the page shows it. OK with both texts posts WM_PAGE_COMMAND (the answer code, the
// entry's index) to the owner, which reads the texts and checks the value itself.
#pragma once

#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/typed_edits.h"
#include "ui/toolkit/white_modal.h"

#include <json/value.h>

#include <string>

class UpdateValuesModal : public WhiteModal {
public:
    enum { IDD = 1804 };

    UpdateValuesModal() : WhiteModal(IDD, 240) {}

    BOOL OnInitDialog() override;
    // The title; the entry's "name" and "value" into the edits (a null entry leaves them); the
    // code and index of the answer; the page disabled.
    void Open(std::wstring title, Json::Value entry, int index, int code);
    // The texts of the two edits, UTF-8.
    std::string GetName() const;
    std::string GetValue() const;
    // The page refused the value: the page disabled again, an error box.
    void ShowInvalidInput();
    // An empty name, then an empty value, and a name or value holding a line break ("The name
    // must be one line", "The value must be one line") is an error box and keeps the modal open;
    // otherwise the answer is posted, the page enabled and the modal hidden.
    void OnOK() override;
    // The page enabled, hidden; nothing is posted.
    void OnCancel() override;
    void LayoutControls() override;

    WStaticTransparent m_name_caption;
    TxtEditCtrl m_name_edit;
    WStaticTransparent m_value_caption;
    TxtEditCtrl m_value_edit;
    int m_answer_code = 0;
    int m_answer_index = -1;

protected:
    DECLARE_MESSAGE_MAP()
};
