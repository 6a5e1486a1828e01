#pragma once

#include <cstdint>

namespace Context
{
// The outcome of an engine's start-up, as its init signal carries it. 1 and 2 leave a running engine that works on
// its offline maps.
enum SDKContextInitResult : int32_t
{
    // Started; the online session's first connection attempt connected.
    ContextInitSucceeded = 0,
    // Started; the session's first attempt failed while the session was not offline.
    ContextInitSessionFailed = 1,
    // Started; the session is offline (no network connection, or network access switched off).
    ContextInitSessionOffline = 2,
    // Start-up failed with an exception.
    ContextInitFailed = 3,
};
}  // namespace Context
