/*
 * Sets up the class registry and the file layer for skin tests and writes skins into the test's
 * own bundle folder. A test ships skins first and then activates a set, because activation reads
 * res/skin/skin_config.xml.
 */
#include "Support/MapView/MapSkinFixture.h"

#include "Context/Source/ContextResources/SkinClasses.h"
#include "Support/Environment/BuildPaths.h"

#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace MorvaTest
{
void RegisterStyleClasses()
{
    // The classes are registered before Init, which completes the registry.
    Context::RegisterSkinClasses();
    Root::CRTTI::Init();
}

MapSkinFixture::MapSkinFixture()
{
    RegisterStyleClasses();
    Library::Filesystem::FileInitialize("res", "app");
}

MapSkinFixture::~MapSkinFixture()
{
    // Done here because the members outlive this body: the skins are destroyed while the file
    // layer still has its folders.
    m_skins->Destroy();
    m_skins.reset();
    Library::Filesystem::FileInitialize("", "");
}

void MapSkinFixture::ShipProjectSkins() const
{
    const std::filesystem::path shipped = SourceFolder() / "Data/resources/res/skin";
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        m_roots.Folder().WriteFile("bundle/res/skin/" + entry.path().filename().string(), content.str());
    }
}

void MapSkinFixture::ShipSkin(const std::string& document) const
{
    // The configuration knows the set "default" alone, which is what Activate asks for when called
    // without a name.
    m_roots.Folder().WriteFile("bundle/res/skin/skin_config.xml",
                               R"(<skin><set name="default" file="default.xml"/></skin>)");
    m_roots.Folder().WriteFile("bundle/res/skin/default.xml", document);
}

bool MapSkinFixture::Activate(const char* set)
{
    // The set is chosen only if the configuration loaded; false means that either step failed.
    return m_skins->Init(Root::CFilePath("res/skin/skin_config.xml")) &&
           m_skins->SetActiveSkin({Root::CString(set)}, false);
}
}  // namespace MorvaTest
