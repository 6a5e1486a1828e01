/*
 * Turns a data source into POI objects that carry indices instead of texts. IndexPois walks the
 * source once, in index order, and fills one CSparsePoiTables, which it passes to each POI it
 * creates. The interning helpers hold references to the vectors they fill, so those vectors must
 * outlive them and grow only through them. Icon names go into the result and not into the shared
 * tables.
 */
#include "MapReader/Source/MapReader/CustomContent/Internal/SparsePoiIndexing.h"

#include "Root/Source/Log/Log.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace MapReader::CustomSparsePoi
{
namespace
{
// Gives each text one index in its table, appending the texts not seen before.
class CTextInterning
{
public:
    // Texts already in the table keep their positions. The names table starts with the empty name,
    // so an unnamed POI gets index 0; the icon table starts empty, so the first icon gets 0.
    explicit CTextInterning(std::vector<Root::CString>& table) : m_table(table)
    {
        for (size_t index = 0; index < table.size(); ++index)
            m_indices.emplace(table[index], static_cast<long long>(index));
    }

    long long Get(const Root::CString& text)
    {
        // The size before the push is the position the text will take. With only the empty name
        // present, "Cafe" gets 1, and a second "Cafe" gets 1 again without growing the table.
        const auto [found, added] = m_indices.try_emplace(text, static_cast<long long>(m_table.size()));
        if (added)
            m_table.push_back(text);
        return found->second;
    }

private:
    std::vector<Root::CString>& m_table;
    std::map<Root::CString, long long> m_indices;
};

// Parses each visibility text once; a corrupted text is parsed, and logged, for every POI that carries it.
class CVisibilityInterning
{
public:
    explicit CVisibilityInterning(std::vector<CVisibilityRanges>& table) : m_table(table) {}

    short Get(const CCustomPoi& poi)
    {
        const auto found = m_indices.find(poi.visibility);
        if (found != m_indices.end())
            return found->second;
        std::optional<CVisibilityRanges> ranges = ParseVisibility(poi.visibility);
        if (!ranges)
        {
            MORVA_LOG(Error) << "Custom poi: corrupted visibility id=" << poi.id << " visibility=" << poi.visibility;
            return kEveryLevel;
        }
        // The largest index a short holds is 32767. A table of 32767 entries still takes one more,
        // at index 32767; with 32768 entries it is full.
        if (m_table.size() > size_t(std::numeric_limits<int16_t>::max()))
        {
            MORVA_LOG(Error) << "Custom poi: no room for visibility id=" << poi.id << " visibility=" << poi.visibility;
            return kEveryLevel;
        }
        const auto index = static_cast<short>(m_table.size());
        m_table.push_back(std::move(*ranges));
        m_indices.emplace(poi.visibility, index);
        return index;
    }

private:
    static constexpr short kEveryLevel = 0;

    std::vector<CVisibilityRanges>& m_table;
    // Seeding the empty text means a POI without visibility never reaches the parser. It relies on
    // entry 0 of the table being the range set that contains every level.
    std::map<Root::CString, short> m_indices{{Root::CString(), kEveryLevel}};
};
}  // namespace

CIndexedPois IndexPois(const ISparsePoiDataSource& source)
{
    auto tables = std::make_shared<CSparsePoiTables>();
    tables->identification = source.GetIdentification();
    CIndexedPois indexed;
    CTextInterning names(tables->names);
    CTextInterning icons(indexed.iconNames);
    CVisibilityInterning visibilities(tables->visibilities);
    for (unsigned int index = 0; index < source.Count(); ++index)
    {
        const CCustomPoi poi = source.GetPoiAt(index);
        // Tested before any interning, so a dropped duplicate leaves nothing in the tables; the
        // first POI with an id wins.
        if (indexed.pois.contains(poi.id))
        {
            MORVA_LOG(Warn) << "Custom poi from " << tables->identification.vendor << "with id=" << poi.id
                            << " is not unique. Poi will be ignored.";
            continue;
        }
        CCustomSparsePoi::Indices indices;
        indices.visibility = visibilities.Get(poi);
        indices.name = names.Get(poi.name);
        // Details are not interned: each non-empty one gets its own entry, even when two are
        // equal.
        if (!poi.detail.IsEmpty())
        {
            indices.detail = static_cast<long long>(tables->details.size());
            tables->details.push_back(poi.detail);
        }
        indices.icon = icons.Get(poi.icon);
        // Without an entry point navigation ends at the POI itself.
        const Library::LONGPOSITION entryPoint = poi.entryPoint.value_or(poi.position);
        indexed.pois.emplace(poi.id,
                             std::make_shared<CCustomSparsePoi>(poi.position, entryPoint, indices, poi.iso, tables));
    }
    return indexed;
}
}  // namespace MapReader::CustomSparsePoi
