// The About box: logo, version, the support section and the two documents of the installation.
#pragma once

#include "ui/toolkit/static_controls.h"

#include <afxbutton.h>
#include <afxwin.h>

#include <array>
#include <string>

// The version the About box shows.
inline constexpr char about_version[] = "25.7.3.2018";

// The support section's values (fixed texts of the project, not translated).
struct SupportContact {
    const wchar_t* company;
    const wchar_t* email;
    const wchar_t* phone;
    const wchar_t* website;
};
inline constexpr SupportContact support_contact{L"Torvane Probing Support", L"support@example.com",
                                                L"+1 555 0100", L"www.example.com"};

class AboutBox : public CDialog {
public:
    static constexpr UINT template_id = 9000;

    AboutBox();
    ~AboutBox() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    // PNG 6271 of the add-in, scaled by the screen's dpi / 144, into the picture static.
    void LoadLogo();
    void OnLicenseAgreement();
    void OnCopyrights();

    struct Picture {
        CStatic control;  // 9001
        int width = 0;
        int height = 0;
        HBITMAP bitmap = nullptr;
    } picture;
    WStaticTransparent version;                   // 9007
    std::array<WStaticTransparent, 9> sections;   // 9008 to 9016
    CButton group;                                // 9017
    CMFCButton license_button;                    // 9003
    CMFCButton copyrights_button;                 // 9005
    CFont version_font;

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    DECLARE_MESSAGE_MAP()

private:
    void OpenDocument(const wchar_t* name, const wchar_t* caption_key);
    void ReleasePictures();
    HICON icon_ = nullptr;
};
