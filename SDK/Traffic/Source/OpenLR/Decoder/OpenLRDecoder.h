#pragma once

#include "Library/Source/Async/CFutureFwd.h"
#include "Traffic/Source/OpenLR/Data/Location.h"
#include "Traffic/Source/OpenLR/Decoder/CandidateLines.h"
#include "Traffic/Source/OpenLR/Decoder/DecoderContext.h"
#include "Traffic/Source/Struct/OpenLRData.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <set>
#include <vector>

namespace MapReader
{
class IMapManager;
class ISDKMapReader;
}  // namespace MapReader

namespace OpenLR
{
class MapDatabase;

// Carries a batch of traffic records (one tile) from their location part to decoded locations. DecodePrepare reads
// the roads under the whole batch once and finds and rates the candidate lines of every point; Decode then places
// one record.
//
//   OpenLRDecoder decoder(reader, maps, context);
//   decoder.DecodePrepare(records).Then([&](auto prepared) {
//       for (const OpenLRDecoder::OpenLRPreparedData& item : prepared.GetValue()) decoder.Decode(item) ...
//   });
class OpenLRDecoder
{
public:
    struct OpenLRPreparedData
    {
        Traffic::COpenLRData::Ptr m_pData;
        // Null for a record that is skipped: no map of its country is loaded, or it has fewer than two positions.
        std::shared_ptr<CRawLocationReference> m_pRawLocRef;
        std::shared_ptr<CCandidateLinesResultSet> m_pCandidateLines;
        bool m_bFromGeoCoordinates = false;
        bool m_bOnlineMap = false;
        std::set<size_t> m_setRoadRequests;  // the batch's road requests this record's candidates come from
    };

    // Records dropped before decoding, by reason.
    struct Statistics
    {
        std::atomic<uint64_t> m_nNoMap{0};
        std::atomic<uint64_t> m_nTooFewPoints{0};
    };

    OpenLRDecoder(MapReader::ISDKMapReader& reader, const MapReader::IMapManager& maps, const DecoderContext& context);

    // One prepared record per record, in order. A failed road read fails the whole batch.
    Library::CFuture<std::vector<OpenLRPreparedData>> DecodePrepare(
        const std::vector<Traffic::COpenLRData::Ptr>& records) const;
    // The decoded location of a prepared record: a CLineLocation, a CInvalidLocation, or for an online map a
    // CUnmatchedLocation; null for a skipped record and for a polyline record of an online map without polyline.
    Library::CFuture<CLocation::Ptr> Decode(const OpenLRPreparedData& prepared) const;

    // The raw reference of a record; null for a geo-coordinate record of fewer than two positions.
    static std::shared_ptr<CRawLocationReference> GetRawLocationReference(const Traffic::COpenLRData& record,
                                                                          bool& fromGeoCoordinates);

    const Statistics& GetStatistics() const { return *m_pStatistics; }
    const DecoderContext& GetContext() const { return m_context; }

private:
    MapReader::ISDKMapReader& m_reader;
    const MapReader::IMapManager& m_maps;
    DecoderContext m_context;
    std::shared_ptr<const MapDatabase> m_pDatabase;
    std::shared_ptr<Statistics> m_pStatistics;
};
}  // namespace OpenLR
