#include "Library/Source/Base/CCompatibility.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Base/Internal/CompatibilityTableReader.h"
#include "Library/Source/Base/LoadXml.h"
#include "Root/Source/Base/CEnumConstTable.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include "PAL/Device/CLowDevice.h"
#include "PAL/System/CLowSystem.h"

#include <tinyxml2.h>

namespace Library
{
namespace
{
// Platforms whose renderer set-up does without the table.
bool PlatformSkipsTable(int platform)
{
    return platform == 4 || platform == 7 || platform == 9;
}
}  // namespace

bool CCompatibility::ms_bUberDevice = false;
bool CCompatibility::ms_bTableEnabled = true;

CCompatibility::CCompatibility()
{
    if (PlatformSkipsTable(CLowSystem::SysGetPlatformInfo()))
    {
        ms_bTableEnabled = false;
        return;
    }
    if (ms_bTableEnabled)
        LoadCompatibilityTable();
}

CCompatibility::~CCompatibility()
{
    // A table made later starts from the defaults again.
    ms_bUberDevice = false;
    ms_bTableEnabled = true;
}

void CCompatibility::LoadCompatibilityTable()
{
    const Root::CFilePath path =
        CStorageFolders::GetPath(CStorageFolders::PathResources, "compatibility\\compatibility_table.xml");
    tinyxml2::XMLDocument document(/*processEntities=*/true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLElement* root = LoadXml(path, document);
    if (!root)
        return;
    const char* model = CLowDevice::DeviceGetName();
    Details::ReadCompatibilityTable(*root, path, model ? model : "", *this);
}
}  // namespace Library

// Registered by hand: the constants are named after the class, as the table file's ids are, not after the
// enumeration.
Root::CEnumInfo Root::CEnumRegistration<Library::CCompatibility::ETableItem>::m_enumInfo(
    "Library::CCompatibility::ETableItem", sizeof(Library::CCompatibility::ETableItem));
bool const Root::CEnumRegistration<Library::CCompatibility::ETableItem>::ms_bRegistered =
    (Root::CEnumRegistration<Library::CCompatibility::ETableItem>::Register(), true);
void Root::CEnumRegistration<Library::CCompatibility::ETableItem>::Register()
{
    using Library::CCompatibility;
    static const Root::Details::CEnumConstTable s_table(
        "Library::CCompatibility", {{"CiSuppressedRendererFlags", CCompatibility::CiSuppressedRendererFlags},
                                    {"CiFeature_Postprocess", CCompatibility::CiFeature_Postprocess},
                                    {"CiColorBufferFormat", CCompatibility::CiColorBufferFormat}});
    m_enumInfo.SetConsts(s_table.GetConsts(), s_table.GetCount());
    Root::CEnumInfo::Register(&m_enumInfo);
}

BEGIN_REGISTER_CLASS(Library::CCompatibility, Root::CBaseObject)
REGISTER_STATIC_MEMBER(ms_bUberDevice, Root::MfExternal)
REGISTER_STATIC_MEMBER(ms_bTableEnabled, Root::MfExternal)
END_REGISTER_CLASS()
