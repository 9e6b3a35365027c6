// The parameter menu at the cursor, its pick put in place of an edit's selection.
#pragma once

class CEdit;

// Opens the parameter menu (values, variables and symbols); a pick replaces the edit's
// selection as it was before the menu: "[{text}]" contained, "{text}" else, a symbol alone.
// False when nothing was picked.
bool InsertParameterPick(CEdit& edit);
