// The MiscValues page of the operation panel: the ten misc integers and ten misc reals of the
// operation, either the post's values (the post-values box checked, every slot read-only) or
// the user's values in the slots the post defines.
#pragma once

#include "ui/toolkit/tab_dialog.h"
#include "ui/toolkit/typed_edits.h"

#include <array>
#include <cstdint>

class MiscValueTabDialog : public TabDialog {
public:
    static constexpr int slot_count = 10;

    // Title "MiscValues", changed flag set.
    MiscValueTabDialog();

    UINT GetTemplateId() const override { return 1269; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    // With `automatic` every slot is disabled and shows the post's value; otherwise the slots
    // the post defines are enabled and every slot shows its kept value.
    void ApplyMode(bool automatic);
    // The twenty edit values into the current operation; kept as the manual values unless
    // automatic.
    void StoreValues();
    // At least t(300) wide, from the scroll positions down; records the content extent.
    void UpdateLayout();

    CButton post_values_box;  // 1310
    CStatic integer_separator, integer_header;  // 1311, 1312
    std::array<bool, slot_count> integer_enabled{};
    std::array<CStatic, slot_count> integer_labels;     // 1313 to 1322
    std::array<IntEditCtrl, slot_count> integer_edits;  // 1323 to 1331, 1345
    CStatic real_separator, real_header;  // 1332, 1333
    std::array<bool, slot_count> real_enabled{};
    std::array<CStatic, slot_count> real_labels;       // 1334 to 1343
    std::array<RealEditCtrl, slot_count> real_edits;   // 1346 to 1355
    std::array<std::int32_t, slot_count> post_integers{}, kept_integers{};
    std::array<double, slot_count> post_reals{}, kept_reals{};
    bool automatic = false;

    // The control ids of the integer edits; slot 10's is 1345, not 1332.
    static constexpr std::array<int, slot_count> integer_edit_ids{1323, 1324, 1325, 1326, 1327,
                                                                  1328, 1329, 1330, 1331, 1345};

protected:
    void OnSize(UINT type, int cx, int cy) override;
    afx_msg void OnPostValues();
    afx_msg LRESULT OnPageCommand(WPARAM code, LPARAM value);
    DECLARE_MESSAGE_MAP()
};
