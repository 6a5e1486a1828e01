#include "OnlineServices/OnlineTraffic/Source/CTrafficDownloader.h"

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Http/HttpRequest/CHttpContentDisposition.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"
#include "PAL/System/CLowSystem.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace Online
{
namespace
{
constexpr int kRequestTimeoutMs = 60000;
const char* const kFailure = "Traffic request timout";
const char* const kFilePartName = "morva_file";
const char* const kFilePartFileName = "filename";
const char* const kAppVersion = "SDK1.0";

using Promise = Library::CPromise<std::vector<unsigned char>>;

// A multipart POST whose file part holds content.
Library::CHttpRequestPtr FormRequest(const Root::CString& url, Library::CHttpContentDisposition disposition,
                                     const std::vector<uint8_t>& content)
{
    disposition.SetContentType(Library::CHttpContentType::OctetStream);
    disposition.SetContentDispositionFilename(kFilePartName, kFilePartFileName);
    auto request = Library::CHttpRequest::Create(url, Library::CHttpRequest::POST, nullptr);
    request->SetHttpContent(Library::CHttpContent(content), Library::CHttpContentType::MultipartFormData);
    request->SetHttpContentDisposition(disposition);
    return request;
}
}  // namespace

CTrafficDownloader::CTrafficDownloader() : COnlineService(/*bNeedsSession=*/true)
{
    SetTimeout(kRequestTimeoutMs, 0);
}

CTrafficDownloader::Reply CTrafficDownloader::DownloadTrafficUrls(const Root::CString& url,
                                                                  const Root::CString& deviceId,
                                                                  const Root::CString& gridId,
                                                                  const Root::CString& version,
                                                                  const std::vector<int>& cells)
{
    std::vector<uint8_t> content;
    content.reserve(cells.size() * 4);
    for (const int cell : cells)
    {
        const auto bits = static_cast<uint32_t>(cell);
        for (int shift = 0; shift < 32; shift += 8)
            content.push_back(static_cast<uint8_t>(bits >> shift));
    }
    const char* platform = CLowSystem::SysGetPlatformName();
    Library::CHttpContentDisposition form;
    form.SetContentDispositionVariable("device", deviceId);
    form.SetContentDispositionVariable("gcid", gridId);
    form.SetContentDispositionVariable("ver", version);
    form.SetContentDispositionVariable("os", platform ? platform : "");
    form.SetContentDispositionVariable("appversion", kAppVersion);
    return Send(FormRequest(url, form, content));
}

CTrafficDownloader::Reply CTrafficDownloader::DownloadLongTermTrafficUrls(const Root::CString& url,
                                                                          const Root::CString& deviceId,
                                                                          const Root::CString& version,
                                                                          const std::list<Library::CIso>& countries)
{
    const Root::CString codes = FormatCountryCodes(countries);
    Library::CHttpContentDisposition form;
    form.SetContentDispositionVariable("device", deviceId);
    form.SetContentDispositionVariable("ver", version);
    const std::vector<uint8_t> content(codes.GetBuffer(), codes.GetBuffer() + codes.GetBufferSize());
    return Send(FormRequest(url, form, content));
}

CTrafficDownloader::Reply CTrafficDownloader::DownloadTraffic(const Root::CString& url)
{
    return Send(Library::CHttpRequest::Create(url, Library::CHttpRequest::GET, nullptr));
}

Root::CString CTrafficDownloader::FormatCountryCodes(const std::list<Library::CIso>& countries)
{
    Root::CString text;
    for (const Library::CIso& country : countries)
    {
        if (!text.IsEmpty())
            text += ",";
        text += country.GetText();
    }
    return text;
}

void CTrafficDownloader::WillProcessRequest(Library::CHttpRequestPtr request)
{
    if (request->ContentDisposition().ContentType() == Library::CHttpContentType::OctetStream &&
        request->ContentType() == Library::CHttpContentType::MultipartFormData)
        request->SetHttpRequestHeaderVariable("Authorization",
                                              Root::CString("Bearer ") + OnlineServiceLocator::Service().AccessToken());
}

CTrafficDownloader::Reply CTrafficDownloader::Send(Library::CHttpRequestPtr request)
{
    auto promise = std::make_shared<Promise>();
    Reply reply = promise->GetFuture();
    // The completion holds the only share of the promise: a request that is refused, or cancelled and let go,
    // takes it along and the future fails as a broken promise.
    request->SetCompletion(
        [promise = std::move(promise)](Library::IHttpResponsePtr response) mutable
        {
            if (!promise)
                return;
            if (response && response->IsSuccess())
            {
                std::vector<unsigned char> body;
                response->GetContent(body);
                promise->SetValue(std::move(body));
            }
            else
            {
                promise->SetException(std::make_exception_ptr(std::runtime_error(kFailure)));
            }
            promise.reset();
        });
    AddRequest(std::move(request), Normal);
    return reply;
}
}  // namespace Online
