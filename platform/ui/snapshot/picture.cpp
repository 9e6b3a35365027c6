// The window picture: the tree drawn with cairo, one pixel per pixel.
#include <CGridListCtrlEx.h>
#include <ui_snapshot.h>
#include <ui_standin.h>

#include "painting.h"
#include "window_facts.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace ui {

namespace {

using namespace facts;

// Draws a window and its descendants into a cairo picture, from what the windows recorded while
// painting or from the state of the standard controls. The PNG writer and the shared window
// painter both finish pending paints first and then start a recursive walk that draws a window's
// border, its content, its children and last its focus and id marks. The content step picks a
// drawing function by window class or replays the recorded calls. Those functions work in client
// coordinates, because the walk has moved the origin and set the clip for them. The painting
// namespace at the end passes the basic pieces on to the other pictures.
constexpr COLORREF nothing_drawn = RGB(171, 171, 171);
constexpr COLORREF push_face = RGB(225, 225, 225);
constexpr COLORREF push_frame = RGB(173, 173, 173);
constexpr COLORREF default_frame = RGB(0, 120, 215);
constexpr COLORREF field_frame = RGB(122, 122, 122);
constexpr COLORREF thumb_face = RGB(192, 192, 192);
// Fixed pixel sizes for parts that are laid out here and not asked of the control. In a list, for
// example, the third shown row starts at 24 + 2 * 20 = 64.
constexpr int list_header = 24, list_row = 20, tree_row = 18, tree_indent = 19, tab_row = 22, tab_arrow = 16, arrow = 17;

void set_colour(cairo_t* cr, COLORREF c) {
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void fill(cairo_t* cr, const RECT& r, COLORREF c) {
    set_colour(cr, c);
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(cr);
}

// A cairo stroke is centred on its path, so the path runs half a pixel inside the rectangle. For 0
// to 10 it runs from 0.5 to 9.5 and colours exactly pixels 0 and 9. An empty rectangle is skipped,
// as its path would be turned inside out.
void frame(cairo_t* cr, const RECT& r, COLORREF c) {
    if (r.right - r.left < 1 || r.bottom - r.top < 1) return;
    set_colour(cr, c);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, r.left + 0.5, r.top + 0.5, r.right - r.left - 1, r.bottom - r.top - 1);
    cairo_stroke(cr);
}

// The caller supplies the half-pixel offsets: a horizontal line of width 1 at y 0.5 fills row 0
// alone.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, COLORREF c, double width = 1) {
    set_colour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// Cairo accepts a negative width and would open an area on the other side of the corner, so
// inverted rectangles become empty ones. The clip adds to the one in force and can be widened
// again only by cairo_restore, so callers save first.
void clip_to(cairo_t* cr, const RECT& r) {
    cairo_rectangle(cr, r.left, r.top, std::max<LONG>(0, r.right - r.left), std::max<LONG>(0, r.bottom - r.top));
    cairo_clip(cr);
}

// The defaults are the system font in black, the state in which a replay starts.
struct text_style {
    drawn_font font = system_font();
    COLORREF colour = 0;
};

// A window or call without a font falls back to the system font.
text_style style_of_font(const std::optional<font>& f, COLORREF colour) {
    return {f ? drawn_font_of(f->face, f->height, f->weight) : system_font(), colour};
}

void select_drawn_font(cairo_t* cr, const drawn_font& font) {
    cairo_select_font_face(cr, font.face.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font.size);
}

// Text in a rectangle with DrawTextW's alignment flags.
void draw_text(cairo_t* cr, const std::wstring& text, const RECT& r, UINT format, const text_style& style) {
    if (text.empty()) return;
    cairo_save(cr);
    if (!(format & DT_NOCLIP)) clip_to(cr, r);
    select_drawn_font(cr, style.font);
    set_colour(cr, style.colour);
    // With DT_SINGLELINE the text is asked for as a single line; otherwise it may split into
    // several, which are placed below as one block.
    const auto lines = ui::text_lines(text, format & DT_SINGLELINE);
    const double line_height = style.font.height;
    const double total = line_height * static_cast<double>(lines.size());
    double y = r.top;
    // The whole block is centred, not its first line. In a rectangle from 0 to 20, one line of
    // height 14 starts at y 3; a block higher than the rectangle starts above it, and the clip
    // then cuts both ends.
    if (format & DT_VCENTER) y = (r.top + r.bottom - total) / 2;
    else if (format & DT_BOTTOM) y = r.bottom - total;
    for (const std::wstring& each : lines) {
        const std::string bytes = utf8(each);
        // The width comes from the layer's own text measure, so alignment agrees with the other
        // places that use it, such as the group box caption.
        const int width = text_width(style.font, each);
        double x = r.left;
        if (format & DT_CENTER) x = (r.left + r.right - width) / 2.0;
        else if (format & DT_RIGHT) x = r.right - width;
        // Cairo places text by its baseline, so the ascent is added to the top of the line.
        // Rounding puts the start on whole pixels.
        cairo_move_to(cr, std::round(x), std::round(y + style.font.ascent));
        cairo_show_text(cr, bytes.c_str());
        y += line_height;
    }
    cairo_restore(cr);
}

// A recorded display list, in the window's client coordinates.
void replay(cairo_t* cr, const std::vector<draw_call>& list) {
    // Colour and font carry over from call to call, as in a device context, so the list must be
    // replayed in its recorded order. The style starts afresh with each list, so nothing leaks
    // from one window to the next. Operations not named below are skipped.
    text_style style;
    for (const draw_call& call : list) {
        if (call.op == "FillRect") {
            if (call.object != GetStockObject(NULL_BRUSH)) fill(cr, call.rect, call.colour);  // the null brush paints nothing
        } else if (call.op == "FrameRect") {
            frame(cr, call.rect, call.colour);
        } else if (call.op == "Rectangle") {
            // Without an object in the record the inside is white; the outline is black in either
            // case.
            fill(cr, call.rect, call.object ? call.colour : RGB(255, 255, 255));
            frame(cr, call.rect, 0);
        } else if (call.op == "DrawTextW") {
            draw_text(cr, call.text, call.rect, call.flags, style);
        } else if (call.op == "TextOutW") {
            // Only the starting point matters, so the rectangle has no area. DT_NOCLIP is then
            // essential, because clipping to it would hide the text.
            draw_text(cr, call.text, {call.rect.left, call.rect.top, call.rect.left, call.rect.top}, DT_NOCLIP, style);
        } else if (call.op == "SetTextColor") {
            style.colour = call.colour;
        } else if (call.op == "SelectObject") {
            // Selecting something that isn't a font leaves the style alone. A new font keeps the
            // text colour, which is set separately.
            if (const auto f = font_of(static_cast<HFONT>(call.object))) style = style_of_font(f, style.colour);
        }
    }
}

// What the control drawing functions share. The size is that of the client area, whose corner is
// (0, 0) for them, and the text colour is already grey for a disabled window.
struct look {
    HWND window;
    SIZE size;
    text_style text;
    bool disabled;
};

RECT whole(const look& l) { return {0, 0, l.size.cx, l.size.cy}; }

void check_mark(cairo_t* cr, const RECT& box, LRESULT check, bool radio) {
    if (radio) {
        const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
        set_colour(cr, RGB(255, 255, 255));
        cairo_arc(cr, cx, cy, 6, 0, 2 * M_PI);
        // The path is kept, so the outline is stroked along the same circle. The stroke then
        // clears it, and the dot starts a path of its own.
        cairo_fill_preserve(cr);
        set_colour(cr, RGB(51, 51, 51));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        if (check == BST_CHECKED) {
            cairo_arc(cr, cx, cy, 3, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        return;
    }
    fill(cr, box, RGB(255, 255, 255));
    frame(cr, box, RGB(51, 51, 51));
    if (check == BST_CHECKED) {
        set_colour(cr, 0);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, box.left + 3, box.top + 6.5);
        cairo_line_to(cr, box.left + 5.5, box.top + 9.5);
        cairo_line_to(cr, box.left + 10, box.top + 3);
        cairo_stroke(cr);
    } else if (check == 2) {
        fill(cr, {box.left + 3, box.top + 3, box.right - 3, box.bottom - 3}, 0);
    }
}

void draw_button(cairo_t* cr, const look& l) {
    const DWORD style = style_of(l.window);
    const std::wstring text = shown_text(l.window);
    // The button types are numbers within the masked bits and not separate flags, so they are
    // compared for equality.
    const DWORD type = style & BS_TYPEMASK;
    if (type == BS_GROUPBOX) {
        // The frame's top edge runs through the middle of the caption: with a font height of 14 it
        // starts at 7. The caption's background is then filled over that edge, 2 pixels wider than
        // the text on both sides, so the order of frame, fill and text matters.
        const int middle = l.text.font.height / 2;
        frame(cr, {0, middle, l.size.cx, l.size.cy}, push_frame);
        if (!text.empty()) fill(cr, {6, 0, 10 + text_width(l.text.font, text), l.text.font.height}, GetSysColor(COLOR_BTNFACE));
        draw_text(cr, text, {8, 0, l.size.cx, l.text.font.height}, DT_SINGLELINE, l.text);
        return;
    }
    if (is_check_button(l.window)) {
        const bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
        // Centres the 13-pixel box: in a control 20 high it covers 3 to 16. The label starts at
        // 17, 4 pixels to the right of the box.
        const LONG top = (l.size.cy - 13) / 2;
        check_mark(cr, {0, top, 13, top + 13}, SendMessageW(l.window, BM_GETCHECK, 0, 0), radio);
        draw_text(cr, text, {17, 0, l.size.cx, l.size.cy}, DT_SINGLELINE | DT_VCENTER, l.text);
        return;
    }
    // A picture button: its outline (the window layer's icons carry no pixels to draw).
    if (style & (BS_ICON | BS_BITMAP)) {
        frame(cr, whole(l), push_frame);
        return;
    }
    fill(cr, whole(l), push_face);
    frame(cr, whole(l), type == BS_DEFPUSHBUTTON ? default_frame : push_frame);
    draw_text(cr, text, whole(l), DT_SINGLELINE | DT_VCENTER | DT_CENTER, l.text);
}

void draw_static(cairo_t* cr, const look& l) {
    // What the static's own background erase drew (a filled box) lies under its text.
    replay(cr, erase_list(l.window));
    const DWORD style = style_of(l.window);
    const DWORD type = style & SS_TYPEMASK;
    if (type == SS_ETCHEDHORZ) {
        // The etched line is a dark row with a white row under it, and carries no text.
        line(cr, 0, 0.5, l.size.cx, 0.5, GetSysColor(COLOR_BTNSHADOW));
        line(cr, 0, 1.5, l.size.cx, 1.5, RGB(255, 255, 255));
        return;
    }
    // Icons and bitmaps show no more than what the background erase drew.
    if (type == SS_ICON || type == SS_BITMAP) return;
    UINT format = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    // This style turns the text into a single, vertically centred line; without it the text starts
    // at the top and may take several lines.
    if (style & SS_CENTERIMAGE) format |= DT_SINGLELINE | DT_VCENTER;
    draw_text(cr, shown_text(l.window), whole(l), format, l.text);
}

void draw_edit(cairo_t* cr, const look& l, bool rich) {
    const DWORD style = style_of(l.window);
    // A disabled field takes the grey background of a read-only one. Rich edits keep the window
    // colour in both cases.
    const bool read_only = (style & ES_READONLY) || l.disabled;
    fill(cr, whole(l), read_only && !rich ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW));
    // Rich edits count as multi-line whatever their style bits say, so their text starts at the
    // top.
    const bool multi = rich || (style & ES_MULTILINE);
    UINT format = (style & ES_CENTER) ? DT_CENTER : (style & ES_RIGHT) ? DT_RIGHT : DT_LEFT;
    format |= multi ? DT_TOP : DT_SINGLELINE | DT_VCENTER;
    draw_text(cr, raw_text(l.window), {2, 1, l.size.cx - 2, l.size.cy - 1}, format, l.text);
}

void down_arrow(cairo_t* cr, const RECT& box, COLORREF colour) {
    const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    set_colour(cr, colour);
    cairo_move_to(cr, cx - 4, cy - 2);
    cairo_line_to(cr, cx + 4, cy - 2);
    cairo_line_to(cr, cx, cy + 2);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void draw_combo(cairo_t* cr, const look& l) {
    const RECT button{l.size.cx - arrow, 0, l.size.cx, l.size.cy};
    // An owner-drawn box shows its recorded paint. The arrow button and the frame are drawn
    // afterwards in both cases, over the right end of that paint.
    if (is_owner_drawn(l.window)) {
        replay(cr, paint_list(l.window));
    } else {
        fill(cr, whole(l), GetSysColor(COLOR_WINDOW));
        const auto items = combo_items(l.window);
        const auto selection = static_cast<int>(SendMessageW(l.window, CB_GETCURSEL, 0, 0));
        // CB_GETCURSEL gives -1 when nothing is selected, and the field then stays empty.
        if (selection >= 0 && selection < static_cast<int>(items.size()))
            draw_text(cr, items[static_cast<std::size_t>(selection)], {3, 0, button.left, l.size.cy},
                      DT_SINGLELINE | DT_VCENTER, l.text);
    }
    fill(cr, button, push_face);
    down_arrow(cr, button, l.disabled ? GetSysColor(COLOR_GRAYTEXT) : 0);
    frame(cr, whole(l), field_frame);
}

void draw_tabs(cairo_t* cr, const look& l) {
    const RECT body{0, tab_row, l.size.cx, l.size.cy};
    fill(cr, body, GetSysColor(COLOR_BTNFACE));
    frame(cr, body, push_frame);
    const auto texts = tab_texts(l.window);
    const auto selected = static_cast<int>(SendMessageW(l.window, TCM_GETCURSEL, 0, 0));
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        RECT r{};
        SendMessageW(l.window, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
        if (i == selected) {
            // The selected tab is 2 pixels larger at the left, top and right, and one pixel longer
            // at the bottom. For a tab that ends at 22, that last row covers the top edge of the
            // body's frame, so tab and page look joined.
            const RECT raised{r.left - 2, std::max<LONG>(0, r.top - 2), r.right + 2, r.bottom + 1};
            fill(cr, raised, GetSysColor(COLOR_BTNFACE));
            line(cr, raised.left + 0.5, raised.bottom, raised.left + 0.5, raised.top + 0.5, push_frame);
            line(cr, raised.left, raised.top + 0.5, raised.right, raised.top + 0.5, push_frame);
            line(cr, raised.right - 0.5, raised.top, raised.right - 0.5, raised.bottom, push_frame);
        } else {
            fill(cr, r, push_face);
            frame(cr, {r.left, r.top, r.right, r.bottom + 1}, push_frame);
        }
        draw_text(cr, texts[static_cast<std::size_t>(i)], r, DT_SINGLELINE | DT_VCENTER | DT_CENTER, l.text);
    }
    // Tabs wider than the control: the two scroll arrows at the right end of the row.
    RECT first{}, last{};
    // Without tabs there is no last index, as the size minus one would wrap round. Both rectangles
    // then stay zero and no arrows are drawn.
    if (!texts.empty()) {
        SendMessageW(l.window, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
        SendMessageW(l.window, TCM_GETITEMRECT, texts.size() - 1, reinterpret_cast<LPARAM>(&last));
    }
    // A first tab left of the control means that the row is scrolled; a last tab beyond the right
    // edge means that more follow. Either one brings up both arrows.
    if (first.left < 0 || last.right > l.size.cx) {
        for (int side = 0; side < 2; ++side) {
            // In a control 200 wide the boxes cover 168 to 184 and 184 to 200. The sign of d below
            // turns the triangle, to the left in the first box and to the right in the second.
            const RECT box{l.size.cx - (2 - side) * tab_arrow, 0, l.size.cx - (1 - side) * tab_arrow, tab_row};
            fill(cr, box, push_face);
            frame(cr, box, push_frame);
            const double cx = (box.left + box.right) / 2.0, cy = tab_row / 2.0, d = side ? 2 : -2;
            set_colour(cr, 0);
            cairo_move_to(cr, cx - d, cy - 4);
            cairo_line_to(cr, cx + d, cy);
            cairo_line_to(cr, cx - d, cy + 4);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    }
}

void draw_list(cairo_t* cr, const look& l) {
    fill(cr, whole(l), GetSysColor(COLOR_WINDOW));
    const auto columns = list_columns(l.window);
    const auto extended = static_cast<DWORD>(SendMessageW(l.window, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    const auto small_images = reinterpret_cast<HIMAGELIST>(SendMessageW(l.window, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
    const bool pictures = small_images != nullptr;
    // The index of the unchecked picture within the image list; the next index is the checked one.
    // A negative value switches this handling off.
    const int check_pictures = pictures ? CGridListCtrlEx::check_box_images_of(small_images) : -1;
    // A selection is highlighted when the list has the focus or its style asks for it to stay
    // shown; otherwise the row gets the grey face colour.
    const bool focused = GetFocus() == l.window || (style_of(l.window) & LVS_SHOWSELALWAYS);
    fill(cr, {0, 0, l.size.cx, list_header}, GetSysColor(COLOR_WINDOW));
    line(cr, 0, list_header - 0.5, l.size.cx, list_header - 0.5, push_frame);
    // After the loop this is the sum of the column widths, which the selection bars and grid lines
    // use as the row's right end.
    int left = 0;
    for (const column& c : columns) {
        if (c.width > 0) {
            draw_text(cr, c.text, {left + 6, 0, left + c.width - 2, list_header}, DT_SINGLELINE | DT_VCENTER, l.text);
            line(cr, left + c.width - 0.5, 2, left + c.width - 0.5, list_header - 2, push_frame);
        }
        left += c.width;
    }
    const int first = static_cast<int>(SendMessageW(l.window, LVM_GETTOPINDEX, 0, 0));
    // Rows are placed from the first one in view. The loop ends at the first row that starts below
    // the control, so long lists cost no more than what is shown.
    for (int r = first; r < row_count(l.window); ++r) {
        const int top = list_header + (r - first) * list_row;
        if (top >= l.size.cy) break;
        const bool selected = item_state(l.window, r, LVIS_SELECTED) & LVIS_SELECTED;
        // A copy for this row, so that the highlight's text colour doesn't reach the next one.
        text_style text = l.text;
        if (selected) {
            fill(cr, {0, top, left, top + list_row}, focused ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_BTNFACE));
            if (focused) text.colour = GetSysColor(COLOR_HIGHLIGHTTEXT);
        }
        int x = 0;
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            const int width = columns[static_cast<std::size_t>(c)].width;
            int start = x + 4;
            if (c == 0 && (extended & LVS_EX_CHECKBOXES)) {
                // The state image number sits above the low 12 bits; for list check boxes 1 is
                // unchecked and 2 is checked.
                const bool checked = (item_state(l.window, r, LVIS_STATEIMAGEMASK) >> 12) == 2;
                if (width > 0) check_mark(cr, {x + 2, top + 3, x + 15, top + 16}, checked ? BST_CHECKED : BST_UNCHECKED, false);
                start = x + 18;
            }
            const int image = item_image(l.window, r, c);
            // Some lists show check boxes as ordinary pictures from their image list. These are
            // drawn as marks, while other pictures just leave their space empty.
            if (check_pictures >= 0 && width > 0 && (image == check_pictures || image == check_pictures + 1))
                check_mark(cr, {x + 2, top + 3, x + 15, top + 16}, image == check_pictures ? BST_UNCHECKED : BST_CHECKED, false);
            // Keeps 16 pixels for a picture: in the first column whenever there is an image list,
            // in others if sub-item pictures are on or the cell has one. A first column at 0 with
            // check boxes and pictures starts its text at 18 + 16 = 34.
            if (pictures && (c == 0 || (extended & LVS_EX_SUBITEMIMAGES) || image >= 0)) start += 16;
            if (width > 0)
                draw_text(cr, item_text(l.window, r, c), {start, top, x + width - 2, top + list_row},
                          DT_SINGLELINE | DT_VCENTER, text);
            // Hidden columns of width 0 are still stepped through, so column numbers stay in line
            // with the texts and pictures asked for.
            x += width;
        }
        if (extended & LVS_EX_GRIDLINES) line(cr, 0, top + list_row - 0.5, left, top + list_row - 0.5, RGB(240, 240, 240));
    }
    frame(cr, whole(l), field_frame);
}

// The shown rows before `first` (all of them when it is not shown).
int rows_above(const std::vector<tree_node>& nodes, HTREEITEM first) {
    int count = 0;
    // Walks the shown rows from top to bottom, entering expanded nodes only; true stops the walk
    // at all levels. The lambda gets itself as an argument because it has no name to call inside
    // its own body. With A expanded over B and C, and C first in view, the count is 2.
    const auto walk = [&](const auto& self, const std::vector<tree_node>& level) -> bool {
        for (const tree_node& node : level) {
            if (node.item == first) return true;
            ++count;
            if (node.expanded && self(self, node.children)) return true;
        }
        return false;
    };
    // When the walk doesn't reach the item, the result is 0 and the tree is drawn from its first
    // row.
    return walk(walk, nodes) ? count : 0;
}

// `row` counts the shown rows from the one at the top of the tree (negative above it).
void draw_tree_level(cairo_t* cr, const look& l, const std::vector<tree_node>& nodes, int level, int& row, bool focused) {
    for (const tree_node& node : nodes) {
        const int top = row * tree_row;
        // The counter is shared through the whole recursion and moves on for rows outside the
        // control too, since rows further down depend on it. For the same reason the children of
        // such a row are still visited.
        ++row;
        if (top >= 0 && top < l.size.cy) {
            const int left = level * tree_indent;
            text_style text = l.text;
            if (node.selected) {
                const int width = text_width(l.text.font, node.text) + 6;
                fill(cr, {left, top, left + width, top + tree_row}, focused ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_BTNFACE));
                if (focused) text.colour = GetSysColor(COLOR_HIGHLIGHTTEXT);
            }
            // The expander box sits to the left of the label and needs room there. Top-level nodes
            // start at 0 and get none; at level 1 the label starts at 19 and the box covers 6 to
            // 15.
            if (!node.children.empty() && left >= 12) {
                const RECT box{left - 13, top + 5, left - 4, top + 14};
                fill(cr, box, RGB(255, 255, 255));
                frame(cr, box, field_frame);
                line(cr, box.left + 2, box.top + 4.5, box.right - 2, box.top + 4.5, 0);
                // The horizontal bar alone makes a minus; the vertical one turns it into a plus
                // for a collapsed node.
                if (!node.expanded) line(cr, box.left + 4.5, box.top + 2, box.left + 4.5, box.bottom - 2, 0);
            }
            draw_text(cr, node.text, {left + 3, top, l.size.cx, top + tree_row}, DT_SINGLELINE | DT_VCENTER, text);
        }
        if (node.expanded) draw_tree_level(cr, l, node.children, level + 1, row, focused);
    }
}

void draw_tree(cairo_t* cr, const look& l) {
    fill(cr, whole(l), GetSysColor(COLOR_WINDOW));
    const auto items = tree_items(l.window);
    const auto first = reinterpret_cast<HTREEITEM>(SendMessageW(l.window, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
    // A negative start moves the rows above the view out of it: with two rows above, the counter
    // starts at -2, the first row at -36, and the first visible item at 0.
    int row = -rows_above(items, first);
    draw_tree_level(cr, l, items, 0, row, GetFocus() == l.window);
    frame(cr, whole(l), field_frame);
}

void draw_scroll_bar(cairo_t* cr, const look& l) {
    const bool vertical = style_of(l.window) & SBS_VERT;
    fill(cr, whole(l), GetSysColor(COLOR_SCROLLBAR));
    const LONG length = vertical ? l.size.cy : l.size.cx;
    // The two end buttons are plain boxes 17 pixels long, at the top and bottom or at the left and
    // right.
    const RECT first = vertical ? RECT{0, 0, l.size.cx, arrow} : RECT{0, 0, arrow, l.size.cy};
    const RECT last = vertical ? RECT{0, length - arrow, l.size.cx, length} : RECT{length - arrow, 0, length, l.size.cy};
    for (const RECT& box : {first, last}) {
        fill(cr, box, push_face);
        frame(cr, box, push_frame);
    }
    // The thumb is placed by the same kind of helper as the slider's, from the control's current
    // position.
    const RECT thumb = scroll_thumb_rect(l.window, GetScrollPos(l.window, SB_CTL));
    fill(cr, thumb, thumb_face);
    frame(cr, thumb, push_frame);
}

void draw_slider(cairo_t* cr, const look& l) {
    const bool vertical = style_of(l.window) & TBS_VERT;
    // The channel is 4 pixels thick, runs along the middle and stops 8 pixels short of both ends.
    // The thumb is drawn over it, in grey when the control is disabled.
    const RECT channel = vertical ? RECT{l.size.cx / 2 - 2, 8, l.size.cx / 2 + 2, l.size.cy - 8}
                                  : RECT{8, l.size.cy / 2 - 2, l.size.cx - 8, l.size.cy / 2 + 2};
    fill(cr, channel, GetSysColor(COLOR_3DLIGHT));
    frame(cr, channel, push_frame);
    const RECT thumb = slider_thumb_rect(l.window, static_cast<int>(SendMessageW(l.window, TBM_GETPOS, 0, 0)));
    fill(cr, thumb, l.disabled ? push_frame : default_frame);
}

bool is_dialog(HWND window) { return is_class(window, L"#32770"); }

void draw_content(cairo_t* cr, const look& l) {
    const HWND w = l.window;
    // Owner-drawn controls, and buttons that paint themselves (a colour swatch), as they drew.
    if (is_owner_drawn(w) && !is_class(w, L"ComboBox")) {
        replay(cr, erase_list(w));
        replay(cr, paint_list(w));
    } else if (is_class(w, L"Button") && !paint_list(w).empty() && !painted_by_class(w)) {
        replay(cr, erase_list(w));
        replay(cr, paint_list(w));
        // A picture button whose paint framed nothing (its icon has no pixels): its outline.
        const auto& list = paint_list(w);
        if (std::none_of(list.begin(), list.end(), [](const draw_call& c) { return c.op == "FrameRect" || c.op == "Rectangle"; }))
            frame(cr, whole(l), push_frame);
    } else if (is_class(w, L"Button")) {
        draw_button(cr, l);
    } else if (is_class(w, L"Static")) {
        draw_static(cr, l);
    } else if (is_class(w, L"Edit")) {
        draw_edit(cr, l, false);
    } else if (is_class(w, L"RichEdit20W")) {
        draw_edit(cr, l, true);
    } else if (is_class(w, L"ComboBox")) {
        draw_combo(cr, l);
    } else if (is_class(w, WC_TABCONTROLW)) {
        draw_tabs(cr, l);
    } else if (is_class(w, WC_LISTVIEWW)) {
        draw_list(cr, l);
    } else if (is_class(w, WC_TREEVIEWW)) {
        draw_tree(cr, l);
    } else if (is_class(w, L"ScrollBar")) {
        draw_scroll_bar(cr, l);
    } else if (is_class(w, TRACKBAR_CLASSW)) {
        draw_slider(cr, l);
    } else {
        // A dialog that recorded nothing gets the standard face colour. Other windows without a
        // record draw nothing, so what lies beneath shows through.
        if (erase_list(w).empty() && paint_list(w).empty() && is_dialog(w)) fill(cr, whole(l), GetSysColor(COLOR_BTNFACE));
        replay(cr, erase_list(w));
        replay(cr, paint_list(w));
    }
}

// Takes a screen rectangle to picture coordinates by subtracting the origin: left 130 and top 90
// with an origin of (100, 50) become 30 and 40.
RECT offset(RECT r, POINT by) {
    OffsetRect(&r, -by.x, -by.y);
    return r;
}

// Rectangles that don't meet give an empty result, and clipping to that hides everything.
RECT intersection(const RECT& a, const RECT& b) {
    RECT r{};
    IntersectRect(&r, &a, &b);
    return r;
}

// UpdateWindow runs the windows' own paint code, which may change or destroy windows. Hence the
// check on entry for each child, and the second check that the callers make afterwards. A hidden
// window ends the walk for its whole branch.
void paint_pending(HWND window) {
    if (!IsWindow(window) || !(style_of(window) & WS_VISIBLE)) return;
    UpdateWindow(window);
    for (HWND child : children(window)) paint_pending(child);
}

// `origin`: the screen point of the picture's (0, 0); `clip`: the parent's visible client area.
void draw_window(cairo_t* cr, HWND w, POINT origin, const RECT& clip, const picture_options& options, bool root) {
    // The root is drawn even when it is hidden; below it, a window without the visible style is
    // skipped with its descendants.
    if (!root && !(style_of(w) & WS_VISIBLE)) return;
    RECT window_rect;
    GetWindowRect(w, &window_rect);
    window_rect = offset(window_rect, origin);
    RECT client;
    GetClientRect(w, &client);
    POINT client_origin{0, 0};
    ClientToScreen(w, &client_origin);
    const RECT client_rect = offset({client_origin.x, client_origin.y, client_origin.x + client.right, client_origin.y + client.bottom}, origin);
    // Passed on as the clip for the children, so a window at any depth stays within the client
    // areas of its ancestors.
    const RECT visible_client = intersection(client_rect, clip);
    const bool disabled = !IsWindowEnabled(w);
    if (!root) {
        cairo_save(cr);
        clip_to(cr, intersection(window_rect, clip));
        const DWORD ex_style = static_cast<DWORD>(GetWindowLongPtrW(w, GWL_EXSTYLE));
        // The border is drawn only when the style asks for one and the window is larger than its
        // client area, which leaves room for it. The root's border is the caller's affair.
        if (!EqualRect(&window_rect, &client_rect) && ((style_of(w) & WS_BORDER) || (ex_style & WS_EX_CLIENTEDGE)))
            frame(cr, window_rect, field_frame);
        cairo_restore(cr);
    }
    cairo_save(cr);
    clip_to(cr, visible_client);
    // From here the content is drawn from (0, 0) of the client area. The translation comes after
    // the clip, which is given in picture coordinates.
    cairo_translate(cr, client_rect.left, client_rect.top);
    const look l{w, {client.right, client.bottom},
                 style_of_font(window_font(w), disabled ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_BTNTEXT)), disabled};
    draw_content(cr, l);
    cairo_restore(cr);
    // Children come after the content and so lie on top of it. They are placed from the picture's
    // origin, hence the restore beforehand.
    for (HWND child : children(w)) draw_window(cr, child, origin, visible_client, options, false);
    cairo_save(cr);
    clip_to(cr, intersection(window_rect, clip));
    // Drawn after the children, so that they can't cover the dotted focus frame. The dashes are
    // switched off again before the id label is drawn.
    if (GetFocus() == w) {
        const double dash = 1;
        cairo_set_dash(cr, &dash, 1, 0);
        frame(cr, {client_rect.left + 1, client_rect.top + 1, client_rect.right - 1, client_rect.bottom - 1}, 0);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    if (options.ids && !root && (style_of(w) & WS_CHILD)) {
        const std::wstring id = std::to_wstring(GetDlgCtrlID(w));
        // Allows 6 pixels for each digit and 2 for the margins, so the id 1001 gets a label 26
        // wide and 10 high.
        const RECT label{window_rect.left, window_rect.top, window_rect.left + 6 * static_cast<LONG>(id.size()) + 2, window_rect.top + 10};
        fill(cr, label, RGB(255, 255, 224));
        draw_text(cr, id, {label.left + 1, label.top, label.right, label.bottom}, DT_SINGLELINE, {drawn_font_of(L"Arial", -9, FW_NORMAL), RGB(200, 0, 0)});
    }
    cairo_restore(cr);
}

}  // namespace

namespace painting {

// The helpers of the unnamed namespace can't be reached from other files, so these functions pass
// the calls on. The ui:: prefix is needed, because a plain name would find the function itself and
// call it without end.
void fill(cairo_t* cr, const RECT& r, COLORREF colour) { ui::fill(cr, r, colour); }
void frame(cairo_t* cr, const RECT& r, COLORREF colour) { ui::frame(cr, r, colour); }
void text(cairo_t* cr, const std::wstring& shown, const RECT& r, UINT format, const drawn_font& font, COLORREF colour) {
    draw_text(cr, shown, r, format, {font, colour});
}
void replay(cairo_t* cr, const std::vector<draw_call>& list) { ui::replay(cr, list); }
COLORREF nothing_drawn() { return ui::nothing_drawn; }
void paint_pending(HWND w) { ui::paint_pending(w); }
// Unlike the PNG writer, this also draws the window's outer frame, and puts the window at its
// screen position relative to the origin.
void window(cairo_t* cr, HWND w, POINT origin, const RECT& clip) {
    paint_pending(w);
    // The window's own paint code has just run and may have destroyed it.
    if (!IsWindow(w)) return;
    RECT rect;
    GetWindowRect(w, &rect);
    // The window's frame and its client area: its own picture, moved to its place.
    cairo_save(cr);
    ui::clip_to(cr, clip);
    const POINT client_origin = [w] {
        POINT p{0, 0};
        ClientToScreen(w, &p);
        return p;
    }();
    RECT client;
    GetClientRect(w, &client);
    const RECT client_rect{client_origin.x - origin.x, client_origin.y - origin.y,
                           client_origin.x - origin.x + client.right, client_origin.y - origin.y + client.bottom};
    // Fills the whole window rectangle, so the area outside the client part has a colour of its
    // own before the content is drawn.
    ui::fill(cr, {rect.left - origin.x, rect.top - origin.y, rect.right - origin.x, rect.bottom - origin.y},
             RGB(240, 240, 240));
    ui::frame(cr, {rect.left - origin.x, rect.top - origin.y, rect.right - origin.x, rect.bottom - origin.y},
              field_frame);
    cairo_restore(cr);
    // As the root, the window is drawn without a second border. The clip is its client area within
    // the caller's, so its content can't run over the frame drawn above.
    draw_window(cr, w, origin, intersection(client_rect, clip), {}, true);
}

}  // namespace painting

bool write_png(window_ref ref, const std::string& path, picture_options options) {
    const HWND window = ref.hwnd;
    if (!IsWindow(window)) return false;
    paint_pending(window);
    // Checked again because painting may have destroyed the window.
    if (!IsWindow(window)) return false;
    RECT client;
    GetClientRect(window, &client);
    // The picture covers the client area, and is at least one pixel each way even when that area
    // is empty.
    const int width = std::max<int>(1, client.right), height = std::max<int>(1, client.bottom);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    fill(cr, {0, 0, width, height}, nothing_drawn);
    // The origin is the client corner on the screen, so the client area fills the picture from (0,
    // 0). It is read after the pending paints, which could have moved the window.
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    draw_window(cr, window, origin, {0, 0, width, height}, options, true);
    // The context is released before the surface is written; the surface has its own reference and
    // is freed last, whether or not the write succeeded.
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace ui
