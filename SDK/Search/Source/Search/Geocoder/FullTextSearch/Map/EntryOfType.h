#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieSearchData.h"

#include <memory>
#include <utility>

// An index entry as the class of its type, told by the type it answers rather than by a dynamic_cast through its
// templates: the data factory makes every city a CSearchCity and every street a CSearchStreet, whatever the layout,
// and no other class has those types. A result's labels and details ask this of every street and city they read.
//
//   if (const CSearchStreet* street = Search::EntryOfType<Search::CSearchStreet>(entry.get()))
//       street->isCityCenter();
namespace Search
{
template <class T> struct EntryClassOf;
template <> struct EntryClassOf<CSearchCity>
{
    static constexpr SearchData::Type kType = SearchData::City;
};
template <> struct EntryClassOf<CSearchStreet>
{
    static constexpr SearchData::Type kType = SearchData::Street;
};

// Null for no entry and for an entry of another type.
template <class T> const T* EntryOfType(const CTrieSearchData* entry)
{
    return entry != nullptr && entry->getType() == EntryClassOf<T>::kType ? static_cast<const T*>(entry) : nullptr;
}

template <class T> std::shared_ptr<T> EntryOfType(std::shared_ptr<CTrieSearchData> entry)
{
    if (entry == nullptr || entry->getType() != EntryClassOf<T>::kType)
        return nullptr;
    return std::static_pointer_cast<T>(std::move(entry));
}
}  // namespace Search
