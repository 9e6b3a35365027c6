/*
 * Turns a menu pick into edit text and an image name into a tooltip picture. Both parameter
 * insertions go through one template that opens the menu and replaces the selection, and differ
 * only in how they write the pick. An image pick replaces the whole text instead. A cancelled menu
 * leaves the edit unchanged.
 */
#include "ui/cycle_editor/edit_insertions.h"

#include "app/application.h"
#include "probing/cnc_definition/custom_cycles/definition_lifecycle.h"
#include "ui/menus/image_selection_menu.h"
#include "ui/menus/parameter_id_selection_menu.h"
#include "ui/toolkit/typed_edits.h"

#include <json/value.h>

namespace cycle_editor {

namespace {

// The menu at the cursor; the pick, as `insertion` writes it, in place of the edit's selection.
template <class Insertion>
bool replace_selection_with_pick(TxtEditCtrl& edit, bool values_only, Insertion insertion)
{
    // Saved before the menu opens and set again after it, so the pick lands where the user left
    // the selection. With start equal to end it is inserted at the caret.
    int start = 0, end = 0;
    edit.GetSel(start, end);
    probing::ParameterIdPick pick;
    if (!probing::ParameterIdSelectionMenu::PickAtCursor(pick, values_only))
        return false;
    edit.SetSel(start, end);
    edit.SendMessage(EM_SCROLLCARET);
    edit.ReplaceSel(insertion(pick).c_str(), TRUE);
    return true;
}

}  // namespace

bool insert_parameter_pick(TxtEditCtrl& edit)
{
    return replace_selection_with_pick(edit, false, [](const probing::ParameterIdPick& pick) {
        return pick.symbol ? pick.text : pick.contained ? L"[{" + pick.text + L"}]" : L"{" + pick.text + L"}";
    });
}

bool insert_parameter_id_pick(TxtEditCtrl& edit)
{
    return replace_selection_with_pick(edit, true, [](const probing::ParameterIdPick& pick) { return pick.text; });
}

bool insert_image_pick(TxtEditCtrl& edit)
{
    probing::ImagePick pick;
    if (!probing::ImageSelectionMenu::PickAtCursor(pick))
        return false;
    const std::wstring name = pick.in_main_folder ? pick.file_name : pick.folder + L"\\" + pick.file_name;
    edit.SetWindowTextW(name.c_str());
    return true;
}

void update_picture_preview(TxtEditCtrl& edit)
{
    const std::wstring name = edit.m_hWnd ? edit.GetWindowTextW() : std::wstring();
    // Picture 0 must go first: the count check below takes its presence as proof that the resource
    // was found, so an old picture would stop the search in the images folder.
    edit.tooltip.pictures.erase(0);
    if (name.empty())
        return;
    edit.tooltip.LoadItemImage(name, 0);
    if (edit.tooltip.pictures.count(0) != 0)
        return;
    const Json::Value definition = probing_app() ? probing_app()->builder_definition() : Json::Value();
    const std::wstring path = probing::cnc_definition::custom_cycles::image_path(definition, name);
    if (!path.empty())
        edit.tooltip.LoadItemImageFile(path, 0);
}

}  // namespace cycle_editor
