#pragma once

#include "Support/Engine/EngineFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/BuiltExtracts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

namespace MorvaTest
{
// The host's default map, which the build made from the Monaco extract, loaded as "mco" into a fresh engine (with
// the modules the test asks for) over a copy in the fresh file layer: what the host reads, so that a test may
// compare the engine's answers with the host's.
class MonacoEngineFixture : public EngineFixture
{
protected:
    explicit MonacoEngineFixture(Context::EngineOptions options = {.modules = {}}) : EngineFixture(std::move(options))
    {
    }

    void SetUp() override
    {
        EngineFixture::SetUp();
        // The file layer reads below its roots only.
        std::filesystem::copy(DefaultMapsFolder(), m_roots.Writable("maps"), std::filesystem::copy_options::recursive);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("mco")}));
    }

    // The map the build made of another extract of Data/osm loaded beside Monaco, the engine idle after.
    void LoadExtractMap(const BuiltExtract& extract)
    {
        CopyBuiltMaps(extract, m_roots.Writable("maps"));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso(extract.code)}));
        ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
    }
};
}  // namespace MorvaTest
