/*
 * Builds the table of drawing styles for POI types from the skin. For each numbered type the
 * loader turns the enum constant's name into a category key, asks the given callback for the
 * type's group, and looks that up in the same way. The two styles are then merged into one value
 * per type, so the result holds copies and later lookups need no skin access.
 */
#include "Map/Source/Map/Objects/Styles/PoiTypeStyles.h"

#include "Renderer/Source/Skin/CSkinManager.h"

#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/RTTIDeclare.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

namespace Map
{
namespace
{
bool IsUnsetLevel(float level)
{
    // The tolerance is FLT_EPSILON, about 1.2e-7, for levels up to 1 and grows with larger ones,
    // so 0.0000001 counts as unset while 0.5 does not.
    return std::fabs(level) <= std::max(1.0f, std::fabs(level)) * FLT_EPSILON;
}

// "Museum" of "MapReader::EPoiType::Museum".
std::string ShortName(const Root::CEnumInfo& info, int64_t value)
{
    const char* name = info.GetEnumConst(value);
    // A number without a constant has no name, and building a std::string from null is undefined.
    if (name == nullptr)
        return {};
    const std::string full(name);
    const size_t colons = full.rfind("::");
    // In "MapReader::EPoiType::Museum" the last "::" is at 19, so the name starts at 21.
    return colons == std::string::npos ? full : full.substr(colons + 2);
}

template <class T> Library::ResPtr<T> Style(Library::CSkinManager& skins, const std::string& key)
{
    return Library::ResPtr<T>(skins.Get(Root::CString(key)));
}
}  // namespace

CPoiBase MergedPoiStyle(const CPoiCategory& category, const CPoiGroup* group)
{
    CPoiBase merged = category;
    // A disabled category must leave here, since the last assignment below would otherwise switch
    // it on again with its group's flag.
    if (group == nullptr || !category.mEnabled)
        return merged;
    if (IsUnsetLevel(merged.mZoomLevelMax))
        merged.mZoomLevelMax = group->mZoomLevelMax;
    if (merged.mPriority == 0)
        merged.mPriority = group->mPriority;
    if (merged.mIcon.IsEmpty())
        merged.mIcon = group->mIcon;
    if (merged.mColor == 0)
        merged.mColor = group->mColor;
    // False cannot be told from a key left out, so a category cannot refuse what its group turns
    // on.
    if (!merged.mShowWithoutText)
        merged.mShowWithoutText = group->mShowWithoutText;
    // Not a fallback like the others: a disabled group disables each of its categories.
    merged.mEnabled = group->mEnabled;
    return merged;
}

std::map<MapReader::EPoiType, CPoiBase>
LoadPoiTypeStyles(Library::CSkinManager& skins, const std::function<MapReader::EPoiGroup(MapReader::EPoiType)>& groupOf)
{
    const Root::CEnumInfo& types = Root::CEnumRegistration<MapReader::EPoiType>::m_enumInfo;
    const Root::CEnumInfo& groups = Root::CEnumRegistration<MapReader::EPoiGroup>::m_enumInfo;
    std::map<MapReader::EPoiType, CPoiBase> styles;
    for (int64_t value = 1; value <= 229; ++value)
    {
        const std::string name = ShortName(types, value);
        // Gaps in the numbering are skipped without a log entry, unlike a named type that has no
        // category.
        if (name.empty())
            continue;
        const Library::ResPtr<CPoiCategory> category = Style<CPoiCategory>(skins, "map/pois/categories/" + name);
        if (category.Get() == nullptr)
        {
            MORVA_LOG(Error) << "Could not find POI category, id=" << name;
            continue;
        }
        const auto type = static_cast<MapReader::EPoiType>(value);
        const std::string groupName = ShortName(groups, static_cast<int64_t>(groupOf(type)));
        const Library::ResPtr<CPoiGroup> group = Style<CPoiGroup>(skins, "map/pois/groups/" + groupName);
        if (group.Get() == nullptr)
            MORVA_LOG(Error) << "Could not find POI group, id=" << groupName;
        // The group may be null here; the merge then returns the category's own values.
        styles.emplace(type, MergedPoiStyle(*category.Get(), group.Get()));
    }
    return styles;
}
}  // namespace Map
