#pragma once

#include "Core/MapLoader/MapPackage.h"

#include <cstddef>
#include <memory>
#include <string>

namespace InterfaceTest
{
// The engine with the online map loader over the build's content on a loopback content server, and the public map
// loader over both, provided as the public context provides it once the framework runs; for the Objective-C tests,
// which cannot include the engine's futures. Failures of its making are the running test's.
class CMapLoaderContent
{
public:
    CMapLoaderContent();
    ~CMapLoaderContent();
    CMapLoaderContent(const CMapLoaderContent&) = delete;
    CMapLoaderContent& operator=(const CMapLoaderContent&) = delete;

    // The package of the group's list, as the public map loader answers it; null when it is not listed.
    std::shared_ptr<Morva::MapLoader::MapPackage> Listed(const std::string& groupId, const std::string& packageId);
    // Installs the package through the public map loader and waits for every installation it starts to end.
    void Install(const std::shared_ptr<Morva::MapLoader::MapPackage>& package);
    // Waits for this many installations to have ended since the start (or the last restart).
    bool WaitForInstalls(size_t count);
    // Ends the engine and the session as a process that ends does, then starts them and a new public map loader.
    void Restart();
    // Once every handler queued before has run on the engine thread and the main queue has run what it held.
    void Settle();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
}  // namespace InterfaceTest
