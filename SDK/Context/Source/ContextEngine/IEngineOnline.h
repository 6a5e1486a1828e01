#pragma once

#include "Library/Source/Async/CFutureFwd.h"

namespace Context
{
class CEngineContext;

// The online services of an engine, in the steps where the engine's start-up and shutdown take them, each on the
// dispatcher:
//
//   start: StartSession first of all, once the pools run; the engine waits for its answer without blocking, then
//          makes its modules, starts graphics, StartClients (the clients the navigation module finds when it is made:
//          online traffic, the remote control), starts position and search, StartRouting just before routing, and
//          the other modules;
//   stop:  StopClients first, while every module is still made; StopRouting just before routing stops; StopSession
//          once the modules and the maps have stopped.
//
// A stop runs only when its start ran: a start-up that failed before a step does not stop it.
//
//   class COnline : public Context::IEngineOnline { ... };
//   COnline online;
//   Context::CEngineContext engine({.online = &online});
class IEngineOnline
{
public:
    virtual ~IEngineOnline() = default;

    // The session made, provided and started: true when its first connection attempt ended connected.
    virtual Library::CFuture<bool> StartSession(CEngineContext& engine) = 0;
    // Whether the session is offline: no network connection, or network access switched off.
    virtual bool IsSessionOffline() const = 0;
    virtual void StartClients(CEngineContext& engine) = 0;
    virtual void StartRouting(CEngineContext& engine) = 0;

    virtual void StopClients() = 0;
    virtual void StopRouting() = 0;
    virtual void StopSession() = 0;
};
}  // namespace Context
