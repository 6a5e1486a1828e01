#pragma once

#include "Library/Source/Http/HttpDownloader/HttpDownloadTypes.h"
#include "Root/Source/Base/Serialize/CBaseTypeSerializer.h"

namespace Library
{
// A download of the state file: one element with the attributes "DownloadGroupId", "DownloadDestinationFile",
// "DownloadUrl" and "DownloadSize". Loading makes the task again, resuming; an entry that lacks an attribute,
// or whose numbers do not parse or name no group, makes none.
class CHttpDownloadTaskPtrSerializer : public Root::Serialize::StringTree::CBaseTypeSerializer
{
public:
    constexpr CHttpDownloadTaskPtrSerializer() = default;

    Root::CString GetTypeName() const override;
    bool StoreValue(void const* value, Root::Serialize::StringTree::ISerializerRepository& repository) const override;
    bool LoadValue(void* value, Root::Serialize::StringTree::ISerializerRepository& repository) const override;
};
}  // namespace Library

namespace Root::Serialize::StringTree
{
template <> struct TypeSerializer<Library::CHttpDownloadTaskPtr, void> : Library::CHttpDownloadTaskPtrSerializer
{
};
}  // namespace Root::Serialize::StringTree
