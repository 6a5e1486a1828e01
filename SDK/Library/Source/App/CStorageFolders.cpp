#include "Library/Source/App/CStorageFolders.h"

#include "Library/Source/App/CSettings.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Debug/CDebug.h"

namespace Library
{

namespace
{

char const* const kSection = "StorageFolders";

}  // namespace

CStorageFolders::CStorageFolders()
{
    Loaded(Root::CSingleton<CSettings>::ref().Load(Root::CString(kSection), *this));
}

CStorageFolders::CStorageFolders(CSerializeXml& serializer)
{
    Loaded(serializer.SetXmlSerializationElement(CSerializeXml::ElementPath{Root::CString(kSection)}) &&
           serializer.Serialize(*this));
}

Root::CFilePath CStorageFolders::GetPath(EPathType type, Root::CFilePath const& path)
{
    return GetPath(Root::CSingleton<CStorageFolders>::ref(), type, path);
}

Root::CFilePath CStorageFolders::GetPath(CStorageFolders const& folders, EPathType type, Root::CFilePath const& path)
{
    Root::CFilePath full = Root::CSingleton<CSettings>::ref().GetApplicationRootPath();
    if (Root::CFilePath const* folder = folders.FolderOf(type))
        full.AddPath(*folder);
    full.AddPath(path);
    return full.SimplifyPath();
}

void CStorageFolders::Loaded(bool success)
{
    if (success)
        return;
    Root::CDebug::OutputPrint("Unable to read StorageFolder settings! Setting default values");
    // The binaries folder has no default: it keeps what a partial load left in it.
    m_pathResources = "res";
    m_pathMaps = "maps";
    m_pathCache = "res/cache";
    m_pathSkin = "res/skin";
    m_pathVoices = "res/voices";
    m_pathSounds = "res/sound";
    m_pathWaylog = "res/waylog";
}

Root::CFilePath const* CStorageFolders::FolderOf(EPathType type) const
{
    Root::CFilePath const* const folders[] = {&m_pathResources, &m_pathMaps,   &m_pathCache,  &m_pathBin,
                                              &m_pathSkin,      &m_pathVoices, &m_pathSounds, &m_pathWaylog};
    if (type < PathResources || type > PathWaylog)
        return nullptr;
    return folders[type];
}

}  // namespace Library

BEGIN_REGISTER_ENUM(Library::CStorageFolders::EPathType)
ENUM_CONST(PathResources)
ENUM_CONST(PathMaps)
ENUM_CONST(PathCaches)
ENUM_CONST(PathBin)
ENUM_CONST(PathSkin)
ENUM_CONST(PathVoices)
ENUM_CONST(PathSounds)
ENUM_CONST(PathWaylog)
END_REGISTER_ENUM()

BEGIN_REGISTER_CLASS(Library::CStorageFolders, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_pathResources, "resources", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_pathMaps, "maps", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_pathCache, "cache", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_pathBin, "binaries", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_pathSkin, "skin", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_pathVoices, "voices", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_pathSounds, "sounds", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_pathWaylog, "waylog", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
