#pragma once

#include "Library/Source/File/CFile.h"

#include <cstdint>

namespace Library
{
// Why a chunk of a streamed map file could not be fetched: the chunk futures of the online map cache fail with it.
// It is a read error of the streamed file, and a read that waited for the chunk fails with it too.
//
//   try { chunk.GetValue(); }
//   catch (const Library::COnlineChunkError& error) { if (error.Reason() == EReason::Offline) ... }
class COnlineChunkError : public CFile::read_error
{
public:
    enum class EReason
    {
        HttpStatus,        // the server answered with a code outside 200..299: HttpCode
        ConnectionFailed,  // no HTTP answer: refused, reset, closed or cut short, or not HTTP at all
        TimedOut,
        Offline,
        EmptyBody,
        OversizedBody,  // more than a chunk record holds (65535 bytes)
        NotFetched,     // the request was dropped, or its reply not kept, while the pools were stopped
    };

    explicit COnlineChunkError(EReason reason, int32_t httpCode = 0) : m_eReason(reason), m_nHttpCode(httpCode) {}

    EReason Reason() const { return m_eReason; }
    // The server's code for HttpStatus, else 0.
    int32_t HttpCode() const { return m_nHttpCode; }
    // "chunk not fetched: " and the reason ("HTTP error status", "connection failed", ...).
    const char* what() const noexcept override;

private:
    EReason m_eReason;
    int32_t m_nHttpCode;
};
}  // namespace Library
