// The About box: its texts, the logo at the screen's dpi, a second opening, and the two
// document buttons.
#include "settings_fixture.h"
#include "../toolkit_fixture.h"

#include "ui/settings/about_box.h"
#include "ui/settings/file_viewer.h"

#include <ui_snapshot.h>

#include <list>

namespace about_box_test {

// Opens the About box modally and inspects it from idle steps that run inside its message loop.
// Texts are read from a JSON dump of the window, which gives them as displayed, while pictures and
// icons are compared by handle. Resources, language files and dpi have to be in place before the
// box opens. The document buttons start a second modal loop inside the first, so that test nests
// its steps.
class AboutTest : public SettingsTest {
protected:
    void register_png(int id, std::uint32_t width, std::uint32_t height) {
        // The blob only points at the bytes, so they are kept in a member that outlives this call.
        pngs.push_back(png_bytes(width, height));
        const win32::resource_blob blob{L"PNG", nullptr, static_cast<UINT>(id), pngs.back().data(), pngs.back().size()};
        win32::register_resources(module, &blob, 1);
    }
    // Runs the box modally with the steps as idle steps, closing it with Escape at the end.
    void run_box(AboutBox& box, const std::vector<std::function<void()>>& steps) {
        for (const auto& step : steps) drv::host.idle.then(step);
        // Queued after the test's own steps, so they have all run before WM_CLOSE ends the box
        // with IDCANCEL.
        drv::host.idle.then([&box] { close_window(box.m_hWnd); });
        resource_handle_switch resources;
        EXPECT_EQ(box.DoModal(), IDCANCEL);
    }
    // "shown" of the window `id` in the box's dump: the text as the window shows it.
    static Json::Value dump_of(const AboutBox& box, int id) {
        Json::Value dump;
        utility::parse_json(ui::dump_json(box), dump);
        for (const Json::Value& child : dump["children"])
            if (child["id"].asInt() == id) return child;
        // An id that is not in the dump gives a null value, which reads as an empty string, so a
        // missing control shows up as a text mismatch.
        return {};
    }
    static std::string shown_text(const AboutBox& box, int id) { return dump_of(box, id)["shown"].asString(); }
    // A list, because its elements stay where they are when more are added; the blobs registered
    // earlier point into these strings.
    std::list<std::string> pngs;
};

TEST_F(AboutTest, TheVersionLineAndTheSectionTexts) {
    // The file must be written before the translator is reloaded. The ampersand matters: a static
    // control takes a single one as a prefix mark unless told otherwise, so the shown text can
    // differ from the text that was set.
    write_language_file("en", R"({"About_Section_Reseller": "Sales & Service"})");
    ASSERT_TRUE(reload_translator());
    AboutBox box;
    run_box(box, {[&] {
        EXPECT_EQ(text_of(box.m_hWnd), L"About");
        EXPECT_EQ(shown_text(box, 9007), "Version: 25.7.3.2018");
        const std::pair<int, const char*> texts[] = {
            {9008, "General Support"},     {9013, "Sales & Service"},   {9014, "Email:"},
            {9015, "Phone:"},              {9016, "Website:"},          {9009, "Torvane Probing Support"},
            {9010, "support@example.com"}, {9011, "+1 555 0100"},       {9012, "www.example.com"},
            {9003, "License Agreement"},   {9005, "Copyrights"},
        };
        for (const auto& [id, text] : texts) EXPECT_EQ(shown_text(box, id), text) << id;
        EXPECT_EQ(box.license_button.m_nFlatStyle, CMFCButton::BUTTONSTYLE_3D);
        // The low byte of a static control's style holds its type; SS_CENTERIMAGE lies above it
        // and is tested separately.
        EXPECT_EQ(box.picture.control.GetStyle() & 0xFF, static_cast<DWORD>(SS_BITMAP));
        EXPECT_TRUE(box.picture.control.GetStyle() & SS_CENTERIMAGE);
        EXPECT_EQ(box.picture.height, 0) << "no logo resource: no picture";
        // The version font fits its control.
        const Json::Value font = dump_of(box, 9007)["font"];
        CRect line;
        box.version.GetClientRect(&line);
        EXPECT_EQ(font["face"].asString(), "Segoe UI");
        EXPECT_EQ(font["weight"].asInt(), FW_BOLD);
        // A font height may be negative, which in Windows means character height instead of cell
        // height, so the size is compared without its sign.
        EXPECT_GT(std::abs(font["height"].asInt()), 0);
        EXPECT_LE(std::abs(font["height"].asInt()), line.Height());
        ui::snapshot(box, "about_box");
    }});
}

TEST_F(AboutTest, TheLogoIsScaledByTheScreenDpiOver144) {
    register_png(6271, 90, 60);
    // The 90 x 60 picture counts as drawn for 144 dpi. At 96 dpi it becomes 90 * 96 / 144 = 60 by
    // 60 * 96 / 144 = 40.
    const struct {
        int dpi, width, height;
    } cases[] = {{96, 60, 40}, {144, 90, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        ui::set_dpi(c.dpi);
        AboutBox box;
        run_box(box, {[&] {
            EXPECT_EQ(box.picture.width, c.width);
            EXPECT_EQ(box.picture.height, c.height);
            EXPECT_EQ(box.picture.control.SendMessage(STM_GETIMAGE, IMAGE_BITMAP, 0),
                      reinterpret_cast<LRESULT>(box.picture.bitmap));
            // The top left corner stays at 120, 20 at both dpi values; only the extent follows the
            // scale.
            EXPECT_EQ(CRect(rect_in_parent(box.picture.control)), CRect(120, 20, 120 + c.width, 20 + c.height));
        }});
    }
}

TEST_F(AboutTest, ASecondOpeningBuildsEverythingAnew) {
    register_png(6271, 30, 30);
    register_png(6270, 32, 32);
    // One box object is used for both runs, so anything left over from the first opening would
    // show in the second.
    AboutBox box;
    std::vector<HBITMAP> logos;
    std::vector<LRESULT> icons;
    for (int run = 0; run < 2; ++run)
        run_box(box, {[&] {
            logos.push_back(box.picture.bitmap);
            icons.push_back(box.SendMessage(WM_GETICON, icon_big, 0));
            EXPECT_EQ(shown_text(box, 9007), "Version: 25.7.3.2018");
        }});
    ASSERT_EQ(logos.size(), 2u);
    EXPECT_NE(logos[0], nullptr);
    EXPECT_NE(icons[0], 0);
    // Different handles show that the second opening loaded its own logo and icon instead of
    // keeping the first ones.
    EXPECT_NE(logos[0], logos[1]);
    EXPECT_NE(icons[0], icons[1]);
}

TEST_F(AboutTest, TheButtonsOpenTheDocumentsOfTheInstallationFolder) {
    std::ofstream(install_folder() / "license.htm") << "<html/>";
    std::ofstream(install_folder() / "CopyRight.txt") << "(c)";
    struct seen {
        std::wstring caption;
        std::vector<ui::site_call> calls;
        bool about_disabled;
    };
    std::vector<seen> viewers;
    AboutBox box;
    const auto look_at_viewer = [&] {
        // This runs inside the viewer's own modal loop, where the active window is the viewer and
        // no longer the About box.
        const HWND viewer = ::GetActiveWindow() != box.m_hWnd ? ::GetActiveWindow() : nullptr;
        ASSERT_NE(viewer, nullptr);
        viewers.push_back({text_of(viewer), ui::control_site_calls(::GetDlgItem(viewer, FileViewer::browser_id)),
                           !box.IsWindowEnabled()});
        // Escape closes the viewer, which lets the click that opened it return. The caption and
        // the browser calls are copied before that, while the window still exists.
        drv::key(VK_ESCAPE);
    };
    drv::host.idle.then([&] {
        // The look has to be queued first: the click does not return until the viewer is closed,
        // so a step queued after it would come too late.
        drv::host.idle.then(look_at_viewer);
        drv::click(box.license_button);
        EXPECT_TRUE(box.IsWindowEnabled()) << "back in the About box";
        drv::host.idle.then(look_at_viewer);
        drv::click(box.copyrights_button);
        close_window(box.m_hWnd);
    });
    resource_handle_switch resources;
    EXPECT_EQ(box.DoModal(), IDCANCEL);
    ASSERT_EQ(viewers.size(), 2u);
    const std::wstring folder_url = L"file://" + install_folder().wstring() + L"/";
    EXPECT_EQ(viewers[0].caption, L"License");
    EXPECT_EQ(viewers[1].caption, L"Copyrights");
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(viewers[i].calls.size(), 2u);
        // The browser is first given 402 and then 104, whose first argument is the document's URL.
        EXPECT_EQ(viewers[i].calls[0].dispid, 402);
        EXPECT_EQ(viewers[i].calls[1].dispid, 104);
        EXPECT_TRUE(viewers[i].about_disabled);
    }
    EXPECT_EQ(viewers[0].calls[1].args.front(), folder_url + L"license.htm");
    EXPECT_EQ(viewers[1].calls[1].args.front(), folder_url + L"CopyRight.txt");
}

}  // namespace about_box_test
