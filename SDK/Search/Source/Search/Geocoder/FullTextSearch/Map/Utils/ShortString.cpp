#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/ShortString.h"

#include "Root/Source/Log/Log.h"

#include <utf8.h>

namespace Search::StreamUtils
{
void KeepValidUtf8(std::string& text)
{
    const auto invalid = utf8::find_invalid(text.begin(), text.end());
    if (invalid == text.end())
        return;
    text.erase(invalid, text.end());
    MORVA_LOG(Error) << "Invalid utf-8 string: \"" << text << "\"";
}
}  // namespace Search::StreamUtils
