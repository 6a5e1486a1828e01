#pragma once

#include "MapReader/Source/MapReader/CustomContent/SparsePoiDataSource.h"
#include "Root/Source/Json/JSONObject.h"

#include <optional>
#include <vector>

namespace MapReader::CustomSparsePoi
{
// A POI set the application hands over as one JSON text, checked whole before it is taken: a load either takes
// every POI of the text or leaves none.
//
//   {"name": "cafes", "vendor": "Morva", "version": "1.0",
//    "data": [{"iso": "aut", "pois": [{"id": 7, "name": "Sacher", "lon": 16.37, "lat": 48.2, "icon": "cup",
//                                      "visibility": "0-2", "details": [{"type": "Phone", "value": "+43 1"}]}]}]}
//
//   CJSONPoiDataSource source;
//   if (source.Load(text) == CJSONPoiDataSource::LoadResult::Loaded)
//       provider->InsertData(source);
class CJSONPoiDataSource final : public ISparsePoiDataSource
{
public:
    enum class LoadResult
    {
        Loaded = 0,  // also for an empty "data" array
        NotJson = 1,
        MissingData = 2,
        // A country without a valid "iso".
        InvalidIso = 3,
        // A country without a "pois" array.
        MissingPois = 4,
        // An empty "pois" array, or a POI without a required key, with a value that is not what it should be, or
        // with a detail lacking "type" or "value".
        InvalidPoi = 5,
    };

    // Every failure is logged and leaves no POIs; the set's name, vendor and version are taken from any JSON
    // object. Never throws for any text.
    LoadResult Load(const char* text);
    // The detail attribute of a type text, in any letter case; Comments for a text it does not know.
    static EPoiAttribute Translate(const Root::CString& type);

    CProviderIdentificator GetIdentification() const override { return m_identification; }
    CCustomPoi GetPoiAt(unsigned int index) const override { return m_pois.at(index); }
    unsigned int Count() const override { return static_cast<unsigned int>(m_pois.size()); }

private:
    // Appends the POIs of one country to pois.
    static LoadResult LoadPois(const Library::CIso& iso, const Root::JSONObject& country,
                               std::vector<CCustomPoi>& pois);
    // The POI, or nullopt after logging why not; number is its place in the whole set.
    static std::optional<CCustomPoi> ReadPoi(const Root::JSONObject& poi, const Library::CIso& iso, size_t number);
    // False for a detail without "type" or "value".
    static bool ReadDetails(const Root::JSONObject& poi, CPoiDetail& detail);

    std::vector<CCustomPoi> m_pois;
    CProviderIdentificator m_identification;
};
}  // namespace MapReader::CustomSparsePoi
