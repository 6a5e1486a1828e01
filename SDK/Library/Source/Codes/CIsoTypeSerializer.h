#pragma once

#include "Root/Source/Base/RTTIDeclareValue.h"
#include "Root/Source/Base/Serialize/CBaseTypeSerializer.h"

namespace Library
{
class CIso;

// A code travels as its text. An empty text loads as the invalid code; a text of 3 to 5 characters loads as the
// code it names, and a load fails for any other text.
class CIsoTypeSerializer : public Root::Serialize::StringTree::CBaseTypeSerializer
{
public:
    constexpr CIsoTypeSerializer() = default;

    Root::CString GetTypeName() const override;
    bool StoreValue(const void* value, Root::Serialize::StringTree::ISerializerRepository& repository) const override;
    bool LoadValue(void* value, Root::Serialize::StringTree::ISerializerRepository& repository) const override;
};
}  // namespace Library

DECLARE_CUSTOM_TYPE(Library::CIso)

template <> struct Root::Serialize::StringTree::TypeSerializer<Library::CIso, void> : Library::CIsoTypeSerializer
{
};
