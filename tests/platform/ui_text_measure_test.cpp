// Text measured in the face it is drawn in: the window layer's font table, the DC's text calls,
// the plain menus' widths, the pictures' text and the cut texts of a snapshot.
#include "png_reader.h"
#include "ui_fixture.h"

#include <ui_snapshot.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace ui_text_measure_test {

// Gives each test one visible parent window of 400 by 300 to hang its controls on. The parent is
// made after UiTest::SetUp, because it needs the base fixture's window layer in place.
class UiTextMeasure : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        parent = make_window(WS_VISIBLE, {0, 0, 400, 300});
    }

    // Each label starts at 10, 10 and is 20 high, so a test varies only the width, the font, the
    // style and the id. With a null font no WM_SETFONT is sent, and the expected width is then
    // measured in ui::system_font().
    HWND make_static(const std::wstring& text, int width, HFONT font, DWORD style = SS_LEFT, int id = 7)
    {
        HWND label = CreateWindowExW(0, L"Static", text.c_str(), WS_CHILD | WS_VISIBLE | style, 10, 10, width, 20, parent,
                                     reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
        if (font)
            SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return label;
    }

    HWND parent = nullptr;
};

// The sign of the height matters: a positive height asks for a cell of that many pixels, a
// negative one for a character size without the internal leading.
HFONT make_font(const wchar_t* face, int height, int weight)
{
    return CreateFontW(height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
}

TEST_F(UiTextMeasure, EveryFontIsMeasuredInTheFaceAndSizeItIsDrawnIn)
{
    // The em size follows from the height. A positive height is divided by 2724 / 2048, so 15
    // gives about 11.28 and 30 about 22.56, while a negative height is used by its magnitude, so
    // -11 gives 11.
    struct row {
        const wchar_t* face;
        int height, weight;
        double size;
        bool bold;
        int cell, ascent, e11, words;  // the widths of "E11" and "Workpiece Datum"
    };
    // Weight 500 is expected to draw regular and FW_BOLD bold. The faces asked for differ, but
    // each row must end in the same drawn face.
    const row rows[] = {
        {L"Segoe UI", 15, 500, 15 / (2724 / 2048.0), false, 15, 12, 20, 89},  // the add-in's dialog font
        {L"Segoe UI Semilight", -11, FW_NORMAL, 11, false, 15, 12, 19, 87},     // the templates' 8 points
        {L"Segoe UI", -12, FW_NORMAL, 12, false, 16, 13, 22, 97},                // the menu font's 9 points
        {L"Segoe UI", 30, FW_BOLD, 30 / (2724 / 2048.0), true, 30, 24, 41, 193},
        {L"Arial", -12, FW_NORMAL, 12, false, 13, 11, 22, 97},
        {nullptr, 0, 0, 13, true, 16, 13, 23, 109},  // none selected: the system font
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.face ? testing::PrintToString(std::wstring(r.face)) + " " + std::to_string(r.height) : "none");
        // The last row passes a null font to drawn_font_of and also selects nothing into the DC,
        // so the two ways of reaching the default font must agree.
        const HFONT font = r.face ? make_font(r.face, r.height, r.weight) : nullptr;
        const ui::drawn_font drawn = ui::drawn_font_of(font);
        EXPECT_EQ(drawn.face, "Liberation Sans");
        EXPECT_NEAR(drawn.size, r.size, 1e-9);
        EXPECT_EQ(drawn.bold, r.bold);
        EXPECT_EQ(drawn.height, r.cell);
        EXPECT_EQ(drawn.ascent, r.ascent);

        HDC dc = GetDC(parent);
        if (font)
            SelectObject(dc, font);
        TEXTMETRICW metrics{};
        ASSERT_TRUE(GetTextMetricsW(dc, &metrics));
        EXPECT_EQ(metrics.tmHeight, r.cell);
        EXPECT_EQ(metrics.tmAscent, r.ascent);
        // Ascent and descent must add up to the cell with no pixel lost; in the first row 12 + 3 =
        // 15.
        EXPECT_EQ(metrics.tmDescent, r.cell - r.ascent);
        SIZE size{};
        GetTextExtentPoint32W(dc, L"E11", 3, &size);
        EXPECT_EQ(size.cx, r.e11);
        EXPECT_EQ(size.cy, r.cell);
        GetTextExtentPoint32W(dc, L"Workpiece Datum", 15, &size);
        EXPECT_EQ(size.cx, r.words);
        EXPECT_EQ(size.cx, ui::text_width(drawn, L"Workpiece Datum"));
        // DT_CALCRECT only measures and grows the rectangle from its top left corner. Starting at
        // 5, 5 shows that the corner is respected, which is why differences are compared here. The
        // return value is the height of both lines, 2 * 15 = 30 in the first row.
        RECT two{5, 5, 5, 5};
        EXPECT_EQ(DrawTextW(dc, L"E11\nWorkpiece Datum", -1, &two, DT_CALCRECT), 2 * r.cell);
        EXPECT_EQ(two.right - two.left, r.words);
        EXPECT_EQ(two.bottom - two.top, 2 * r.cell);
        // DT_SINGLELINE keeps the newline from starting a second line, so the height stays at one
        // cell. The rectangle starts at 0, so its bottom is the height itself.
        RECT one{0, 0, 0, 0};
        DrawTextW(dc, L"E11\nWorkpiece Datum", -1, &one, DT_CALCRECT | DT_SINGLELINE);
        EXPECT_EQ(one.bottom, r.cell);
        ReleaseDC(parent, dc);
    }
}

