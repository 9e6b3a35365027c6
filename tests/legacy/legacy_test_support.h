// Old cycle data built in the tests and the traces the converter writes.
#pragma once

#include <json/reader.h>
#include <json/value.h>
#include <win32_standin.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace legacy_test {

inline Json::Value json(const std::string& text)
{
    Json::Value value;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors << text;
    return value;
}

// "CycleParameters" of `count` elements whose values are their positions 1 … count.
inline Json::Value numbered_parameters(int count)
{
    Json::Value old_data(Json::objectValue);
    for (int position = 1; position <= count; ++position) {
        Json::Value entry;
        entry["Value"] = position;
        old_data["CycleParameters"].append(entry);
    }
    return old_data;
}

// The lines "Unable to load cycle parameter …" of the debug output, in order.
inline std::wstring parameter_traces()
{
    const std::wstring output = win32::debug_output();
    std::wstring lines;
    const std::wstring marker = L"Unable to load cycle parameter ";
    for (std::size_t at = output.find(marker); at != std::wstring::npos; at = output.find(marker, at + 1))
        lines += output.substr(at, output.find(L'\n', at) + 1 - at);
    return lines;
}

}  // namespace legacy_test
