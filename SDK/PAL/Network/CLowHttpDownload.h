#pragma once

#include "PAL/System/Sigslot.h"

#include <cstdint>
#include <string>

// A background download of one URL into one file, made and driven through CLowHttp's download calls. Its users
// read the members and connect to the signals directly. The signals come on the HTTP layer's callback thread,
// while the download layer's lock is held: a slot may call the download operations (the lock is recursive), but
// should hand longer work to a thread of its own.
class CLowHttpDownload
{
public:
    enum EHttpDownloadError : int32_t
    {
        eHttpDownloadFailed = 1,  // transport error, HTTP status outside 200 to 299, or the file could not be placed
        eHttpDownloadFileFailed = 3,  // the file could not be written (a full disk); the detail is the error number
    };

    virtual ~CLowHttpDownload() = default;

    // (download, bytes written so far, bytes expected); an unknown size is reported as the bytes written.
    sigslot::signal<CLowHttpDownload*, uint64_t, uint64_t> m_DownloadProgress;
    // The file is at its destination.
    sigslot::signal<CLowHttpDownload*> m_DownloadCompleted;
    // (download, error, detail); the detail is the system's error number of a file that could not be written, else
    // -1; the HTTP status is in m_nHttpStatus.
    sigslot::signal<CLowHttpDownload*, const EHttpDownloadError&, int32_t> m_DownloadError;

    // The transfer has ended (the file was delivered, or the server answered with a status outside 200 to 299),
    // or the download is a record of an earlier run whose transfer ended then.
    bool m_bFinished = false;
    // The destination relative to the storage roots; the file is written below the writable root.
    std::string m_strPath;
    std::string m_strUrl;
    // The status of the last answer the transfer had when it ended, so that a caller can tell a missing file
    // (404) from a server that may answer later (500, 503); 0 when no answer came.
    int32_t m_nHttpStatus = 0;
    // What failed when the transfer failed, in words ("HTTP status 503", "the connection was reset", "no data within
    // 60 s", "the transfer ended after 100 of 200 bytes"); empty otherwise.
    std::string m_strFailure;
};
