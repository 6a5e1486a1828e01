#pragma once

#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"

#include <memory>
#include <mutex>

namespace Library
{
class IExecutor;
}  // namespace Library
namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace Search
{
// A road found near a queried position. Made by the selection manager inside a shared pointer; its description
// is read on first request, through the map reader that found the road and on the search module's pool, and kept
// (the read holds the result weakly).
class CReverseSearchResult final : public IReverseSearchResult,
                                   public std::enable_shared_from_this<CReverseSearchResult>
{
public:
    CReverseSearchResult(std::shared_ptr<MapReader::IRoadExtended> road, double distance,
                         const Library::LONGPOSITION& position, int snapIndex, MapReader::ISDKMapReader* reader,
                         Library::IExecutor* pool);

    double GetDistance() const override { return m_distance; }
    Library::LONGPOSITION GetPosition() const override;
    Library::LONGPOSITION GetReferencedPosition() const override;
    std::shared_ptr<MapReader::IRoadExtended> GetRoadData() const override { return m_ptrRoad; }
    int32_t GetGeometrySnapIndex() const override;
    Library::CFuture<IReverseSearchDetail::Ptr> GetDescription() override;
    void UpdateData(const Library::LONGPOSITION& position, const Library::LONGPOSITION& refPosition,
                    int snapIndex) override;

    MapReader::ISDKMapReader& Reader() const { return *m_pReader; }
    Library::IExecutor& Pool() const { return *m_pPool; }
    void SetRefPosition(const Library::LONGPOSITION& refPosition);
    void SetDescription(IReverseSearchDetail::Ptr detail);

private:
    const std::shared_ptr<MapReader::IRoadExtended> m_ptrRoad;
    const double m_distance;
    MapReader::ISDKMapReader* const m_pReader;
    Library::IExecutor* const m_pPool;
    // Positions, snap index and the kept description are read and written from several threads.
    mutable std::mutex m_mutex;
    Library::LONGPOSITION m_position;
    Library::LONGPOSITION m_refPosition = Library::LONGPOSITION::Invalid;
    int32_t m_nSnapIndex;
    IReverseSearchDetail::Ptr m_ptrDetail;
};
}  // namespace Search
