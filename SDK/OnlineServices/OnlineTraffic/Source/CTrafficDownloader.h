#pragma once

// The HTTP client of the online traffic service: the request for the traffic file addresses of grid cells (POST
// to the traffic URL ending in "/api/traffic"), the same request for countries (long-term traffic), and the GET of
// one traffic file. Requests go through the online session's gate and wait for a session; the two address requests
// carry the session's access token. Each answers with a future of the reply body that fails with
// std::runtime_error "Traffic request timout" for any exchange that is no success, and with "broken_promise"
// (Library::CFutureError) for a request the gate refused or cancelled. Called on the engine thread; the futures
// are completed there.
//
//   Online::CTrafficDownloader downloader;
//   Library::CFuture<std::vector<unsigned char>> reply =
//       downloader.DownloadTrafficUrls(trafficUrl, deviceId, grid.Name(), "4", cells);

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/COnlineService.h"
#include "Root/Source/String/CString.h"

#include <list>
#include <vector>

namespace Online
{
class CTrafficDownloader : public COnlineService
{
public:
    using Reply = Library::CFuture<std::vector<unsigned char>>;

    // Each request times out after 60 000 ms without progress; the exchange as a whole has no limit.
    CTrafficDownloader();

    // The file part holds every cell reference as 4 bytes, little-endian, in list order.
    Reply DownloadTrafficUrls(const Root::CString& url, const Root::CString& deviceId, const Root::CString& gridId,
                              const Root::CString& version, const std::vector<int>& cells);
    // The file part holds the country codes joined with ",".
    Reply DownloadLongTermTrafficUrls(const Root::CString& url, const Root::CString& deviceId,
                                      const Root::CString& version, const std::list<Library::CIso>& countries);
    Reply DownloadTraffic(const Root::CString& url);

    // The codes' texts joined with ","; empty for no codes.
    static Root::CString FormatCountryCodes(const std::list<Library::CIso>& countries);

    // Puts "Authorization: Bearer <token>" on the requests that carry a file part.
    void WillProcessRequest(Library::CHttpRequestPtr request) override;

private:
    Reply Send(Library::CHttpRequestPtr request);
};
}  // namespace Online
