#pragma once

// Turns the elements of the content server's answers into package records: one element at a time, after the
// request task has checked the answer's envelope and picked the array out of its "data". Every function takes
// any JSON at all without throwing and returns false for an element it cannot use; the record, then partly
// filled, is for the caller to drop. A file path is accepted only when it stays inside the storage folder
// (DownloadableFile::IsPlainRelativePath).
//
//   for (const auto& element : Online::JsonElements(Online::JsonMember(data, "list")))
//   {
//       Online::MapPackage package;
//       if (Online::CProductServerStructures::ParseMapPackage(element.get(), package))
//           packages.push_back(std::move(package));
//   }
//
// A package element: {"id": "deu", "title": "Germany", "required": 0, "region": "deu",
//                     "files": [{"path": "deu/deu.map", "size": 1024, "crc": "0xdeadbeef"}]}
// or a country in regions: {"type": "componentGroup", "id": ..., "title": ..., "data": [package elements]};
// a voice adds "gender" ("male", "female") and "attributes": {"langCode": {"value": "en"}}.
// An installation element: {"id": "deu", "files": [{"path", "size", "crc", "urls": ["https://..."]}],
//                           "delete": [{"path": "deu/old.map"}]}

#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"
#include "Root/Source/Json/JSONObject.h"

namespace Online
{
class CProductServerStructures
{
public:
    CProductServerStructures() = delete;

    // "id" and "title", both non-empty.
    static bool ParseMapGroup(const Root::JSONObject* element, MapGroup& group);
    // A package with a country or region code, from "region" or else from a three-character name of its first
    // file; or a country in regions.
    static bool ParseMapPackage(const Root::JSONObject* element, MapPackage& package);
    // A country in regions, with its id and title (both non-empty): the regions become sub-packages and their files
    // the country's.
    static bool ParseComponentGroup(const Root::JSONObject* element, MapPackage& package);
    // Id, title (both non-empty), the required flag and the files.
    static bool ParseDownloadablePackage(const Root::JSONObject* element, DownloadablePackage& package);
    static bool ParseVoicePackage(const Root::JSONObject* element, VoicePackage& package);
    // The "files" of a list answer: an entry without path, size or checksum is skipped; a path that leaves its
    // folder fails the package.
    static bool ParseFilesInfo(const Root::JSONObject* element, DownloadablePackage& package);
    // A file array of an installation answer, with addresses, or with paths only. Fails for an entry whose path
    // leaves its folder, whose size is negative or, unless pathsOnly, which has no "urls".
    static bool ParseFileArray(const Root::JSONObject* array, std::vector<DownloadableFile>& files, bool pathsOnly);
    // Fails when either file array does.
    static bool ParsePackageInstallData(const Root::JSONObject* element, CPackageInstallationData& data);
};
}  // namespace Online
