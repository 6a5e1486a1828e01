#pragma once

#include "Library/Source/Base/CSerializeXml.h"
#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CFilePath.h"

namespace Library
{

// The engine's data folders, relative to the settings store's application root: read once from the section
// "StorageFolders", with built-in defaults when the section cannot be read. Reached through
// Root::CSingleton<CStorageFolders>, or through the static GetPath.
//
//   Root::CFilePath beep = Library::CStorageFolders::GetPath(Library::CStorageFolders::PathSounds, "beep.ogg");
class CStorageFolders : public Root::CBaseObject
{
    DECLARE_CLASS(Library::CStorageFolders)

public:
    enum EPathType : int32_t
    {
        PathResources = 0,
        PathMaps = 1,
        PathCaches = 2,
        PathBin = 3,
        PathSkin = 4,
        PathVoices = 5,
        PathSounds = 6,
        PathWaylog = 7,
    };

    // From the settings store.
    CStorageFolders();
    // From the "StorageFolders" element below the serializer's current document.
    explicit CStorageFolders(CSerializeXml& serializer);

    // The application root, the folder of the type (none for a value outside the table) and the path,
    // simplified.
    static Root::CFilePath GetPath(EPathType type, Root::CFilePath const& path);
    static Root::CFilePath GetPath(CStorageFolders const& folders, EPathType type, Root::CFilePath const& path);

    Root::CFilePath m_pathResources;  // optional
    Root::CFilePath m_pathMaps;
    Root::CFilePath m_pathCache;
    Root::CFilePath m_pathBin;
    Root::CFilePath m_pathSkin;    // optional
    Root::CFilePath m_pathVoices;  // optional
    Root::CFilePath m_pathSounds;  // optional
    Root::CFilePath m_pathWaylog;  // optional

private:
    // A section that was read keeps even its empty folders; an unreadable one gets the defaults.
    void Loaded(bool success);
    Root::CFilePath const* FolderOf(EPathType type) const;
};

}  // namespace Library

DECLARE_ENUM(Library::CStorageFolders::EPathType)
