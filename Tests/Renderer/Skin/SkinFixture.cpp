/*
 * Copies the test skins into the bundle of each test's own file roots, so a test can add or
 * replace skin files without touching the source tree; the manager reads nothing until Activate is
 * called.
 */
#include "Renderer/Skin/SkinFixture.h"

#include "Support/Environment/BuildPaths.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace RendererTest
{
SkinFixture::SkinFixture()
{
    const std::filesystem::path data = MorvaTest::SourceFolder() / "Tests/Renderer/Skin/Data";
    for (const auto& entry : std::filesystem::directory_iterator(data))
    {
        // Binary mode keeps the bytes as they are, with no line end conversion.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        Ship(entry.path().filename().string(), content.str());
    }
}

void SkinFixture::Ship(const std::string& name, const std::string& content) const
{
    m_roots.Folder().WriteFile("bundle/res/skin/" + name, content);
}

bool SkinFixture::Activate(const Library::CSkinManager::Names& names)
{
    // Init has to come first, as it reads the sets that SetActiveSkin looks up by name.
    return m_skins.Init(Root::CFilePath(kConfig)) && m_skins.SetActiveSkin(names, false);
}

Library::CSkinManager::Names SkinFixture::Names(std::initializer_list<const char*> names)
{
    Library::CSkinManager::Names result;
    for (const char* name : names)
    {
        result.emplace_back(name);
    }
    return result;
}
}  // namespace RendererTest
