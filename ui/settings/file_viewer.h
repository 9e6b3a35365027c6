// A window that shows one local document in the browser control, modal or modeless.
#pragma once

#include <afxwin.h>

#include <string>

// ICON_BIG of WM_SETICON and WM_GETICON.
inline constexpr WPARAM icon_big = 1;

// The host of the browser control: the two members the viewer uses.
class BrowseWindow : public CWnd {
public:
    static constexpr DISPID dispid_navigate = 104;
    static constexpr DISPID dispid_visible = 402;
    static constexpr DISPID dispid_document_complete = 259;

    void put_Visible(bool visible);
    // The URL and four empty optional arguments.
    void Navigate(const std::wstring& url);
};

// The URL of a local file: "file:///" and the path with slashes for a drive path; "file://"
// and the path for a native absolute path. Blanks stay as they are.
std::wstring file_url(const std::wstring& path);

class FileViewer : public CDialog {
public:
    static constexpr UINT template_id = 5032;
    static constexpr int browser_id = 9002;

    FileViewer(CWnd* parent, bool navigate_on_init);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    // The caption; for a readable file the browser shows it and the viewer takes the parent's
    // big icon and centres itself.
    void Navigate();

    bool navigate_on_init;
    std::wstring path;
    std::wstring caption;
    BrowseWindow browser;

protected:
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnSize(UINT type, int cx, int cy) override;
    DECLARE_MESSAGE_MAP()
};

// The modeless viewer of a report page: hidden again on Cancel, on "about:blank", and at once
// when a report shows anything but a PDF.
class FileViewerNonModal : public FileViewer {
public:
    FileViewerNonModal() : FileViewer(nullptr, false) {}

    void OnCancel() override;
    void OnDocumentComplete(LPDISPATCH dispatch, VARIANT* url);

    bool report = false;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void EnableParent();
};
