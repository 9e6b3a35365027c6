/*
 * Fills the dialog with translated labels, the version, the contact values and a logo drawn from
 * an embedded PNG. The base OnInitDialog runs DoDataExchange, which binds the members to their
 * controls, so fonts, texts and the picture can only be set after that call. The logo bitmap and
 * the window icon are raw handles owned by the object and released through ReleasePictures. The
 * two buttons each open an installed document in a modal FileViewer.
 */
#include "ui/settings/about_box.h"

#include "app/dialog_metrics.h"
#include "app/folders.h"
#include "app/module.h"
#include "app/resource_switch.h"
#include "app/translator.h"
#include "ui/settings/file_viewer.h"
#include "ui/toolkit/window_text.h"
#include "utility/icons.h"
#include "utility/text.h"

#include <gdiplus.h>

namespace {

constexpr int window_icon = 6270;
constexpr int logo = 6271;

// The section labels and their keys, by control id.
struct section_text {
    int id;
    const wchar_t* key;
};
const section_text section_labels[] = {
    {9008, L"About_Section_General_Support"}, {9013, L"About_Section_Reseller"}, {9014, L"About_Section_Email"},
    {9015, L"About_Section_Phone"},           {9016, L"About_Section_Website"},
};
// Entry i binds sections[i] in DoDataExchange, so this list must hold as many ids as that array
// has elements.
constexpr int section_ids[] = {9008, 9009, 9010, 9011, 9012, 9013, 9014, 9015, 9016};

}  // namespace

AboutBox::AboutBox() : CDialog(template_id, nullptr) {}

AboutBox::~AboutBox() { ReleasePictures(); }

BEGIN_MESSAGE_MAP(AboutBox, CDialog)
    ON_WM_ERASEBKGND()
    ON_BN_CLICKED(9003, &AboutBox::OnLicenseAgreement)
    ON_BN_CLICKED(9005, &AboutBox::OnCopyrights)
END_MESSAGE_MAP()

void AboutBox::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 9001, picture.control);
    DDX_Control(exchange, 9007, version);
    for (std::size_t i = 0; i < sections.size(); ++i) DDX_Control(exchange, section_ids[i], sections[i]);
    DDX_Control(exchange, 9017, group);
    DDX_Control(exchange, 9003, license_button);
    DDX_Control(exchange, 9005, copyrights_button);
}

// Nulls each handle once it is freed, so a repeated call does nothing. OnInitDialog and the
// destructor both rely on that.
void AboutBox::ReleasePictures() {
    if (picture.bitmap) DeleteObject(picture.bitmap);
    picture.bitmap = nullptr;
    picture.width = picture.height = 0;
    if (icon_) DestroyIcon(icon_);
    icon_ = nullptr;
}

BOOL AboutBox::OnInitDialog() {
    CDialog::OnInitDialog();
    // Frees the handles of an earlier showing of the same object before LoadLogo and the icon code
    // overwrite them.
    ReleasePictures();
    SetWindowTextW(probing::translate(L"About"));
    // The static must have the bitmap type before LoadLogo sends it STM_SETIMAGE with a bitmap.
    picture.control.ModifyStyle(0xFF, SS_BITMAP | SS_CENTERIMAGE);
    LoadLogo();

    license_button.m_nFlatStyle = CMFCButton::BUTTONSTYLE_3D;
    copyrights_button.m_nFlatStyle = CMFCButton::BUTTONSTYLE_3D;
    license_button.SetWindowTextW(probing::translate(L"License Agreement"));
    copyrights_button.SetWindowTextW(probing::translate(L"Copyrights"));

    // Attach needs an empty CFont, so the old font goes first. The font is a member because a
    // control only refers to its font and does not keep a copy.
    version_font.DeleteObject();
    version_font.Attach(CreateFontW(static_cast<int>(24 * dialog_metrics().scale), 0, 0, 0, FW_BOLD, FALSE, FALSE,
                                    FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                    FF_MODERN | FIXED_PITCH, L"Segoe UI"));
    version.SetFont(&version_font);
    SetWindowTextLiteral(version, probing::translate(L"About_Section_Version") +
                                      utility::string_to_wstring(about_version, CP_ACP));
    // These captions pass through the translator; the contact values below are set as they are.
    for (const section_text& label : section_labels)
        SetWindowTextLiteral(*GetDlgItem(label.id), probing::translate(label.key));
    const std::pair<int, const wchar_t*> values[] = {{9009, support_contact.company},
                                                     {9010, support_contact.email},
                                                     {9011, support_contact.phone},
                                                     {9012, support_contact.website}};
    for (const auto& [id, text] : values) SetWindowTextLiteral(*GetDlgItem(id), text);

    HICON icon = nullptr;
    // WM_SETICON does not hand over ownership, so the icon is kept in icon_ and destroyed by
    // ReleasePictures.
    if (module_handle() && utility::load_png_icon(module_handle(), window_icon, icon)) {
        icon_ = icon;
        SendMessage(WM_SETICON, icon_big, reinterpret_cast<LPARAM>(icon));
    }
    CenterWindow();
    ShowWindow(SW_SHOW);
    // FALSE tells the dialog manager not to set the default focus itself.
    return FALSE;
}