TEST_F(UiTextMeasure, PlainMenuItemsAreAsWideAsTheirTextInTheMenuFontAndTheirMargins)
{
    HMENU menu = CreatePopupMenu();
    HMENU classes = CreatePopupMenu();
    // The item count is read before each append, so the ids run from 100 to 104.
    for (const wchar_t* text : {L"E1", L"E11", L"E13", L"H10", L"H11"})
        AppendMenuW(classes, MF_STRING, 100 + static_cast<UINT_PTR>(GetMenuItemCount(classes)), text);
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(classes), L"ISO Tolerances");
    AppendMenuW(menu, MF_STRING, 1, L"Workpiece Datum");
    // The script has to be queued first, since TrackPopupMenu runs the menu's own loop and returns
    // only once the menu has closed. The hover brings up the submenu, whose item rectangles are
    // read further down.
    ui::script_menu({ui::menu_step::hover_path({L"ISO Tolerances"}), ui::menu_step::close_menu()});
    TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, 10, 10, 0, parent, nullptr);
    ASSERT_TRUE(ui::last_menu());
    const auto& items = ui::last_menu()->items;
    ASSERT_EQ(items.size(), 2u);
    // The widest text and 8 pixels before it, 16 after it; each menu as wide as its widest item.
    const int top_width = ui::text_width(ui::menu_font(), L"Workpiece Datum") + 24;
    // The font test expects 97 for these words at height -12, and 97 + 24 = 121.
    EXPECT_EQ(top_width, 121);
    EXPECT_EQ(items[0].rect.right - items[0].rect.left, top_width);
    EXPECT_EQ(items[1].rect.right - items[1].rect.left, top_width);
    int class_width = 0;
    for (const wchar_t* text : {L"E1", L"E11", L"E13", L"H10", L"H11"})
        class_width = std::max(class_width, ui::text_width(ui::menu_font(), text) + 24);
    // 47 - 24 leaves 23 pixels for the widest class name. "E11" takes 22 at this size, so another
    // of the five sets the width.
    EXPECT_EQ(class_width, 47);
    // Even the short "E1" must get the full 47 pixels, because the widest item sets the width for
    // its whole menu.
    for (const ui::menu_item& each : items[0].items) {
        EXPECT_EQ(each.rect.right - each.rect.left, class_width) << testing::PrintToString(each.text);
        EXPECT_LE(ui::text_width(ui::menu_font(), each.text) + 24, class_width);
    }
    EXPECT_TRUE(ui::cut_menu_texts().empty());
}

