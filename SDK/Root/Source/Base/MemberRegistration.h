/*
 * Works at compile time on the declared type and at run time on the registry.
 * CMemberRegistrar::Add takes the type apart, asks GetTypeDescriptor for the descriptor of what
 * remains, and leaves constness, extents and pointer levels in statics of TMember before the
 * record is constructed. Container types lead back into Add, because CTemplateTypeHelper describes
 * the element as a member of its own. Since those statics are shared and unlocked, members must be
 * registered one at a time, with nested descriptions finished before the outer shape is written.
 */
#pragma once

// How a member's declared type becomes a member record: its type descriptor, array extents, pointer levels
// and serializer. Used by the registration macros and by the container descriptors.

#include "Root/Source/Base/BaseTypeCode.h"
#include "Root/Source/Base/CClassyType.h"
#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Base/RootCustomTypes.h"
#include "Root/Source/Base/Serialize/IRTTISerializable.h"
#include "Root/Source/Base/TMember.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Root
{

// Templates described by a CTemplateType (the containers and std::atomic): the template's name and the element
// type.
template <class C> struct CTemplateTraits
{
    // The answer for types that match no specialization below; GetTypeDescriptor then tries its
    // last branch.
    static constexpr bool IsTemplate = false;
};

// The name comes in as a type with a Text member because a string literal cannot be a template
// argument.
template <class Name, class Element> struct CTemplateTraitsOf
{
    static constexpr bool IsTemplate = true;
    static constexpr char const* GetName() { return Name::Text; }
    using ElementType = Element;
};

namespace Details
{
struct VectorName
{
    static constexpr char const* Text = "std::vector";
};
struct MapName
{
    static constexpr char const* Text = "std::map";
};
struct UnorderedMapName
{
    static constexpr char const* Text = "std::unordered_map";
};
struct SetName
{
    static constexpr char const* Text = "std::set";
};
struct UnorderedSetName
{
    static constexpr char const* Text = "std::unordered_set";
};
struct AtomicName
{
    static constexpr char const* Text = "std::atomic";
};
}  // namespace Details

template <class T, class A> struct CTemplateTraits<std::vector<T, A>> : CTemplateTraitsOf<Details::VectorName, T>
{
};
// Only the mapped type V becomes the element; the key type does not appear in the descriptor.
template <class K, class V, class... Rest>
struct CTemplateTraits<std::map<K, V, Rest...>> : CTemplateTraitsOf<Details::MapName, V>
{
};
template <class K, class V, class... Rest>
struct CTemplateTraits<std::unordered_map<K, V, Rest...>> : CTemplateTraitsOf<Details::UnorderedMapName, V>
{
};
template <class T, class... Rest> struct CTemplateTraits<std::set<T, Rest...>> : CTemplateTraitsOf<Details::SetName, T>
{
};
template <class T, class... Rest>
struct CTemplateTraits<std::unordered_set<T, Rest...>> : CTemplateTraitsOf<Details::UnorderedSetName, T>
{
};

template <class T> struct CTemplateTraits<std::atomic<T>> : CTemplateTraitsOf<Details::AtomicName, T>
{
};

// The descriptor of one template instantiation, built and recorded with the registry on first use.
template <class C> class CTemplateTypeHelper
{
public:
    // Defined at the end of the header, as it needs CMemberRegistrar, which itself gets here
    // through GetTypeDescriptor.
    static CTemplateType const* Value();
};

namespace Details
{

template <class T> struct StripPointers
{
    using Type = T;
};
template <class T> struct StripPointers<T*>
{
    using Type = typename StripPointers<T>::Type;
};
// A const pointer does not match T*, so it needs this case. Constness of the pointee survives:
// char const* const becomes char const, from which Add derives ms_bConst.
template <class T> struct StripPointers<T* const>
{
    using Type = typename StripPointers<T>::Type;
};

// The descriptor of a type with arrays and pointers taken off; placeholders stand in for enumerations,
// POD and custom types whose registration has not run yet.
template <class T> CType const* GetTypeDescriptor()
{
    using U = std::remove_cv_t<T>;
    // The first matching branch decides. An undeclared enumeration stops the build, whereas any
    // other unrecognised type gets the unknown descriptor of its size, shared with other unknown
    // types of that size.
    if constexpr (IsBaseType<U>)
        return CBaseType::GetType(BaseTypeCode<U>());
    else if constexpr (std::is_enum_v<U>)
    {
        static_assert(CEnumRegistration<U>::IsRegistered, "the enumeration needs DECLARE_ENUM");
        return CRTTI::GetEnumInfo(CEnumRegistration<U>::GetName());
    }
    else if constexpr (std::is_base_of_v<CBaseObject, U>)
        return &U::m_ClassInfo;
    else if constexpr (CPodRegistration<U>::IsRegistered)
        return CRTTI::GetPodType(CPodRegistration<U>::GetName());
    else if constexpr (CCustomRegistration<U>::IsRegistered)
        return CRTTI::GetCustomType(CCustomRegistration<U>::GetName());
    else if constexpr (CTemplateTraits<U>::IsTemplate)
        return CTemplateTypeHelper<U>::Value();
    else
        return CRTTI::Register(sizeof(U));
}

// Copies of a member's whole value: an array as one block of its elements.
template <class M> struct CValueCopierOf
{
    using Element = std::remove_all_extents_t<M>;
    // Counts the elements over all dimensions: int32_t[2][3] has 24 / 4 = 6.
    static constexpr size_t kCount = sizeof(M) / sizeof(Element);
    using Copy = std::conditional_t<std::is_array_v<M>, std::array<Element, kCount>, M>;

    // Arrays also need a default constructor, because CopyOf first creates the std::array and then
    // assigns its elements. Const members fail the assignment test and so get no copier.
    static constexpr bool IsCopyable = std::is_copy_assignable_v<Element> && std::is_copy_constructible_v<Element> &&
                                       (!std::is_array_v<M> || std::is_default_constructible_v<Element>);

    // The returned shared_ptr<void> remembers how to destroy the real type, so the holder need not
    // know M.
    static std::shared_ptr<void> CopyOf(void const* value)
    {
        if constexpr (std::is_array_v<M>)
        {
            auto copy = std::make_shared<Copy>();
            std::copy_n(static_cast<Element const*>(value), kCount, copy->begin());
            return copy;
        }
        else
            return std::make_shared<Copy>(*static_cast<M const*>(value));
    }

    // The copy must come from CopyOf of the same M, since both casts trust the caller about the
    // type.
    static void Restore(void* value, void const* copy)
    {
        if constexpr (std::is_array_v<M>)
            std::copy_n(static_cast<Copy const*>(copy)->begin(), kCount, static_cast<Element*>(value));
        else
            *static_cast<M*>(value) = *static_cast<M const*>(copy);
    }

    static constexpr TValueCopier kCopier{&CopyOf, &Restore};
};

// Null tells that values of this type cannot be saved and restored. With if constexpr, kCopier is
// not instantiated for such a type, whose copy code might not compile.
template <class M> constexpr TValueCopier const* ValueCopierOf()
{
    if constexpr (CValueCopierOf<M>::IsCopyable)
        return &CValueCopierOf<M>::kCopier;
    else
        return nullptr;
}

inline uint64_t AddressOf(void const* address)
{
    return reinterpret_cast<uintptr_t>(address);
}

// Fills the member registration statics of TMember for one member and appends its record.
struct CMemberRegistrar
{
    template <class M>
    static void Add(std::vector<TMember>& members, char const* name, char const* alias, uint32_t flags, bool isStatic,
                    uint64_t location, char const* enumMaskName)
    {
        using Element = std::remove_all_extents_t<M>;
        using Base = typename StripPointers<Element>::Type;
        // Resolved first: describing a container registers its element member, which uses the statics too.
        TMemberData const data{GetTypeDescriptor<Base>(), enumMaskName, isStatic, location,
                               ValueCopierOf<std::remove_volatile_t<M>>()};
        RecordDimensions<M>();
        // This is the constness of the innermost type, not of a pointer. For char const* const
        // p[2] the extents are 2, 0, the flag is true and the levels are PtConstPointer, PtNone.
        TMember::ms_bConst = std::is_const_v<Base>;
        RecordPointers<Element>();
        // Comes after the three steps above, as the shape is not among the arguments but waits in
        // the statics. The serializer is chosen for the whole member type, arrays included.
        members.emplace_back(data, name, alias, flags, false,
                             &Serialize::StringTree::GetTypeSerializer<std::remove_volatile_t<M>>::instance);
    }

private:
    template <class M> static void RecordDimensions()
    {
        if constexpr (std::is_array_v<M>)
        {
            static_assert(std::extent_v<M> > 0, "arrays of unknown bound cannot be members");
            static_assert(std::rank_v<M> <= TMember::kMaxShapeLevels);
            // Takes the outermost extent and recurses into the rest, so int32_t[2][3] stores 2, 3
            // and then the closing 0, which needs a slot beyond the last extent.
            TMember::ms_pArrayDimensions[TMember::ms_nCurrentDimensionIndex++] = static_cast<int32_t>(std::extent_v<M>);
            RecordDimensions<std::remove_extent_t<M>>();
        }
        else
            TMember::ms_pArrayDimensions[TMember::ms_nCurrentDimensionIndex] = 0;
    }

    // Outermost level first.
    template <class P, int Depth = 0> static void RecordPointers()
    {
        // Depth exists only to let the compiler check the number of levels. For T* const* the
        // calls store PtPointer, PtConstPointer and the closing PtNone.
        if constexpr (std::is_pointer_v<std::remove_cv_t<P>>)
        {
            static_assert(Depth < TMember::kMaxShapeLevels);
            TMember::ms_pPointers[TMember::ms_nCurrentPointerIndex++] = std::is_const_v<P> ? PtConstPointer : PtPointer;
            RecordPointers<std::remove_pointer_t<std::remove_cv_t<P>>, Depth + 1>();
        }
        else
            TMember::ms_pPointers[TMember::ms_nCurrentPointerIndex] = PtNone;
    }
};

}  // namespace Details

template <class C> CTemplateType const* CTemplateTypeHelper<C>::Value()
{
    // Initialising a local static runs the lambda once per C, and concurrent first callers wait
    // for it.
    static CTemplateType const* const s_type = []
    {
        // Static as well, because the registry and the members keep its address after the lambda
        // returns.
        static CTemplateType type(CTemplateTraits<C>::GetName(), sizeof(C));
        // Add appends to a vector, so a temporary one receives the single element record before it
        // is handed to the descriptor.
        std::vector<TMember> element;
        // An element has no fixed offset inside the container, hence kNoLocation. For nested
        // containers this call completes the inner descriptor before the outer one.
        Details::CMemberRegistrar::Add<typename CTemplateTraits<C>::ElementType>(element, "value", nullptr, 0, false,
                                                                                 TMember::kNoLocation, nullptr);
        type.SetElement(element.front());
        // Puts the descriptor among those Init visits, so that a placeholder used as the element
        // type gets replaced there.
        CRTTI::InsertTemplateSpecialization(&type);
        return &type;
    }();
    return s_type;
}

}  // namespace Root
