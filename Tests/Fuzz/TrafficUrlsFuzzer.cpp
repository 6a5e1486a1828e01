// Feeds arbitrary bytes to the reader of the online traffic server's list of traffic files: it never throws, and
// no address it gives leads elsewhere than the configured server.
#include "Library/Source/Http/HttpRequest/UrlOrigin.h"
#include "OnlineServices/OnlineTraffic/Source/CTrafficServiceSettings.h"
#include "OnlineServices/OnlineTraffic/Source/TrafficUrlsReply.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Online::CTrafficServiceSettings settings;
    static const auto server = Library::UrlOrigin::Parse(settings.m_strServer);
    const Online::TrafficUrlsReply reply =
        Online::ParseTrafficUrlsResponse(std::vector<unsigned char>(data, data + size));
    if (!reply.m_bTrafficAvailable && !reply.m_urls.empty())
        std::abort();
    for (const Root::CString& url : reply.m_urls)
    {
        if (settings.AcceptsFileUrl(url) && Library::UrlOrigin::Parse(url) != server)
            std::abort();
    }
    return 0;
}
