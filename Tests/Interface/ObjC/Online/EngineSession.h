#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace InterfaceTest
{
// The engine's online session on a running engine thread, with the public online manager over it provided, as the
// public context provides it once the framework runs; for the Objective-C tests, which cannot include the engine's
// futures. The statuses are the engine's numbers.
class CEngineSession
{
public:
    CEngineSession();
    ~CEngineSession();
    CEngineSession(const CEngineSession&) = delete;
    CEngineSession& operator=(const CEngineSession&) = delete;

    // Set one after the other in one handler on the engine thread.
    void SetStatuses(const std::vector<int>& statuses);
    // Connected with the token, as after a login.
    void Connect(const std::string& token);
    // Once every handler queued before has run on the engine thread.
    void Settle();
    // The request and total time-outs the session handed its clients, in order.
    std::vector<std::pair<int, int>> Timeouts() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
}  // namespace InterfaceTest
