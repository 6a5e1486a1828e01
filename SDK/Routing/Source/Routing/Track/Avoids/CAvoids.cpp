/*
 * Holds the avoid settings of a route search and answers, element by element, whether a road is
 * avoided and at what penalty. Country flags are written and read through CountryOf, so the region
 * table given to UseRegionsOf decides under which code a flag is found. Roads the user avoids are
 * keyed by map and road offset, while the temporary avoids in m_tmpRoadAvoids are keyed by level,
 * map and directed point pair. IsAvoided asks the temporary avoids first and falls back on the
 * user's roads.
 */
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"

#include <array>
#include <cmath>

namespace Routing
{
namespace
{
struct CountryAvoidName
{
    CAvoids::ECountryAvoid avoid;
    const char* text;
};

// Both conversions scan this table, so a new flag needs a row here and a larger array size;
// without a row it turns into the empty text, and its text into none.
constexpr std::array<CountryAvoidName, 7> kNames{{{CAvoids::none, "none"},
                                                  {CAvoids::tolls, "tolls"},
                                                  {CAvoids::ferries, "ferries"},
                                                  {CAvoids::highways, "highways"},
                                                  {CAvoids::specialarea, "specialarea"},
                                                  {CAvoids::country, "country"},
                                                  {CAvoids::unpaved, "unpaved"}}};

}  // namespace

Root::CString CAvoids::ToString(ECountryAvoid avoid)
{
    for (const CountryAvoidName& name : kNames)
    {
        if (name.avoid == avoid)
        {
            return Root::CString(name.text);
        }
    }
    return Root::CString();
}

CAvoids::ECountryAvoid CAvoids::FromString(const Root::CString& text)
{
    for (const CountryAvoidName& name : kNames)
    {
        if (text == name.text)
        {
            return name.avoid;
        }
    }
    return none;
}

// m_pRegions is copied as a plain pointer, so the maps must outlive the copy as well.
CAvoids::CAvoids(const CAvoids& other)
    : m_bAvoidFerries(other.m_bAvoidFerries), m_bAvoidTollRoads(other.m_bAvoidTollRoads),
      m_bAvoidMotorways(other.m_bAvoidMotorways), m_bAvoidUnPavedRoads(other.m_bAvoidUnPavedRoads),
      m_bAvoidSpecialArea(other.m_bAvoidSpecialArea), m_pRegions(other.m_pRegions),
      m_mapUserRoadAvoids(other.m_mapUserRoadAvoids), m_mapCountryAvoids(other.m_mapCountryAvoids)
{
}

CAvoids& CAvoids::operator=(const CAvoids& other)
{
    if (this != &other)
    {
        // Also drops the target's temporary avoids, which no assignment below replaces. Without
        // the self-check above, this would empty the source too.
        RemoveAll();
        m_mapUserRoadAvoids = other.m_mapUserRoadAvoids;
        m_bAvoidFerries = other.m_bAvoidFerries;
        m_bAvoidTollRoads = other.m_bAvoidTollRoads;
        m_bAvoidMotorways = other.m_bAvoidMotorways;
        m_bAvoidUnPavedRoads = other.m_bAvoidUnPavedRoads;
        m_bAvoidSpecialArea = other.m_bAvoidSpecialArea;
        m_pRegions = other.m_pRegions;
        m_mapCountryAvoids = other.m_mapCountryAvoids;
    }
    return *this;
}

void CAvoids::RemoveAll()
{
    m_bAvoidFerries = m_bAvoidTollRoads = m_bAvoidMotorways = m_bAvoidUnPavedRoads = m_bAvoidSpecialArea = false;
    m_mapCountryAvoids.clear();
    m_mapUserRoadAvoids.clear();
    m_tmpRoadAvoids.RemoveAll();
}

void CAvoids::RemoveRoadAvoids()
{
    m_mapUserRoadAvoids.clear();
    m_tmpRoadAvoids.RemoveAll();
}

void CAvoids::RemoveTmpRoadAvoids()
{
    m_tmpRoadAvoids.RemoveAll();
}

Library::CIso CAvoids::CountryOf(const Library::CIso& iso) const
{
    return m_pRegions ? m_pRegions->GetRegionCountryIso(iso) : iso;
}

void CAvoids::UseRegionsOf(const MapReader::IMapManager& maps)
{
    // Must be set before the loop, because CountryOf reads it to translate the stored codes.
    m_pRegions = &maps;
    std::unordered_map<Library::CIso, uint32_t> byCountry;
    // Regions of one country end up under one key, so their flags are OR-ed: tolls (1) from one
    // and ferries (2) from another give the country 3.
    for (const auto& [iso, flags] : m_mapCountryAvoids)
        byCountry[CountryOf(iso)] |= flags;
    m_mapCountryAvoids = std::move(byCountry);
}

void CAvoids::SetCountryAvoid(const Library::CIso& iso, ECountryAvoid avoid)
{
    m_mapCountryAvoids[CountryOf(iso)] |= avoid;
}

void CAvoids::RemoveCountryAvoid(const Library::CIso& iso, ECountryAvoid avoid)
{
    const Library::CIso country = CountryOf(iso);
    uint32_t& flags = m_mapCountryAvoids[country];
    if ((flags & avoid) != 0)
    {
        flags &= ~uint32_t(avoid);
    }
}

bool CAvoids::IsCountryAvoid(const Library::CIso& iso, ECountryAvoid avoid) const
{
    if (m_mapCountryAvoids.empty())
    {
        return false;
    }
    const auto found = m_mapCountryAvoids.find(CountryOf(iso));
    return found != m_mapCountryAvoids.end() && (found->second & avoid) != 0;
}

void CAvoids::AddRoadAvoid(const CGraphElement& element)
{
    if (element.m_nRoadOffset != 0 && element.GetGraphLevel() == 0 && !element.IsArtifStart())
    {
        m_mapUserRoadAvoids.try_emplace({element.GetIso(), element.m_nRoadOffset}, element);
    }
}

void CAvoids::RemoveRoadAvoid(int roadOffset, const Library::CIso& iso)
{
    m_mapUserRoadAvoids.erase({iso, static_cast<uint32_t>(roadOffset)});
}

void CAvoids::AddTmpRoadAvoid(const CRoadAvoid& avoid)
{
    m_tmpRoadAvoids.AddAvoid(avoid);
}

bool CAvoids::ExistAvoidedRoadFromJunction(const CGraphElement& element) const
{
    return m_tmpRoadAvoids.ExistRoadAvoid(element);
}

bool CAvoids::IsAvoided(const CGraphElement& element, float& penalty, bool& soft, CRoadAvoid& avoid) const
{
    if (!element.IsValid())
    {
        return false;
    }
    penalty = 0.0f;
    soft = false;
    // Most searches avoid no road: nothing to look up.
    if (m_tmpRoadAvoids.IsEmpty() && m_mapUserRoadAvoids.empty())
    {
        return false;
    }
    // Asked before the user's roads because a temporary avoid may carry a soft penalty and data of
    // its own, while a user match is a full avoid.
    const CRoadAvoid found = m_tmpRoadAvoids.IsAvoid(element);
    if (found.IsValid())
    {
        penalty = found.GetPenalty();
        // A penalty of 150 is soft; 200, 260 or a NaN is not.
        soft = !std::isnan(penalty) && penalty < CRoadAvoid::kFullAvoid;
        avoid = found;
        return true;
    }
    // Compares map and road offset, not points or level, so a user's road is found even when no
    // temporary avoid was prepared for it.
    if (m_mapUserRoadAvoids.empty() || !m_mapUserRoadAvoids.contains({element.GetIso(), element.m_nRoadOffset}))
    {
        return false;
    }
    // soft is still false from the reset above, which marks this as a full avoid.
    penalty = CRoadAvoid::kFullAvoid;
    return true;
}
}  // namespace Routing
