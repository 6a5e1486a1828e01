#pragma once

#include "Root/Source/Base/BaseTypeCode.h"
#include "Root/Source/Base/FloatingText.h"
#include "Root/Source/Base/Serialize/CBaseTypeSerializer.h"
#include "Root/Source/Base/TMember.h"
#include "Root/Source/String/CStringConversion.h"

namespace Root::Serialize::StringTree
{

// Character-sized numbers travel as numbers: as characters, 0 and white space would not survive a round trip.
template <class T>
using NativeTextType = std::conditional_t<sizeof(T) == 1 && !std::is_same_v<T, bool>,
                                          std::conditional_t<std::is_signed_v<T>, int, unsigned int>, T>;

// Numbers and bool: members in the text forms of their member record (flags, masks), container elements
// in the plain stream forms; floating-point values in both in their shortest exact form.
template <class T> class NativeTypeSerializer : public CBaseTypeSerializer
{
public:
    constexpr NativeTypeSerializer() = default;

    CString GetTypeName() const override
    {
        static CString const s_name = CBaseType::GetType(BaseTypeCode<T>())->GetFullTypeName();
        return s_name;
    }

    bool StoreMemberValue(TMember const& member, void const* value, ISerializerRepository& repository) const override
    {
        return repository.StoreValue(member.ValueToString(value, member.HasFlag(MfHex)), GetMemberTypeName(member));
    }

    bool LoadMemberValue(TMember const& member, void* value, ISerializerRepository& repository) const override
    {
        CString text;
        if (!repository.LoadValue(text, GetMemberTypeName(member)))
            return false;
        member.StringToValue(text, value);
        return true;
    }

    bool StoreValue(void const* value, ISerializerRepository& repository) const override
    {
        T const& number = *static_cast<T const*>(value);
        if constexpr (std::is_floating_point_v<T>)
            return repository.StoreValue(FloatingToText(number), CString());
        else
            return repository.StoreValue(CStringConversion::ToString(static_cast<NativeTextType<T>>(number)),
                                         CString());
    }

    bool LoadValue(void* value, ISerializerRepository& repository) const override
    {
        CString text;
        if (!repository.LoadValue(text, GetTypeName()))
            return false;
        if constexpr (std::is_floating_point_v<T>)
            *static_cast<T*>(value) = FloatingFromText<T>(text);
        else
            *static_cast<T*>(value) = static_cast<T>(CStringConversion::FromString<NativeTextType<T>>(text));
        return true;
    }
};

// A constant member is written but never read back.
template <class T> class NativeConstTypeSerializer : public NativeTypeSerializer<T>
{
public:
    constexpr NativeConstTypeSerializer() = default;

    bool LoadMemberValue(TMember const& /*member*/, void* /*value*/,
                         ISerializerRepository& /*repository*/) const override
    {
        return false;
    }

    bool LoadValue(void* /*value*/, ISerializerRepository& /*repository*/) const override { return false; }
};

}  // namespace Root::Serialize::StringTree
