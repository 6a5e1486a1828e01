/*
 * Gives each download failure reason a fixed text; the strings are literals, so what() allocates
 * nothing and its pointer outlives the exception.
 */
#include "Library/Source/File/Online/COnlineChunkError.h"

namespace Library
{
const char* COnlineChunkError::what() const noexcept
{
    switch (m_eReason)
    {
    case EReason::HttpStatus:
        return "chunk not fetched: HTTP error status";
    case EReason::ConnectionFailed:
        return "chunk not fetched: connection failed";
    case EReason::TimedOut:
        return "chunk not fetched: timed out";
    case EReason::Offline:
        return "chunk not fetched: offline";
    case EReason::EmptyBody:
        return "chunk not fetched: empty body";
    case EReason::OversizedBody:
        return "chunk not fetched: oversized body";
    case EReason::NotFetched:
        return "chunk not fetched: request dropped";
    }
    // Reached only by a value that matches no case above, so what() returns a text for every
    // input.
    return "chunk not fetched";
}
}  // namespace Library
