/*
 * Turns the pieces of a street record into lines by walking the neighbour table. Each round of
 * BuildPolylines picks an unused piece, lets ConstructSinglePolyline grow m_current from it
 * through MergeGeometry, and passes the result to Emit, which keeps or drops it. m_used and
 * m_usedCount change together and decide when the work is done; the valid flags in the caller's
 * table are altered on the way.
 */
#include "Map/Source/Map/Groups/World/Roads/Labels/StreetBuilder.h"

#include "Map/Source/Map/Groups/World/Roads/Labels/CStreetNameData.h"
#include "Map/Source/Map/Utils/Math/PathFilter.h"

#include "Library/Source/Geo/Geometry.h"

#include <optional>

namespace Map
{
namespace
{
// A shorter line leaves no room for a name.
constexpr double kMinLineLength = 30.0;
// Thinning keeps every point farther than this from its chord (1e-5 degree).
constexpr float kSimplifyTolerance = 0.5f;
constexpr float kNameInTheMiddle = 0.5f;
}  // namespace

StreetBuilder::Lines StreetBuilder::BuildPolylines(const CStreetNameData& record, StreetNeighbours& neighbours)
{
    const auto& geometries = record.GetGeometries();
    m_used.assign(geometries.size(), false);
    m_usedCount = 0;
    Lines lines;
    // Ends because every round uses at least its start piece, and a round without a start uses up
    // all that remain.
    while (m_usedCount < geometries.size())
    {
        m_current.clear();
        std::optional<uint64_t> start;
        for (const auto& [index, touching] : neighbours)
        {
            // A piece with one neighbour is the end of a chain. Starting chain 0-1-2 at piece 1
            // would walk to 0 and stop there, leaving 2 as a separate line.
            if (touching.size() == 1 && !m_used[index])
            {
                start = index;
                break;
            }
        }
        for (auto entry = neighbours.begin(); !start && entry != neighbours.end(); ++entry)
        {
            if (!m_used[entry->first])
                start = entry->first;
        }
        if (start)
        {
            ConstructSinglePolyline(record, neighbours, *start);
            Emit(lines);
            continue;
        }
        // Every piece in the table is used by now, so those left touch nothing and each stands
        // alone.
        for (size_t index = 0; index < geometries.size(); ++index)
        {
            if (m_used[index])
                continue;
            m_current = geometries[index];
            Emit(lines);
            m_used[index] = true;
            ++m_usedCount;
        }
    }
    return lines;
}

void StreetBuilder::ConstructSinglePolyline(const CStreetNameData& record, StreetNeighbours& neighbours,
                                            uint64_t start)
{
    MergeGeometry(record, start, /*dropCommonPoint=*/false);
    uint64_t walk = start;
    // The count bounds the walk, as a failed join also takes a round without using a piece.
    for (size_t attempt = 0; attempt < record.GetGeometries().size(); ++attempt)
    {
        const auto touching = neighbours.find(walk);
        if (touching == neighbours.end())
            return;
        SpatialKey* next = nullptr;
        for (SpatialKey& key : touching->second)
        {
            if (!m_used[key.index] && key.valid)
            {
                next = &key;
                break;
            }
        }
        if (!next)
            return;
        walk = next->index;
        // Fails at junctions: if pieces 0, 1 and 2 meet in one point, joining 0 and 1 puts that
        // point inside the line, where 2 cannot attach. Piece 2 stays unused and starts a line
        // later.
        if (!MergeGeometry(record, walk, /*dropCommonPoint=*/true))
            next->valid = false;
    }
}

bool StreetBuilder::MergeGeometry(const CStreetNameData& record, uint64_t index, bool dropCommonPoint)
{
    const CStreetNameData::Geometry& piece = record.GetGeometries()[index];
    const auto skip = std::ptrdiff_t(dropCommonPoint && !piece.empty() ? 1 : 0);
    // The back is tested before the front, so a piece that closes a ring is appended and the line
    // ends on its first point. A piece stored the other way is reversed: line P,Q and piece R,Q
    // give P,Q,R.
    if (m_current.empty() || (!piece.empty() && m_current.back() == piece.front()))
        m_current.insert(m_current.end(), piece.begin() + skip, piece.end());
    else if (!piece.empty() && m_current.back() == piece.back())
        m_current.insert(m_current.end(), piece.rbegin() + skip, piece.rend());
    else if (!piece.empty() && m_current.front() == piece.front())
        m_current.insert(m_current.begin(), piece.rbegin(), piece.rend() - skip);
    else if (!piece.empty() && m_current.front() == piece.back())
        m_current.insert(m_current.begin(), piece.begin(), piece.end() - 1);
    else
        return false;
    m_used[index] = true;
    ++m_usedCount;
    return true;
}

void StreetBuilder::Emit(Lines& lines) const
{
    // Dropping a line here does not free its pieces; they count as used either way.
    if (m_current.size() < 2)
        return;
    // Measured only as far as the shortest line that is kept: each step is a great-circle distance.
    double length = 0;
    for (size_t i = 0; i + 1 < m_current.size() && length <= kMinLineLength; ++i)
        length += Library::Geometry::HaversineDistance(m_current[i], m_current[i + 1]);
    if (length <= kMinLineLength)
        return;
    std::vector<Library::LONGPOSITION> thinned;
    PathFilter::SimplifyPolyline(m_current, thinned, kSimplifyTolerance);
    lines.push_back(std::make_shared<const StreetPolyline>(thinned, std::vector<float>{kNameInTheMiddle}));
}
}  // namespace Map
