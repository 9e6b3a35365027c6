// A text held once for every copy with the same characters. Labels and help keys that
// cycles take unchanged from their definitions cost a pointer per loaded operation, not a
// copy of the text. Never changed in place: assigning points at the new text.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace utility {

class shared_text {
public:
    shared_text();
    shared_text(const std::wstring& text);
    shared_text(const wchar_t* text);  // a null pointer gives the empty text

    shared_text& operator=(const std::wstring& text);
    shared_text& operator=(const wchar_t* text);

    operator const std::wstring&() const noexcept { return *text_; }
    const std::wstring& str() const noexcept { return *text_; }
    bool empty() const noexcept { return text_->empty(); }
    std::size_t size() const noexcept { return text_->size(); }
    const wchar_t* c_str() const noexcept { return text_->c_str(); }

    friend bool operator==(const shared_text& a, const shared_text& b) noexcept {
        return a.text_ == b.text_ || *a.text_ == *b.text_;
    }
    friend bool operator==(const shared_text& a, const std::wstring& b) noexcept { return *a.text_ == b; }
    friend bool operator==(const shared_text& a, const wchar_t* b) noexcept { return *a.text_ == b; }

    friend std::wstring operator+(const std::wstring& a, const shared_text& b) { return a + *b.text_; }
    friend std::wstring operator+(const wchar_t* a, const shared_text& b) { return a + *b.text_; }
    friend std::wstring operator+(const shared_text& a, const std::wstring& b) { return *a.text_ + b; }
    friend std::wstring operator+(const shared_text& a, const wchar_t* b) { return *a.text_ + b; }

private:
    std::shared_ptr<const std::wstring> text_;
};

}  // namespace utility
