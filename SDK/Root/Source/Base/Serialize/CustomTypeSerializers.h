#pragma once

#include "Root/Source/Base/Serialize/CBaseTypeSerializer.h"

namespace Root::Serialize::StringTree
{

// The text itself; a member flagged MfUnicodeHex travels as hexadecimal code points.
class CStringTypeSerializer : public CBaseTypeSerializer
{
public:
    constexpr CStringTypeSerializer() = default;

    CString GetTypeName() const override;
    bool StoreMemberValue(TMember const& member, void const* value, ISerializerRepository& repository) const override;
    bool LoadMemberValue(TMember const& member, void* value, ISerializerRepository& repository) const override;
    bool StoreValue(void const* value, ISerializerRepository& repository) const override;
    bool LoadValue(void* value, ISerializerRepository& repository) const override;
};

// The path text, always under the serializer's own type text.
class CFilePathTypeSerializer : public CBaseTypeSerializer
{
public:
    constexpr CFilePathTypeSerializer() = default;

    CString GetTypeName() const override;
    bool StoreValue(void const* value, ISerializerRepository& repository) const override;
    bool LoadValue(void* value, ISerializerRepository& repository) const override;
};

}  // namespace Root::Serialize::StringTree
