#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Root/Source/String/CString.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <set>

namespace Search
{
class CSearchDataProviders;

// One text search: the text as typed and what limits its results.
//
//   Search::CSearchRequest request("Boulevard des Moul", {742500, 4374200});
//   request.SetMaxResults(20);
//   request.SetCountryFilter({Library::CIso("mco")});
class CSearchRequest
{
public:
    // One bit per index type (SearchData::Type).
    using TypeSet = std::bitset<9>;

    enum EMatchMethod : uint32_t
    {
        ExactThenFuzzy = 0,
        ExactOnly = 1,
        FuzzyOnly = 2,
    };
    enum ERegionFilter : uint32_t
    {
        Europe = 0,
        America = 1,
        AnyRegion = 2,
    };

    explicit CSearchRequest(Root::CString input, const Library::LONGPOSITION& position = Library::LONGPOSITION::Invalid)
        : m_input(std::move(input)), m_position(position)
    {
    }

    // Text from an application or the network is searched only so far, whatever its length: the first
    // kMaxInputLength characters (code points) of the input, and of each of its words the first kMaxWordLength,
    // before any index is walked or any word fuzzily matched. No index word is longer.
    static constexpr uint32_t kMaxInputLength = 256;
    static constexpr uint32_t kMaxWordLength = 64;

    const Root::CString& GetInput() const { return m_input; }
    // The reference position of distances; invalid by default.
    const Library::LONGPOSITION& GetPosition() const { return m_position; }
    // Results must lie inside it; the default (an invalid rectangle) means no boundary.
    const Library::LONGRECT& GetBoundary() const { return m_boundary; }
    // The caller's contacts, favourites, history and custom POIs; none by default.
    std::shared_ptr<CSearchDataProviders> GetDataProviders() const { return m_dataProviders; }
    uint32_t GetMaxResults() const { return m_nMaxResults; }
    // Whether the online service may answer.
    bool IsOnline() const { return m_bOnline; }
    EMatchMethod GetMatchMethod() const { return m_matchMethod; }
    // The language of names (a tag such as "fr-FR"); empty for the engine's current language.
    const Root::CString& GetLanguageTag() const { return m_languageTag; }
    ERegionFilter GetRegionFilter() const { return m_regionFilter; }
    // The maps searched; empty for every map.
    const std::set<Library::CIso>& GetCountryFilter() const { return m_countryFilter; }
    // The key of the search among the running ones: a new search of the same id cancels the one running.
    const Root::CString& GetId() const { return m_id; }
    // Every type by default.
    const TypeSet& GetAllowedTypes() const { return m_allowedTypes; }

    void SetPosition(const Library::LONGPOSITION& position) { m_position = position; }
    void SetBoundary(const Library::LONGRECT& boundary) { m_boundary = boundary; }
    void SetDataProviders(std::shared_ptr<CSearchDataProviders> providers) { m_dataProviders = std::move(providers); }
    void SetMaxResults(uint32_t maxResults) { m_nMaxResults = maxResults; }
    void SetOnline(bool online) { m_bOnline = online; }
    void SetMatchMethod(EMatchMethod method) { m_matchMethod = method; }
    void SetLanguageTag(Root::CString tag) { m_languageTag = std::move(tag); }
    void SetRegionFilter(ERegionFilter filter) { m_regionFilter = filter; }
    void SetCountryFilter(std::set<Library::CIso> filter) { m_countryFilter = std::move(filter); }
    void SetId(Root::CString id) { m_id = std::move(id); }
    void SetAllowedTypes(const TypeSet& types) { m_allowedTypes = types; }

private:
    Root::CString m_input;
    Library::LONGPOSITION m_position;
    Library::LONGRECT m_boundary;
    std::shared_ptr<CSearchDataProviders> m_dataProviders;
    uint32_t m_nMaxResults = 10;
    bool m_bOnline = false;
    EMatchMethod m_matchMethod = ExactThenFuzzy;
    Root::CString m_languageTag;
    ERegionFilter m_regionFilter = AnyRegion;
    std::set<Library::CIso> m_countryFilter;
    Root::CString m_id;
    TypeSet m_allowedTypes = TypeSet().set();
};
}  // namespace Search
