/*
 * Answers questions about one route element from its graph element's attributes and geometry, and
 * finds its street name through the map reader. The name is looked up on first need, either at
 * once from a road already loaded or asynchronously, and both ways fill the same cache. The cache
 * has its own mutex, which is released during map reads, so two threads may read the same name;
 * the first one stored wins. An empty name counts as not yet read and is looked up again at the
 * next call.
 */
#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Log/Log.h"

#include <stdexcept>

namespace RouteCompute::Track
{
namespace
{
using NamePtr = MapReader::IName::Ptr;

Library::LONGPOSITION WithoutHeight(const Library::LONGPOSITION_XYZ& position)
{
    // An invalid position gives a default one, so its raw coordinates are never passed on as if
    // they were a place.
    return position.IsValid() ? Library::LONGPOSITION(position.lX, position.lY) : Library::LONGPOSITION();
}

// Waits for the name of that type; a missing name is the empty text.
Root::CString ReadName(const MapReader::IRoadExtended& road, MapReader::IName::ENameType type)
{
    Library::CFuture<NamePtr> read = road.GetName(type);
    // Blocks until the name read has finished. A failed read throws, and the exception passes
    // through GetStreetName to its caller; a read that succeeds without a name only logs and gives
    // the empty text.
    read.Wait();
    if (read.HasException())
    {
        throw std::logic_error("Could not get road name, maps are incomplete.");
    }
    const NamePtr name = read.GetValue();
    if (!name)
    {
        MORVA_LOG(Error) << "Routing: Could not get road name from WP part.";
        return Root::CString();
    }
    return name->ToString();
}
}  // namespace

CWPPartElementCommon::CWPPartElementCommon() = default;

CWPPartElementCommon::CWPPartElementCommon(const CGraphElement& element) : m_graphElement(element) {}

CWPPartElementCommon::CWPPartElementCommon(const CGraphElement& element, MapReader::ISDKMapReader& names)
    : m_graphElement(element), m_pNames(&names)
{
}

// The members are listed by hand, so a new one must be added here or the copy gets its default.
// m_pStreetName is left out on purpose: its default initializer makes a fresh cache, and sharing
// the pointer would tie both elements to one.
CWPPartElementCommon::CWPPartElementCommon(const CWPPartElementCommon& other)
    : Routing::CWPPartElementInterface(other), m_boundary(other.m_boundary), m_geometry(other.m_geometry),
      m_graphElement(other.m_graphElement), m_pNames(other.m_pNames), m_nFlags(other.m_nFlags),
      m_bInverseGeometry(other.m_bInverseGeometry)
{
    // Only the source needs locking, since no other thread can know the new cache yet.
    const std::lock_guard<std::mutex> lock(other.m_pStreetName->mutex);
    m_pStreetName->name = other.m_pStreetName->name;
}

CWPPartElementCommon::~CWPPartElementCommon() = default;

uint32_t CWPPartElementCommon::Attribute(int attribute) const
{
    // The yes-or-no getters take any nonzero value as yes; road class and speed category keep the
    // low eight bits.
    return m_graphElement.m_attributes.GetAttribute(attribute);
}

uint8_t CWPPartElementCommon::GetRoadClass() const
{
    return static_cast<uint8_t>(Attribute(MapReader::RoadClass));
}

uint8_t CWPPartElementCommon::GetSpeedCategory() const
{
    return static_cast<uint8_t>(Attribute(MapReader::SpeedCategory));
}

bool CWPPartElementCommon::IsTollRoad() const
{
    return Attribute(MapReader::TollRoad) != 0;
}

bool CWPPartElementCommon::IsFerry() const
{
    return Attribute(MapReader::Ferry) != 0;
}

bool CWPPartElementCommon::IsSpecialArea() const
{
    return Attribute(MapReader::SpecialArea) != 0;
}

bool CWPPartElementCommon::IsControledAccess() const
{
    return Attribute(MapReader::ControlledAccess) != 0;
}

bool CWPPartElementCommon::IsPaved() const
{
    return Attribute(MapReader::PavedRoad) != 0;
}

bool CWPPartElementCommon::IsRamp() const
{
    return Attribute(MapReader::Ramp) != 0;
}

bool CWPPartElementCommon::IsUrban() const
{
    return Attribute(MapReader::Urban) != 0;
}

bool CWPPartElementCommon::IsTunnel() const
{
    return Attribute(MapReader::Brunnel) != 0;
}

Library::LONGPOSITION CWPPartElementCommon::GetFromXYPosition() const
{
    return WithoutHeight(m_graphElement.GetFromPosition());
}

Library::LONGPOSITION CWPPartElementCommon::GetToXYPosition() const
{
    return WithoutHeight(m_graphElement.GetToPosition());
}

bool CWPPartElementCommon::GetBoundary(Library::LONGRECT& rect) const
{
    // The caller's rectangle is overwritten even when the answer is false.
    rect = m_geometry.Boundary();
    return rect.IsValid();
}

MapReader::CObjectId CWPPartElementCommon::NamedRoadId() const
{
    // An end road offset of 0 means there is no separate end road, and the element's own road
    // gives the name.
    return m_graphElement.m_nEndRoadOffset != 0 ? m_graphElement.GetEndRoadId() : m_graphElement.GetRoadId();
}

Root::CString CWPPartElementCommon::GetStreetName()
{
    {
        // The inner block frees the mutex before the map is asked; it is locked again further
        // down, and holding it would also block an asynchronous read that is about to store its
        // name.
        const std::lock_guard<std::mutex> lock(m_pStreetName->mutex);
        if (!m_pStreetName->name.IsEmpty())
        {
            return m_pStreetName->name;
        }
    }
    if (!m_pNames)
    {
        return Root::CString();
    }
    // Only a road already at hand: this read never waits for the map.
    Library::CFuture<std::shared_ptr<MapReader::IRoadExtended>> found = m_pNames->GetExtendedRoad(NamedRoadId());
    // Nothing is cached on this way out, so a later call can succeed once the road has been
    // loaded.
    if (!found.IsReady() || found.HasException())
    {
        return Root::CString();
    }
    const std::shared_ptr<MapReader::IRoadExtended> road = found.GetValue();
    if (!road)
    {
        return Root::CString();
    }
    Root::CString name = ReadName(*road, MapReader::IName::StreetName);
    if (name.IsEmpty())
    {
        name = ReadName(*road, MapReader::IName::FirstFurtherName);
    }
    const std::lock_guard<std::mutex> lock(m_pStreetName->mutex);
    // GetStreetNameAsync or another caller may have stored a name since the first check. Keeping
    // it gives all callers the same text.
    if (m_pStreetName->name.IsEmpty())
    {
        m_pStreetName->name = name;
    }
    return m_pStreetName->name;
}

Library::CFuture<Root::CString> CWPPartElementCommon::GetStreetNameAsync()
{
    // The steps below capture this pointer and not the element, so they can still store the name
    // after the element has been destroyed.
    const std::shared_ptr<NameCache> cache = m_pStreetName;
    {
        const std::lock_guard<std::mutex> lock(cache->mutex);
        if (!cache->name.IsEmpty())
        {
            return Library::MakeReadyFuture(cache->name);
        }
    }
    if (!m_pNames)
    {
        return Library::MakeReadyFuture(Root::CString());
    }
    return m_pNames->GetExtendedRoad(NamedRoadId())
        .Then(
            [](Library::CFuture<std::shared_ptr<MapReader::IRoadExtended>> found)
            {
                const std::shared_ptr<MapReader::IRoadExtended> road = found.GetValue();
                if (!road)
                {
                    // A missing road travels on as a null name, which the last step turns into the
                    // empty text without caching it.
                    return Library::MakeReadyFuture(NamePtr());
                }
                return road->GetName(MapReader::IName::StreetName)
                    .Then(
                        [road](Library::CFuture<NamePtr> street)
                        {
                            // The captured road keeps the object alive until this step, which may
                            // have to ask it for the second name. A street name that is missing or
                            // empty leads to FirstFurtherName, the same fallback as in
                            // GetStreetName.
                            NamePtr name = street.GetValue();
                            return name && !name->ToString().IsEmpty()
                                       ? Library::MakeReadyFuture(std::move(name))
                                       : road->GetName(MapReader::IName::FirstFurtherName);
                        },
                        Library::InlineExecutor());
            },
            Library::InlineExecutor())
        .Then(
            [cache](Library::CFuture<NamePtr> read)
            {
                const NamePtr name = read.GetValue();
                if (!name)
                {
                    return Root::CString();
                }
                const std::lock_guard<std::mutex> lock(cache->mutex);
                // If GetStreetName was quicker, its name stays and is returned in place of the one
                // just read.
                if (cache->name.IsEmpty())
                {
                    cache->name = name->ToString();
                }
                return cache->name;
            },
            Library::InlineExecutor());
}
}  // namespace RouteCompute::Track
