#pragma once

namespace Context
{
class CEngineContext;

// The online services of an engine: the session and the clients the navigation module finds when it is made (online
// routing, online traffic, the remote control). Start runs on the dispatcher once the engine's modules are made and
// before any of them starts; Stop runs there first at shutdown, while every module is still made.
//
//   class COnline : public Context::IEngineOnline { ... };
//   COnline online;
//   Context::CEngineContext engine({.online = &online});
class IEngineOnline
{
public:
    virtual ~IEngineOnline() = default;

    virtual void Start(CEngineContext& engine) = 0;
    virtual void Stop() = 0;
};
}  // namespace Context
