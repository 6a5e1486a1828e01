// Feeds arbitrary text to the reader of the online search service's detail replies: it never throws, a detail comes
// only with success, and the POIs of a category or group are all there.
#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/DetailReply.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Search::CGeocoderDetailResult answer =
        Online::ReadDetailBody(Root::CString(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    if (answer.m_state != Search::Success && answer.m_detail != nullptr)
        std::abort();
    if (const auto* category = dynamic_cast<const Search::CDetailPoiCategory*>(answer.m_detail.get()))
    {
        for (const auto& poi : category->m_pois)
        {
            if (poi == nullptr)
                std::abort();
        }
    }
    return 0;
}
