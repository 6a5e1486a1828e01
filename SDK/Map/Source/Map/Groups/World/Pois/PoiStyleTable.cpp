/*
 * Turns the skin's POI styles into a table indexed by type value and gives each entry a unique
 * rank. The entries are filled first, then RankOrder sorts their indices by zoom threshold and
 * style priority, and finally each entry's place in that order replaces its priority. Label views
 * read the rank and the collection group from the table.
 */
#include "Map/Source/Map/Groups/World/Pois/PoiStyleTable.h"

#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/RTTIDeclare.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numeric>

namespace Map
{
namespace
{
constexpr uint32_t kUnstyledColor = 0xFF0000FFu;

// The entry indices by threshold, then by priority. Thresholds that count as one form a run led by its lowest
// value; sorting by the run leaders keeps the order transitive where a chain of near values would not be.
std::vector<size_t> RankOrder(const std::vector<PoiSettings>& table)
{
    std::vector<size_t> order(table.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return table[a].mZoomLevelMax < table[b].mZoomLevelMax; });
    std::vector<float> leader(table.size());
    float runLeader = 0.0f;
    for (size_t place = 0; place < order.size(); ++place)
    {
        const float level = table[order[place]].mZoomLevelMax;
        // The thresholds 5, 5.0000005 and 8 get the leaders 5, 5 and 8, so the first two are
        // ordered by priority alone.
        if (place == 0 || !SamePoiZoomLevel(runLeader, level))
            runLeader = level;
        leader[order[place]] = runLeader;
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        // An exact comparison is enough, because all members of a run carry a copy of the same
        // leader.
        if (leader[a] != leader[b])
            return leader[a] < leader[b];
        return table[a].mPriority < table[b].mPriority;
    });
    return order;
}
}  // namespace

bool SamePoiZoomLevel(float a, float b)
{
    // The 1 in the maximum keeps the tolerance from shrinking to nothing for thresholds near zero.
    return std::fabs(a - b) <= std::max({1.0f, std::fabs(a), std::fabs(b)}) * FLT_EPSILON;
}

// A type not listed falls into Poi, so a new landmark type has to be added here to be placed with
// the others.
ECollectionGroup PoiCollectionGroup(MapReader::EPoiType type)
{
    using MapReader::EPoiType;
    switch (type)
    {
    case EPoiType::Zoo:
    case EPoiType::Shopping_Centre:
    case EPoiType::Stadium:
    case EPoiType::Airport:
    case EPoiType::Bus_Station:
    case EPoiType::Beach:
    case EPoiType::Mountain_Peak:
    case EPoiType::Amusement_Park:
    case EPoiType::Castle:
    case EPoiType::Fortress:
    case EPoiType::Monument:
    case EPoiType::Railway_Station:
    case EPoiType::Petrol_Station:
        return ECollectionGroup::ScreenPoi;
    default:
        return ECollectionGroup::Poi;
    }
}

void PoiStyleTable(std::vector<PoiSettings>& table, const std::map<MapReader::EPoiType, CPoiBase>& styles)
{
    // Once the table has its full size this changes nothing, so pointers into it stay valid when
    // it is rebuilt.
    table.resize(kPoiTypeCount);
    const Root::CEnumInfo& names = Root::CEnumRegistration<MapReader::EPoiType>::m_enumInfo;
    for (size_t value = 1; value < kPoiTypeCount; ++value)
    {
        PoiSettings& entry = table[value];
        entry.mType = MapReader::EPoiType::Unknown;
        entry.mColor = kUnstyledColor;
        if (names.GetEnumConst(static_cast<int64_t>(value)) == nullptr)
            continue;
        const auto type = static_cast<MapReader::EPoiType>(value);
        entry.mType = type;
        const auto style = styles.find(type);
        if (style == styles.end())
            continue;
        entry.mZoomLevelMax = style->second.mZoomLevelMax;
        entry.mPriority = style->second.mPriority;
        entry.mIcon = Root::CStringHashKey(style->second.mIcon);
        entry.mColor = style->second.mColor;
        entry.mShowWithoutText = style->second.mShowWithoutText;
        entry.mEnabled = style->second.mEnabled;
        entry.mCollectionGroup = PoiCollectionGroup(type);
    }
    // The order must be complete before any rank is written, since the sort reads the style
    // priorities that the ranks replace. A type with threshold 5 and priority 9 ranks ahead of one
    // with threshold 8 and priority 1.
    const std::vector<size_t> order = RankOrder(table);
    for (size_t place = 0; place < order.size(); ++place)
        table[order[place]].mPriority = static_cast<int32_t>(place);
}
}  // namespace Map
