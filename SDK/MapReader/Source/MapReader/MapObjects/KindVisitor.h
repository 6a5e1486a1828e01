#pragma once

#include "MapReader/Source/MapReader/MapObjects/MapContentProviderIdImpl.h"

#include <optional>

namespace MapReader
{
// Copies the value out of an id of kind T: Accept answers true and Get() gives the value; for an id of any other
// kind (the empty id of T's family too) Accept answers false and Get() stays null.
//
//   CRoadIdVisitor road;
//   if (id.Accept(road))
//       Use(road.Get()->GetOffset());
template <class T, class Base = IVisitor> class CKindVisitor : public Base
{
public:
    using Base::Visit;
    bool Visit(const T* id) override
    {
        m_value.emplace(*id);
        return true;
    }

    const T* Get() const { return m_value ? &*m_value : nullptr; }

private:
    std::optional<T> m_value;
};

// The same for a provider-scoped kind T, which also records the provider id of the visited id (GetProviderId),
// before it learns whether the held kind is T.
template <class T> using CProvidedKindVisitor = CKindVisitor<T, CMapContentProviderIdImplVisitor>;
}  // namespace MapReader
