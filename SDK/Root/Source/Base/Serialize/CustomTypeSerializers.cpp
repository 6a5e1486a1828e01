#include "Root/Source/Base/Serialize/CustomTypeSerializers.h"

#include "Root/Source/Base/RootCustomTypes.h"
#include "Root/Source/Base/TMember.h"
#include "Root/Source/String/CFilePath.h"
#include "Root/Source/String/CStringConversion.h"

namespace Root::Serialize::StringTree
{

CString CStringTypeSerializer::GetTypeName() const
{
    static CString const s_name = CBaseTypeSerializer::GetTypeName(&CCustomRegistration<CString>::m_customType);
    return s_name;
}

bool CStringTypeSerializer::StoreMemberValue(TMember const& member, void const* value,
                                             ISerializerRepository& repository) const
{
    CString const& text = *static_cast<CString const*>(value);
    CString const stored = member.HasFlag(MfUnicodeHex) ? CStringConversion::ToUnicodeHex(text) : text;
    return repository.StoreValue(stored, GetMemberTypeName(member));
}

bool CStringTypeSerializer::LoadMemberValue(TMember const& member, void* value, ISerializerRepository& repository) const
{
    CString text;
    if (!repository.LoadValue(text, GetMemberTypeName(member)))
        return false;
    *static_cast<CString*>(value) = member.HasFlag(MfUnicodeHex) ? CStringConversion::FromUnicodeHex(text) : text;
    return true;
}

bool CStringTypeSerializer::StoreValue(void const* value, ISerializerRepository& repository) const
{
    return repository.StoreValue(*static_cast<CString const*>(value), CString());
}

bool CStringTypeSerializer::LoadValue(void* value, ISerializerRepository& repository) const
{
    return repository.LoadValue(*static_cast<CString*>(value), GetTypeName());
}

CString CFilePathTypeSerializer::GetTypeName() const
{
    static CString const s_name = CBaseTypeSerializer::GetTypeName(&CCustomRegistration<CFilePath>::m_customType);
    return s_name;
}

bool CFilePathTypeSerializer::StoreValue(void const* value, ISerializerRepository& repository) const
{
    return repository.StoreValue(*static_cast<CFilePath const*>(value), GetTypeName());
}

bool CFilePathTypeSerializer::LoadValue(void* value, ISerializerRepository& repository) const
{
    CString text;
    if (!repository.LoadValue(text, GetTypeName()))
        return false;
    *static_cast<CFilePath*>(value) = text;
    return true;
}

}  // namespace Root::Serialize::StringTree
