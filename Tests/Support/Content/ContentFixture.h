#pragma once

#include "OnlineServices/OnlineServices/Source/MapLoader/CSDKOnlineMapLoader.h"
#include "OnlineServices/OnlineServices/Source/OnlineImpl.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServer.h"
#include "Support/Content/ContentServer.h"
#include "Support/Engine/EngineFixture.h"

#include <memory>
#include <utility>

namespace MorvaTest
{
// The engine (its map manager over a fresh data folder), the network up, a connected online session, the package
// downloads, and the online map loader over the content server of the build's content on the loopback server.
// What the loader does runs on the engine thread (OnEngine). Restart ends the engine and the online session as a
// process that ends does, the data folder kept, and starts them again.
//
//   class InstallTest : public MorvaTest::ContentFixture {};
//   TEST_F(InstallTest, ...) { OnEngine([&] { tasks = Loader().InstallMapPackage(Catalogue().at("mco")); }); }
class ContentFixture : public EngineFixture
{
protected:
    explicit ContentFixture(Context::EngineOptions options = {.modules = {}}) : EngineFixture(std::move(options)) {}

    void SetUp() override;
    void TearDown() override;

    void OnEngine(const std::function<void()>& work) const { m_engine->OnEngine(work); }
    Online::CSDKOnlineMapLoader& Loader() const { return *m_pLoader; }
    // The content server client, on the engine thread.
    Online::CProductServer& ProductServer() const { return *m_pServer; }
    // The connected online session, on the engine thread.
    Online::CSDKOnline& Session() const { return *m_pSession; }
    // Every package of the catalogue by id, as the loader lists it; a failed list fails the test.
    Online::MapPackages Catalogue();
    void Restart();

    ContentServer m_content{ContentServer::BuildContent()};

private:
    void StartOnline();
    void StopOnline();

    std::unique_ptr<Online::CSDKOnline> m_pSession;
    std::unique_ptr<Online::CProductServer> m_pServer;
    std::unique_ptr<Online::CSDKOnlineMapLoader> m_pLoader;
};
}  // namespace MorvaTest
