/*
 * Resolves the indices a POI carries into names, details and visibility, answering with a fallback
 * value when an index lies outside its table.
 */
#include "MapReader/Source/MapReader/CustomContent/SparsePoiTables.h"

#include "Root/Source/Log/Log.h"

namespace MapReader::CustomSparsePoi
{
IName::Ptr CSparsePoiTables::GetName(long long index) const
{
    if (index < 0 || static_cast<unsigned long long>(index) >= names.size())
    {
        MORVA_LOG(Error) << "Sparse custom poi provider " << identification
                         << " trying to get name from wrong id=" << index;
        return emptyName;
    }
    // The table keeps the text alone, so the name is created with the invalid code.
    return CNameImpl::Create(names[static_cast<size_t>(index)], Library::CIso::GetInvalid());
}

CPoiDetail CSparsePoiTables::GetDetail(long long index) const
{
    // Not logged, unlike a wrong name index, since IndexPois assigns no detail index to a POI
    // whose detail is empty.
    if (index < 0 || static_cast<unsigned long long>(index) >= details.size())
        return CPoiDetail();
    return details[static_cast<size_t>(index)];
}

bool CSparsePoiTables::IsVisible(short index, const Lod& lod) const
{
    if (index < 0 || static_cast<size_t>(index) >= visibilities.size())
        return true;
    return visibilities[static_cast<size_t>(index)].Contains(lod.GetValue());
}
}  // namespace MapReader::CustomSparsePoi
