// The drawing pieces of the pictures, shared by the window and the menu picture.
#pragma once

#include <ui_standin.h>

#include <cairo.h>

#include <string>
#include <vector>

namespace ui::painting {

void fill(cairo_t* cr, const RECT& r, COLORREF colour);
void frame(cairo_t* cr, const RECT& r, COLORREF colour);
// Text in a rectangle with DrawTextW's alignment flags, in the font given (ui_standin.h).
void text(cairo_t* cr, const std::wstring& text, const RECT& r, UINT format, const drawn_font& font, COLORREF colour);
// A recorded display list, in the coordinates it was drawn in.
void replay(cairo_t* cr, const std::vector<draw_call>& list);
// Paints every shown window of the tree that has a paint pending (UpdateWindow), as a screen would.
void paint_pending(HWND window);
// The colour of area that nothing drew.
COLORREF nothing_drawn();
// A window and its visible descendants as the window pictures draw them (pending paints done
// first), `origin` being the screen point of the picture's (0, 0), clipped to `clip`.
void window(cairo_t* cr, HWND window, POINT origin, const RECT& clip);

}  // namespace ui::painting
