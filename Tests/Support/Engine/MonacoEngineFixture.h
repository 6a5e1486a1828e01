#pragma once

#include "Support/Engine/EngineFixture.h"
#include "Support/Environment/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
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

    // The map the build made of another extract of Data/osm (its name there, its country code) loaded beside
    // Monaco, the engine idle after.
    void LoadExtractMap(const std::string& name, const std::string& iso)
    {
        for (const auto& entry : std::filesystem::directory_iterator(ExtractMapsFolder(name)))
            if (entry.path().filename().string().starts_with(iso + "."))
                std::filesystem::copy(entry.path(), m_roots.Writable("maps") / entry.path().filename(),
                                      std::filesystem::copy_options::recursive);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso(iso.c_str())}));
        ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
    }
};
}  // namespace MorvaTest
