#pragma once

#include "Root/Source/Base/MemberRegistration.h"
#include "Root/Source/Base/Serialize/CBaseTypeSerializer.h"
#include "Root/Source/Base/Serialize/ContainerBlocks.h"
#include "Root/Source/String/CStringConversion.h"

#include <array>
#include <cstddef>
#include <utility>

namespace Root::Serialize::StringTree
{

template <class A> struct FixedArrayTraits;

template <class T, size_t N> struct FixedArrayTraits<T[N]>
{
    using Element = T;
    static constexpr size_t Size = N;
    static T* Data(T (&array)[N]) { return array; }
};

template <class T, size_t N> struct FixedArrayTraits<std::array<T, N>>
{
    using Element = T;
    static constexpr size_t Size = N;
    static T* Data(std::array<T, N>& array) { return array.data(); }
};

// "size" and one "data" block per element. Loading reads the child blocks in order into the elements;
// more children than elements fail, fewer leave the rest unchanged.
template <class A> class FixedArrayTypeSerializer : public CBaseTypeSerializer
{
    using Traits = FixedArrayTraits<A>;
    using Element = typename Traits::Element;

public:
    constexpr FixedArrayTypeSerializer() = default;

    CString GetTypeName() const override
    {
        static CString const s_name = ElementSerializer().GetTypeName() + "[" +
                                      CStringConversion::ToString(static_cast<unsigned long long>(Traits::Size)) + "]";
        return s_name;
    }

    bool StoreValue(void const* value, ISerializerRepository& repository) const override
    {
        Element const* elements = Traits::Data(*const_cast<A*>(static_cast<A const*>(value)));
        if (!ContainerBlocks::StoreSize(repository, Traits::Size))
            return false;
        for (size_t i = 0; i < Traits::Size; ++i)
        {
            ISerializerRepository::Ptr block =
                ContainerBlocks::CreateData(repository, ElementSerializer().GetTypeName());
            if (!block || !ElementSerializer().StoreValue(&elements[i], *block))
                return false;
        }
        return true;
    }

    bool LoadValue(void* value, ISerializerRepository& repository) const override
    {
        int64_t size = 0;
        if (!ContainerBlocks::LoadSize(repository, size) || (size >= 0 && static_cast<uint64_t>(size) != Traits::Size))
            return false;
        Element* elements = Traits::Data(*static_cast<A*>(value));
        size_t index = 0;
        CBlockIterator children;
        while (ISerializerRepository::Ptr block = repository.GetChildBlock(children))
        {
            if (index >= Traits::Size || !ElementSerializer().LoadValue(&elements[index], *block))
                return false;
            ++index;
        }
        return true;
    }

private:
    static IRTTISerializable const& ElementSerializer() { return GetTypeSerializer<Element>::instance; }
};

// Vectors, maps and sets: "size" and one "data" block per element; loading empties the container first,
// takes "size" as optional and fails when a stated size differs from what was loaded.
template <class C> class CStlContainerSerializer : public CBaseTypeSerializer
{
public:
    constexpr CStlContainerSerializer() = default;

    CString GetTypeName() const override
    {
        static CString const s_name = CBaseTypeSerializer::GetTypeName(CTemplateTypeHelper<C>::Value());
        return s_name;
    }
};

// Vectors and sets: one "data" block per element, loaded in document order (equal set elements collapse).
template <class C> class StlSequenceTypeSerializer : public CStlContainerSerializer<C>
{
    using Element = typename C::value_type;

public:
    constexpr StlSequenceTypeSerializer() = default;

    bool StoreValue(void const* value, ISerializerRepository& repository) const override
    {
        C const& container = *static_cast<C const*>(value);
        if (!ContainerBlocks::StoreSize(repository, container.size()))
            return false;
        for (Element const& item : container)
        {
            ISerializerRepository::Ptr block =
                ContainerBlocks::CreateData(repository, ElementSerializer().GetTypeName());
            if (!block || !ElementSerializer().StoreValue(&item, *block))
                return false;
        }
        return true;
    }

    bool LoadValue(void* value, ISerializerRepository& repository) const override
    {
        C& container = *static_cast<C*>(value);
        container.clear();
        int64_t size = 0;
        if (!ContainerBlocks::LoadSize(repository, size))
            return false;
        CBlockIterator children;
        while (ISerializerRepository::Ptr block = repository.GetChildBlock(children))
        {
            // Loaded aside first: vector<bool> has no element addresses.
            Element item{};
            if (!ElementSerializer().LoadValue(&item, *block))
                return false;
            container.insert(container.end(), std::move(item));
        }
        return ContainerBlocks::SizeMatches(size, container.size());
    }

private:
    static IRTTISerializable const& ElementSerializer() { return GetTypeSerializer<Element>::instance; }
};

// Each "data" block holds a "key" and a "value" block; the first entry of a key wins.
template <class M> class StlMapTypeSerializer : public CStlContainerSerializer<M>
{
    using Key = typename M::key_type;
    using Value = typename M::mapped_type;

public:
    constexpr StlMapTypeSerializer() = default;

    bool StoreValue(void const* value, ISerializerRepository& repository) const override
    {
        M const& map = *static_cast<M const*>(value);
        if (!ContainerBlocks::StoreSize(repository, map.size()))
            return false;
        for (auto const& [key, item] : map)
        {
            ISerializerRepository::Ptr data = ContainerBlocks::CreateData(repository, CString());
            if (!data || !StoreHalf(*data, "key", KeySerializer(), &key) ||
                !StoreHalf(*data, "value", ValueSerializer(), &item))
                return false;
        }
        return true;
    }

    bool LoadValue(void* value, ISerializerRepository& repository) const override
    {
        M& map = *static_cast<M*>(value);
        map.clear();
        int64_t size = 0;
        if (!ContainerBlocks::LoadSize(repository, size))
            return false;
        CBlockIterator children;
        while (ISerializerRepository::Ptr data = repository.GetChildBlock(children))
        {
            if (data->GetBlockName() != "data")
                continue;
            ISerializerRepository::Ptr keyBlock = ContainerBlocks::FindChild(*data, "key");
            ISerializerRepository::Ptr valueBlock = ContainerBlocks::FindChild(*data, "value");
            Key key{};
            Value item{};
            if (!keyBlock || !valueBlock || !KeySerializer().LoadValue(&key, *keyBlock) ||
                !ValueSerializer().LoadValue(&item, *valueBlock))
                return false;
            map.emplace(std::move(key), std::move(item));
        }
        return ContainerBlocks::SizeMatches(size, map.size());
    }

private:
    static IRTTISerializable const& KeySerializer() { return GetTypeSerializer<Key>::instance; }
    static IRTTISerializable const& ValueSerializer() { return GetTypeSerializer<Value>::instance; }

    static bool StoreHalf(ISerializerRepository& data, char const* name, IRTTISerializable const& serializer,
                          void const* value)
    {
        ISerializerRepository::Ptr block = data.CreateBlock(CString(name), serializer.GetTypeName(), false);
        return block && serializer.StoreValue(value, *block);
    }
};

}  // namespace Root::Serialize::StringTree
