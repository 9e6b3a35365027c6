// The host's dialog class and typed edits.
#include <tv_gui_base.h>

#include <charconv>
#include <cmath>
#include <cwctype>

namespace {

// The text as ASCII, trimmed, without a leading '+'; nothing when it holds anything else.
std::optional<std::string> plain(const std::wstring& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && std::iswspace(text[first])) ++first;
    while (last > first && std::iswspace(text[last - 1])) --last;
    std::string result;
    for (std::size_t i = first; i < last; ++i) {
        // Refusing these keeps the narrowing cast below lossless.
        if (text[i] > 127) return std::nullopt;
        result += static_cast<char>(text[i]);
    }
    // std::from_chars takes no plus sign. One is removed, so "+5" reads as 5 and "++5" is still
    // refused by the parser.
    if (!result.empty() && result[0] == '+') result.erase(0, 1);
    if (result.empty()) return std::nullopt;
    return result;
}

// Reads the edit's text into its value, or refuses it (see the header).
template <class Edit, class Parse, class Format>
BOOL read_value(Edit& edit, const std::wstring& text, const std::wstring& shown, Parse parse, Format format,
                const wchar_t* kind) {
    const auto value = parse(text);
    // The current value passes even outside the range, so a stored 0 with a range of 1 to 10 does
    // not trap the user, while a newly typed 11 is refused.
    if (value && (*value == edit.m_value || edit.InRange(*value))) {
        edit.m_value = *value;
        return TRUE;
    }
    // Text that is still as last shown or accepted was not typed now: it passes without a message
    // and m_value stays.
    if (text == shown) return TRUE;
    std::wstring takes = std::wstring(L"Please enter ") + kind;
    // The range is named when the bounds really span one; equal or reversed bounds leave it out.
    if (edit.m_min < edit.m_max) takes += L" between " + format(edit.m_min) + L" and " + format(edit.m_max);
    // The old value returns to the edit before the box opens, so a read of the edit meanwhile
    // finds the shown text and raises no second message.
    edit.UpdateData(FALSE);
    AfxMessageBox((takes + L".").c_str(), MB_OK | MB_ICONWARNING);
    return FALSE;
}

std::wstring format_int(int value) { return std::to_wstring(value); }

}  // namespace

namespace tv {

std::optional<int> parse_int(const std::wstring& text) {
    const auto digits = plain(text);
    if (!digits) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), value);
    // std::from_chars stops at the first character it can't use, so the end must be the text's
    // end: "12a" is refused. A number too large for int comes back as an error.
    if (error != std::errc() || end != digits->data() + digits->size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> parse_real(const std::wstring& text) {
    const auto digits = plain(text);
    if (!digits) return std::nullopt;
    double value = 0;
    const auto [end, error] =
        std::from_chars(digits->data(), digits->data() + digits->size(), value, std::chars_format::fixed);
    // The fixed format stops at an exponent, so "1e5" fails the end check. "inf" and "nan" do
    // parse, and the finite check turns them away.
    if (error != std::errc() || end != digits->data() + digits->size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::wstring format_real(double value) {
    // Negative zero compares equal too, and would otherwise show as "-0".
    if (value == 0) return L"0";
    // Fixed notation can be long: the largest double has 309 digits before the point, and the
    // smallest ones need over 320 characters.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    // Zeros are dropped behind a point only, so 100 keeps both of its zeros.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return std::wstring(text.begin(), text.end());
}

}  // namespace tv

void TvDialog::OnOK() {
    // A dialog embedded in another ignores OK and Cancel, so neither can end the page on its own.
    if (GetStyle() & WS_CHILD) return;
    UIDialog::OnOK();
}

void TvDialog::OnCancel() {
    if (GetStyle() & WS_CHILD) return;
    UIDialog::OnCancel();
}

BEGIN_MESSAGE_MAP(TvValueEdit, CBCGPEdit)
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

HBRUSH TvValueEdit::CtlColor(CDC* dc, UINT) {
    // The text background must match the brush below, or the letters would stand on boxes of
    // another colour.
    dc->SetBkColor(RGB(255, 255, 255));
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

void TvInt::Init(int value, int min, int max) {
    m_value = value;
    m_min = min;
    m_max = max;
}

void TvValueEdit::Show(const std::wstring& text) {
    SetWindowTextW(text);
    m_shown = text;
}

BOOL TvInt::UpdateData(BOOL save) {
    if (!save) {
        Show(format_int(m_value));
        return TRUE;
    }
    const std::wstring text = GetWindowTextW();
    if (!read_value(*this, text, m_shown, tv::parse_int, format_int, L"an integer")) return FALSE;
    // The accepted text stays as typed: "007" gives the value 7, and reading it again counts as
    // unchanged.
    m_shown = text;
    return TRUE;
}

void TvReal::Init(double value, double min, double max, int decimals) {
    m_value = value;
    m_min = min;
    m_max = max;
    m_decimals = decimals;
}

BOOL TvReal::UpdateData(BOOL save) {
    if (!save) {
        Show(tv::format_real(m_value));
        return TRUE;
    }
    const std::wstring text = GetWindowTextW();
    if (!read_value(*this, text, m_shown, tv::parse_real, tv::format_real, L"a number")) return FALSE;
    m_shown = text;
    return TRUE;
}

void TvString::Init(const std::wstring& text, int max_length) {
    m_value = text;
    m_max_length = max_length;
    // The limit is set on the control itself and so needs its window; zero or less leaves the
    // control's limit alone.
    if (m_hWnd && max_length > 0) SetLimitText(static_cast<UINT>(max_length));
}

BOOL TvString::UpdateData(BOOL save) {
    if (!save) SetWindowTextW(m_value);
    else m_value = GetWindowTextW();
    return TRUE;
}

namespace {
void exchange_edit(CDataExchange* exchange, int id, TvValueEdit& edit) {
    // The control is bound first, since the transfer below needs the edit's window. The exchange's
    // flag gives the direction: true reads the edit, false fills it.
    DDX_Control(exchange, id, edit);
    if (edit.m_hWnd && !edit.UpdateData(exchange->m_bSaveAndValidate)) exchange->Fail();
}
}  // namespace

void DDX_ProcessEditInt(CDataExchange* exchange, int id, TvInt& edit) { exchange_edit(exchange, id, edit); }
void DDX_ProcessEditReal(CDataExchange* exchange, int id, TvReal& edit) { exchange_edit(exchange, id, edit); }
void DDX_ProcessEditString(CDataExchange* exchange, int id, TvString& edit) { exchange_edit(exchange, id, edit); }