TEST_F(UiTextMeasure, APictureDrawsATextWithinTheWidthItWasMeasuredAndReachesItsEnd)
{
    const HFONT font = make_font(L"Segoe UI", 15, 500);
    const std::wstring text = L"Operation Number";
    // The label is made 40 pixels wider than the measured text, so text drawn too wide would show
    // up in the picture instead of being clipped at the label's edge.
    const int width = ui::text_width(ui::drawn_font_of(font), text);
    make_static(text, width + 40, font);
    // The process id in the name keeps test processes that run at the same time from overwriting
    // each other's picture.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("ui_text_measure_" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(ui::write_png(parent, path));
    const png_image image = read_png(path);
    std::filesystem::remove(path);
    // -1 means that no dark pixel was found, and the check of the first column then fails. The
    // scan covers the label's own rectangle, rows 10 to 29, and takes a pixel as dark when its low
    // byte is under 128.
    int first = -1, last = -1;
    for (int x = 10; x < 10 + width + 40; ++x)
        for (int y = 10; y < 30; ++y)
            if ((image.at(x, y) & 0xFF) < 128) {
                // Columns are scanned from left to right, so the first hit is the leftmost dark
                // column and the latest hit the rightmost.
                if (first < 0)
                    first = x;
                last = x;
            }
    EXPECT_GE(first, 10);
    EXPECT_LE(first, 11);
    // The last dark column must be one of the three just before the measured end: narrower drawing
    // fails as well as wider.
    EXPECT_LT(last, 10 + width);
    EXPECT_GE(last, 10 + width - 3);
}

TEST_F(UiTextMeasure, TheCutTextsOfAWindowAreThoseWiderThanTheirRoom)
{
    const HFONT font = make_font(L"Segoe UI", 15, 500);
    const int width = ui::text_width(ui::drawn_font_of(font), L"Upper Tolerance");
    make_static(L"Upper Tolerance", width, font, SS_LEFT, 1);      // just whole
    make_static(L"Upper Tolerance", width - 1, font, SS_LEFT, 2);  // one pixel short
    // 17 pixels of the check box's width are not available to its text. Subtracting one more
    // leaves the room a single pixel short.
    HWND check = CreateWindowExW(0, L"Button", L"Display", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 40,
                                 17 + ui::text_width(ui::system_font(), L"Display") - 1, 20, parent,
                                 reinterpret_cast<HMENU>(static_cast<std::intptr_t>(3)), nullptr, nullptr);
    ASSERT_NE(check, nullptr);
    // The label is exactly as wide as its first line. Lines are measured one by one, so only the
    // second is reported, and with its own text instead of the whole label's.
    make_static(L"First line\nSecond line is longer", ui::text_width(ui::system_font(), L"First line"), nullptr, SS_LEFT, 4);
    const auto cut = ui::cut_texts(parent);
    // Id 1 is absent because a text exactly as wide as its room counts as whole. The others come
    // in the order in which they were created.
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_EQ(cut[0].id, 2);
    EXPECT_EQ(cut[0].text, L"Upper Tolerance");
    EXPECT_EQ(cut[0].width, width);
    EXPECT_EQ(cut[0].room, width - 1);
    EXPECT_EQ(cut[1].id, 3);
    EXPECT_EQ(cut[1].room, cut[1].width - 1);
    EXPECT_EQ(cut[2].id, 4);
    EXPECT_EQ(cut[2].text, L"Second line is longer");

    // A snapshot notes them under its name, written or not.
    ui::take_snapshot_cut_texts();
    // The result of the take above is thrown away, so that notes left by earlier snapshots cannot
    // join the three counted below.
    ui::snapshot(parent, "cut_sample");
    const auto noted = ui::take_snapshot_cut_texts();
    ASSERT_EQ(noted.size(), 3u);
    EXPECT_EQ(noted[0].picture, "cut_sample");
}

}  // namespace ui_text_measure_test
