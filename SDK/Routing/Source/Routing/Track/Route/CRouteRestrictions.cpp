/*
 * Splits the route into runs of neighbouring elements with the same restriction kinds and into
 * stretches of one street name, and lists the countries it passes. The run search turns each
 * element into a bit mask and compares it with the open run, which is stored once the country or
 * the mask changes. Country avoids, when the route has them, replace that element walk entirely.
 */
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include <algorithm>

namespace RouteCompute
{
namespace
{
using Routing::CWPPartRestriction;
using Routing::CWPPartRestrictionEx;

// The flags are independent, so a ferry with a toll gives ferries | tolls, and a paved element
// with none of the other properties gives 0.
int32_t KindOf(const Routing::CWPPartElementInterface& element)
{
    return (element.IsFerry() ? CWPPartRestriction::ferries : 0) |
           (element.IsTollRoad() ? CWPPartRestriction::tolls : 0) |
           (element.IsControledAccess() ? CWPPartRestriction::highways : 0) |
           (element.IsClosed() ? CWPPartRestriction::restricted : 0) |
           (element.IsSpecialArea() ? CWPPartRestriction::specialarea : 0) |
           (!element.IsPaved() ? CWPPartRestriction::unpaved : 0);
}

// An inner of 0 is contained in anything, which is why the ramp case in Restrictions tests for 0
// itself.
bool Contains(int32_t outer, int32_t inner)
{
    return (outer & inner) == inner;
}
}  // namespace

std::vector<CWPPartRestrictionEx> CRoute::Restrictions(const Library::CIso& iso) const
{
    return Restrictions(kAllParts, iso);
}

// Fills in only the type; place, lengths and element count keep their defaults. The country has to
// match exactly, so an empty iso is no wildcard here.
std::vector<CWPPartRestrictionEx> CRoute::CountryAvoidRuns(const Library::CIso& iso) const
{
    std::vector<CWPPartRestrictionEx> runs;
    for (const auto& [country, avoid] : m_countryAvoids)
    {
        if (country == iso)
        {
            CWPPartRestrictionEx run;
            run.m_eType = CWPPartRestriction::FromString(Routing::CAvoids::ToString(avoid));
            runs.push_back(run);
        }
    }
    return runs;
}

std::vector<CWPPartRestrictionEx> CRoute::Restrictions(size_t partIndex, const Library::CIso& iso) const
{
    if (!m_countryAvoids.empty())
    {
        return CountryAvoidRuns(iso);
    }
    constexpr int32_t kMotorway = CWPPartRestriction::highways;
    std::vector<CWPPartRestrictionEx> runs;
    CWPPartRestrictionEx run;
    double routeLength = 0.0;
    double routeDuration = 0.0;
    Library::CIso previousIso;
    bool previousRamp = false;
    // The element count is kept outside the run and written only here, so a run is complete only
    // after this step.
    const auto close = [&runs](CWPPartRestrictionEx& current, size_t count)
    {
        if (current.IsValid())
        {
            current.m_nElementCount = count;
            runs.push_back(current);
        }
    };
    size_t count = 0;
    for (size_t i = 0; i < m_parts.size(); ++i)
    {
        const PartPtr& part = m_parts[i];
        if (!part)
        {
            continue;
        }
        // The totals grow before the part filter, so start distance and time count from the start
        // of the route even when one part is asked for.
        routeLength += part->GetLength();
        routeDuration += part->GetDuration();
        if (partIndex != kAllParts && partIndex != i)
        {
            continue;
        }
        for (size_t j = 0; j < part->GetPartsCount(); ++j)
        {
            const Routing::CWPPartElementInterface* element = part->GetPart(j);
            // Skipped elements leave the open run and the previous values untouched: they neither
            // end a run nor count in it.
            if (!element || (!iso.IsEmpty() && element->GetMapIso() != iso))
            {
                continue;
            }
            int32_t kind = KindOf(*element);
            const bool sameCountry = element->GetMapIso() == previousIso;
            const bool afterRamp = previousRamp && run.IsValid();
            // Motorway, ramp, motorway: the second motorway opens a new run even with an equal
            // mask.
            bool startNew = afterRamp && !element->IsRamp() && (kind & run.m_eType & kMotorway) != 0;
            if (!startNew && sameCountry && run.IsValid())
            {
                // A ramp with some of the run's kinds joins it unchanged: one with only tolls does
                // not split a highways | tolls run, while one with mask 0 does.
                if (element->IsRamp() && kind != 0 && Contains(run.m_eType, kind))
                {
                    kind = run.m_eType;
                }
                else if (afterRamp && Contains(kind, run.m_eType))
                {
                    // After a ramp the run takes the wider mask of the road it leads to, so a
                    // tolls run becomes tolls | highways as a whole.
                    run.m_eType = static_cast<CWPPartRestriction::ERestType>(kind);
                }
                else if (kind != run.m_eType && (kind & kMotorway) != 0 && (run.m_eType & kMotorway) != 0)
                {
                    // On a motorway kinds add up: highways followed by highways | tolls stays one
                    // run. kind is set to the union too, or the comparison below would split the
                    // run.
                    run.m_eType = static_cast<CWPPartRestriction::ERestType>(run.m_eType | kind);
                    kind = run.m_eType;
                }
            }
            if (!sameCountry || startNew || kind != run.m_eType)
            {
                close(run, count);
                run = CWPPartRestrictionEx();
                run.m_eType = static_cast<CWPPartRestriction::ERestType>(kind);
                run.m_nPartIndex = i;
                run.m_nElementIndex = j;
                // The start of the part, not of the run: with parts of 1000 and 500 metres, a run
                // beginning in the second gets 1500 - 500 = 1000.
                run.m_dPartStartDistance = routeLength - part->GetLength();
                run.m_dPartStartTime = routeDuration - part->GetDuration();
                count = 0;
            }
            run.m_dLength += element->GetLength();
            run.m_dDuration += element->GetDuration();
            ++count;
            previousIso = element->GetMapIso();
            previousRamp = element->IsRamp();
        }
    }
    // No later element closes the last run.
    close(run, count);
    return runs;
}

// Appends to out without clearing it. An unnamed element ends a street, so A, unnamed, A gives two
// entries. partIndex must name an existing part.
void CRoute::StreetsOnRoute(size_t partIndex, size_t fromElement, std::vector<Routing::StreetOffset>& out) const
{
    const Routing::CTrackWPPartInterface& part = *m_parts[partIndex];
    size_t e = fromElement;
    while (e < part.GetPartsCount())
    {
        const Root::CString name = part.GetPart(e)->GetStreetName();
        if (name.IsEmpty())
        {
            ++e;
            continue;
        }
        Routing::StreetOffset street{e, e, 0.0};
        // Starts at e itself, whose name matches, so end passes first and the outer loop advances.
        while (street.end < part.GetPartsCount() && part.GetPart(street.end)->GetStreetName() == name)
        {
            street.length += part.GetPart(street.end)->GetLength();
            ++street.end;
        }
        out.push_back(street);
        e = street.end;
    }
}

std::vector<Library::CIso> CRoute::GetTransitCountries() const
{
    std::vector<Library::CIso> countries;
    const auto add = [&countries](const Library::CIso& iso)
    {
        // Keeps the order of first appearance: a route through A, B and A again gives A, B.
        if (!iso.IsEmpty() && std::find(countries.begin(), countries.end(), iso) == countries.end())
        {
            countries.push_back(iso);
        }
    };
    if (m_eService != Routing::Offline)
    {
        for (const auto& [iso, avoid] : m_countryAvoids)
        {
            add(iso);
        }
        return countries;
    }
    Library::CIso previous;
    for (const PartPtr& part : m_parts)
    {
        for (size_t j = 0; j < part->GetPartsCount(); ++j)
        {
            const Routing::CWPPartElementInterface* element = part->GetPart(j);
            // Remembering the last country spares the search in add for each neighbour within it.
            if (element && element->GetMapIso() != previous)
            {
                previous = element->GetMapIso();
                add(previous);
            }
        }
    }
    return countries;
}
}  // namespace RouteCompute
