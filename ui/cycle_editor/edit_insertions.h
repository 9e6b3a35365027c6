// What the cycle editor's pages put into their edits from the selection menus, and the picture
// an image name's edit shows in its tooltip.
#pragma once

class TxtEditCtrl;

namespace cycle_editor {

// The parameter menu (values and variables) at the cursor; the chosen entry replaces the edit's
// selection as it was before the menu opened: a symbol alone, a contained value as "[{" text
// "}]", any other entry as "{" text "}". False when nothing was chosen.
bool insert_parameter_pick(TxtEditCtrl& edit);
// The parameter menu with the cycle's parameter ids only; the chosen id, without braces,
// replaces the edit's selection as it was before the menu opened. False when nothing was chosen.
bool insert_parameter_id_pick(TxtEditCtrl& edit);
// The image menu at the cursor; the chosen picture's name (a folder's: "folder\name") becomes
// the edit's text. False when nothing was chosen.
bool insert_image_pick(TxtEditCtrl& edit);
// The edit's tooltip picture: the add-in's PNG resource named like its text, else the file of
// that name in the builder definition's images folder; none for an empty or unknown name.
void update_picture_preview(TxtEditCtrl& edit);

}  // namespace cycle_editor
