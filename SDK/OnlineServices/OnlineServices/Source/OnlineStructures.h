#pragma once

// The records of downloadable packages: what the content server offers (a country map, the regions of a country, a
// voice) made of files, as its answers describe them, on their way through the loaders and installation tasks to
// the state files that remember installed packages ("installedPackages.xml") and installations under way
// ("installtasks.xml"). DownloadableFile and MapPackage are reflected, so they are stored in those files; a
// stored map package is one element per member, in member order, named by its key:
//
//   <id value="deu"/><title value="Germany"/><iso value="deu"/><regioniso value=""/>
//   <files size="1"><data><file value="deu/deu.map"/><size value="1024"/><checksum value="3735928559"/>
//     <urls size="1"><data value="https://cdn.example.org/deu.map"/></urls></data></files>
//   <subpackages size="0"/>
//
// A file's path is relative to the storage folder of its kind and comes from the server: it is used only when
// DownloadableFile::IsPlainRelativePath says that it stays inside that folder.

#include "Library/Source/Codes/CIso.h"
#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CFilePath.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <vector>

namespace Online
{
// One file of a package.
class DownloadableFile : public Root::CBaseObject
{
    DECLARE_CLASS(Online::DownloadableFile)

public:
    DownloadableFile() = default;
    DownloadableFile(const Root::CFilePath& file, uint64_t fileSize, uint32_t checksum, std::vector<Root::CString> urls);

    // Whether a path as a server gives it names a place inside any folder it is joined to: not empty, not
    // starting with "/", every item between the "/" separators non-empty and neither "." nor "..", and no "\"
    // (which paths read as "/") or control character anywhere.
    static bool IsPlainRelativePath(const Root::CString& path);

    Root::CFilePath mFile;  // relative to the storage folder of the package's kind
    uint64_t mFileSize = 0;
    uint32_t mChecksum = 0;  // the file's CRC as the server gives it
    std::vector<Root::CString> mUrls;  // download addresses, tried in order
};

// What installing a package needs.
class DownloadablePackage
{
public:
    Root::CString mId;  // the package's key at the server and in every installed list
    Root::CString mTitle;
    bool mRequired = false;
    std::vector<DownloadableFile> mFiles;
};

// A map package; a country split into regions is one record whose sub-packages are the regions. For a plain
// package mIso is its country or region code. For a country in regions the country's mIso is its three-letter
// code, and each region carries that code in mIso and its own full code in mRegionIso.
class MapPackage : public Root::CBaseObject, public DownloadablePackage
{
    DECLARE_CLASS(Online::MapPackage)

public:
    Library::CIso mIso;
    Library::CIso mRegionIso;
    std::vector<MapPackage> mSubPackages;
};

// A voice package.
class VoicePackage : public Root::CBaseObject, public DownloadablePackage
{
    DECLARE_CLASS(Online::VoicePackage)

public:
    enum EGender : uint32_t
    {
        GenderUnknown = 0,
        GenderMale = 1,
        GenderFemale = 2,
    };

    Root::CString mLangCode;
    uint32_t mGender = GenderUnknown;
};

// One entry of the map groups (continents) list; its id names the map list of the group.
struct MapGroup
{
    Root::CString mId;
    Root::CString mTitle;
};

// The server's installation answer for one package.
struct CPackageInstallationData
{
    Root::CString mId;
    std::vector<DownloadableFile> mFiles;        // to download: paths, sizes, checksums and addresses
    std::vector<DownloadableFile> mDeleteFiles;  // to delete: paths only
};

// The outcome of an installation or removal; the codes are those of the task that produces it.
struct InstallResult
{
    Root::CString mPackageId;
    int32_t mResultCode = 0;
};

struct InstallProgress
{
    Root::CString mPackageId;
    uint64_t mTotalSize = 0;  // bytes: the sum of the package's file sizes
    uint64_t mDownloadedSize = 0;
};
}  // namespace Online
