/*
 * Hands the download calls to one shared registry, which holds the state behind them; nothing is
 * kept here. Creating a download is the exception, as it only builds the object.
 */
#include "PAL/Network/CLowHttp.h"

#include "PAL/Network/Internal/CCurlHttpDownload.h"
#include "PAL/Network/Internal/CHttpDownloadRegistry.h"

#include <chrono>

using PalInternal::CHttpDownloadRegistry;

void CLowHttp::HttpDownloadInitialize(std::function<void()>&& ready)
{
    CHttpDownloadRegistry::Shared().Initialize(std::move(ready));
}

void CLowHttp::HttpDownloadDeinitialize()
{
    CHttpDownloadRegistry::Shared().Deinitialize();
}

std::shared_ptr<CLowHttpDownload> CLowHttp::HttpDownloadCreate(const std::string& url, const std::string& path,
                                                               bool bPersistent)
{
    // The registry is not told of the new object here. It first hears of it through a later call
    // such as HttpDownloadStart, so a download that was created but not started is absent from
    // HttpGetAllDownloads.
    return std::make_shared<PalInternal::CCurlHttpDownload>(url, path, bPersistent);
}

// Every transfer goes through the one session, which keeps running while the program does: there is no
// foreground session to choose instead.
bool CLowHttp::HttpDownloadStart(const std::shared_ptr<CLowHttpDownload>& download, bool /*bBackground*/)
{
    return CHttpDownloadRegistry::Shared().Start(download);
}

void CLowHttp::HttpDownloadSetStallTimeout(const std::shared_ptr<CLowHttpDownload>& download, int32_t milliseconds)
{
    // Zero and negative values are passed on unchanged; they stand for the default time.
    CHttpDownloadRegistry::Shared().SetStallTimeout(download, std::chrono::milliseconds(milliseconds));
}

void CLowHttp::HttpDownloadClose(const std::shared_ptr<CLowHttpDownload>& download)
{
    CHttpDownloadRegistry::Shared().Close(download);
}

void CLowHttp::HttpGetAllDownloads(std::vector<std::shared_ptr<CLowHttpDownload>>& downloads)
{
    CHttpDownloadRegistry::Shared().AppendAll(downloads);
}
