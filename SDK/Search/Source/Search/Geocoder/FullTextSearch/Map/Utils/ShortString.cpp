#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/ShortString.h"

#include "Root/Source/Log/Log.h"

#include <utf8.h>

#include <algorithm>

namespace Search::StreamUtils
{
void KeepValidUtf8(std::string& text)
{
    // Most names are ASCII, each byte a whole sequence: only the text from the first other byte is validated.
    const auto other =
        std::find_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    const auto invalid = utf8::find_invalid(other, text.end());
    if (invalid == text.end())
        return;
    text.erase(invalid, text.end());
    MORVA_LOG(Error) << "Invalid utf-8 string: \"" << text << "\"";
}
}  // namespace Search::StreamUtils
