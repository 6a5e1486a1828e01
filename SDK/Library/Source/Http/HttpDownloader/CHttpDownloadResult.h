#pragma once

#include <cstdint>

namespace Library
{
// What a download task hands to its completion handler.
struct CHttpDownloadResult
{
    enum EResult : uint32_t
    {
        Downloaded = 0,
        CreateFailed = 1,    // no platform download could be made
        StartFailed = 2,     // the platform download did not start
        DownloadFailed = 3,  // the platform download reported an error; m_nErrorCode holds its code
    };

    EResult m_eResult = Downloaded;
    int32_t m_nErrorCode = 0;
    // The status of the server's last answer, 0 when none came: a caller retries a 503 later, not a 404.
    int32_t m_nHttpStatus = 0;

    bool operator==(const CHttpDownloadResult&) const = default;
};
}  // namespace Library
