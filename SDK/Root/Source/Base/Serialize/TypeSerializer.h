#pragma once

// Chooses the serializer family of a member or element type.

#include "Root/Source/Base/BaseTypeCode.h"
#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Base/RootCustomTypes.h"
#include "Root/Source/Base/Serialize/AtomicTypeSerializer.h"
#include "Root/Source/Base/Serialize/BaseObjectTypeSerializer.h"
#include "Root/Source/Base/Serialize/ContainerSerializers.h"
#include "Root/Source/Base/Serialize/CustomTypeSerializers.h"
#include "Root/Source/Base/Serialize/EnumTypeSerializer.h"
#include "Root/Source/Base/Serialize/NativeTypeSerializer.h"
#include "Root/Source/Base/Serialize/PodTypeSerializer.h"

#include <atomic>
#include <map>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Root::Serialize::StringTree
{

// Types without a family (pointers, unregistered records): never written or read.
class UnsupportedTypeSerializer : public CBaseTypeSerializer
{
public:
    constexpr UnsupportedTypeSerializer() = default;

    CString GetTypeName() const override { return CString(); }
    bool StoreValue(void const* /*value*/, ISerializerRepository& /*repository*/) const override { return false; }
    bool LoadValue(void* /*value*/, ISerializerRepository& /*repository*/) const override { return false; }
};

template <class T, class Enable> struct TypeSerializer : UnsupportedTypeSerializer
{
};

template <class T>
requires(IsBaseType<T> && !std::is_void_v<T> && !std::is_const_v<T>) struct TypeSerializer<T, void>
    : NativeTypeSerializer<T>
{
};

template <class T>
requires(IsBaseType<T> && !std::is_void_v<T>) struct TypeSerializer<T const, void> : NativeConstTypeSerializer<T>
{
};

template <class E>
requires(std::is_enum_v<E>&& CEnumRegistration<E>::IsRegistered) struct TypeSerializer<E, void> : EnumTypeSerializer<E>
{
};

template <class T>
requires(std::is_base_of_v<CBaseObject, T> && !std::is_const_v<T>) struct TypeSerializer<T, void>
    : ClassTypeSerializer<T>
{
};

template <class T>
requires(CPodRegistration<T>::IsRegistered) struct TypeSerializer<T, void> : PodTypeSerializer<T>
{
};

template <> struct TypeSerializer<CString, void> : CStringTypeSerializer
{
};

template <> struct TypeSerializer<CFilePath, void> : CFilePathTypeSerializer
{
};

template <class T> struct TypeSerializer<std::atomic<T>, void> : AtomicTypeSerializer<T>
{
};

template <class T, size_t N> struct TypeSerializer<T[N], void> : FixedArrayTypeSerializer<T[N]>
{
};

template <class T, size_t N> struct TypeSerializer<std::array<T, N>, void> : FixedArrayTypeSerializer<std::array<T, N>>
{
};

template <class T, class A>
struct TypeSerializer<std::vector<T, A>, void> : StlSequenceTypeSerializer<std::vector<T, A>>
{
};

template <class... Args> struct TypeSerializer<std::set<Args...>, void> : StlSequenceTypeSerializer<std::set<Args...>>
{
};

template <class... Args>
struct TypeSerializer<std::unordered_set<Args...>, void> : StlSequenceTypeSerializer<std::unordered_set<Args...>>
{
};

template <class... Args> struct TypeSerializer<std::map<Args...>, void> : StlMapTypeSerializer<std::map<Args...>>
{
};

template <class... Args>
struct TypeSerializer<std::unordered_map<Args...>, void> : StlMapTypeSerializer<std::unordered_map<Args...>>
{
};

}  // namespace Root::Serialize::StringTree
