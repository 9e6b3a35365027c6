#include "probing/json_text.h"

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <memory>
#include <string>

namespace probing {

bool parse_json_text(const std::vector<char>& buffer, Json::Value& root)
{
    const auto end = std::find(buffer.begin(), buffer.end(), '\0');
    const std::string text(buffer.begin(), end);
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
}

std::vector<char> compact_json_text(const Json::Value& root)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    const std::string text = Json::writeString(builder, root) + "\n";
    return {text.begin(), text.end()};
}

}  // namespace probing