// Decodes the PNG to a bitmap, stretches it into a second one that matches the screen, and keeps
// only the second. The picture fields are set at the end of the callback, so a failed decode
// leaves them at zero.
void AboutBox::LoadLogo() {
    resource_handle_switch use_addin_resources;
    utility::with_png_resource(module_handle(), MAKEINTRESOURCEW(logo), [this](Gdiplus::GpBitmap* image) {
        HBITMAP converted = nullptr;
        if (GdipCreateHBITMAPFromBitmap(image, &converted, 0xFF000000) != Gdiplus::Ok || !converted) return false;
        BITMAP size{};
        GetObjectW(converted, sizeof(size), &size);
        HDC screen = ::GetDC(nullptr);
        // At 144 dpi the factor is 1 and the logo keeps its pixel size; at 216 dpi it is 1.5, so
        // 300 pixels become 450.
        const double factor = GetDeviceCaps(screen, LOGPIXELSX) / 144.0;
        const int width = static_cast<int>(size.bmWidth * factor), height = static_cast<int>(size.bmHeight * factor);
        HBITMAP scaled = CreateCompatibleBitmap(screen, width, height);
        HDC source = CreateCompatibleDC(screen), target = CreateCompatibleDC(screen);
        HGDIOBJ old_source = SelectObject(source, converted), old_target = SelectObject(target, scaled);
        StretchBlt(target, 0, 0, width, height, source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
        // A bitmap cannot be deleted while a device context holds it, so the old objects go back
        // in before the contexts and the source bitmap are deleted.
        SelectObject(source, old_source);
        SelectObject(target, old_target);
        DeleteDC(source);
        DeleteDC(target);
        ::ReleaseDC(nullptr, screen);
        DeleteObject(converted);

        // Starts at zero, so if no scaled bitmap could be made the height stays 0 and the control
        // is left alone below.
        BITMAP made{};
        GetObjectW(scaled, sizeof(made), &made);
        picture.bitmap = scaled;
        picture.width = made.bmWidth;
        picture.height = made.bmHeight;
        return true;
    });
    if (picture.height > 0) {
        picture.control.SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture.bitmap));
        picture.control.MoveWindow(120, 20, picture.width, picture.height);
    }
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

// Paints the whole client area white; TRUE tells Windows that no further erasing is needed.
BOOL AboutBox::OnEraseBkgnd(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, 0xFFFFFF);
    return TRUE;
}

// The viewer is created with navigation on and loads from its own OnInitDialog, so path and
// caption must be set before DoModal.
void AboutBox::OpenDocument(const wchar_t* name, const wchar_t* caption_key) {
    FileViewer viewer(this, true);
    viewer.path = probing::join_path(probing::app_directory(), {name});
    viewer.caption = probing::translate(caption_key);
    viewer.DoModal();
}

void AboutBox::OnLicenseAgreement() { OpenDocument(L"license.htm", L"About_Section_License"); }

void AboutBox::OnCopyrights() { OpenDocument(L"CopyRight.txt", L"About_Section_Copyrights"); }
