#pragma once

#include "Waylog/Source/Statistics/Statistics.h"
#include "Waylog/Source/Trip/ITrip.h"
#include "Waylog/Source/Trip/ITripGroup.h"

#include "Library/Source/Geo/LongPosition.h"

#include <memory>
#include <vector>

namespace Waylog
{
// A trip's data and its accessors; the accessors of what the metadata holds parse it first (ParseRawMetadata, of
// the layers above), and the track is loaded from the file when it is not held (LoadGeometry).
class TripData : public ITrip
{
public:
    std::shared_ptr<IStatistics> GetStatistics() override;
    std::shared_ptr<Annotation> GetStartPoint() override;
    std::shared_ptr<Annotation> GetFinishPoint() override;
    const Root::CFilePath& GetIdentifier() const override { return m_fileName; }
    void SetMetadata(const Root::CString& text) override { m_metadata = text; }
    Root::CString GetMetadata() override;
    // The preview of a stored trip is its metadata's: parsed first.
    std::vector<Position::CLocation> GetPreviewGeometry() override;
    std::vector<Position::CLocation> GetGeometry() override;
    void SetRawMetadata(const Root::CString& json) override { m_rawMetadata = json; }

    // The statistics as the trip log fills them.
    const std::shared_ptr<Statistics>& GetTripStatistics() const { return m_statistics; }
    void SetGeometry(std::vector<Position::CLocation>&& geometry) { m_geometry = std::move(geometry); }
    const Root::CString& GetRawMetadata() const { return m_rawMetadata; }
    void SetParentGroup(const std::shared_ptr<ITripGroup>& group) { m_parentGroup = group; }
    // Empty while recording and once the group is gone.
    std::shared_ptr<ITripGroup> GetParentGroup() const { return m_parentGroup.lock(); }

protected:
    std::weak_ptr<ITripGroup> m_parentGroup;
    Root::CFilePath m_fileName;
    std::shared_ptr<Statistics> m_statistics = std::make_shared<Statistics>();
    std::shared_ptr<Annotation> m_startPoint = std::make_shared<Annotation>();
    std::shared_ptr<Annotation> m_finishPoint = std::make_shared<Annotation>();
    Root::CString m_metadata;
    std::vector<Position::CLocation> m_geometry;
    // At most 30 points standing for the track.
    std::vector<Library::LONGPOSITION> m_preview;
    Root::CString m_rawMetadata;
};
}  // namespace Waylog
