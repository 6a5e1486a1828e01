#pragma once

#include <stdexcept>
#include <string>

namespace MapWriter
{
// <key value="value"/>, the reflection serializer's form of one value. Throws std::invalid_argument for a text
// that needs escaping in XML.
inline std::string XmlValue(const std::string& key, const std::string& value)
{
    if (value.find_first_of("&<>\"") != std::string::npos)
        throw std::invalid_argument("settings text needs escaping: " + value);
    return "<" + key + " value=\"" + value + "\"/>";
}
}  // namespace MapWriter
