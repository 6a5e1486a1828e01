#pragma once

namespace Library
{
class CDispatcher;
class IExecutor;
}  // namespace Library

namespace Online
{
// Where the online traffic's work runs: the engine thread, on which downloads start and resets are done, and the
// pool on which replies are read and received tiles handed over. Both are the engine's and outlive what runs on them.
struct OnlineTrafficScheduling
{
    Library::CDispatcher& engine;
    Library::IExecutor& pool;
};
}  // namespace Online
