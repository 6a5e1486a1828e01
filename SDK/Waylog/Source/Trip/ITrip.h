#pragma once

#include "Waylog/Source/Statistics/IStatistics.h"
#include "Waylog/Source/Trip/Annotation.h"

#include "Position/Source/Position/Location/CLocation.h"
#include "Root/Source/String/CFilePath.h"

#include <memory>
#include <vector>

namespace Waylog
{
// A recorded trip: its statistics, its two ends with their addresses, a preview of at most 30 points, its track and
// a text of the application's own. A stored trip reads its metadata when first asked and its track from its file
// when first asked; one thread uses it at a time.
class ITrip
{
public:
    virtual ~ITrip() = default;

    virtual std::shared_ptr<IStatistics> GetStatistics() = 0;
    virtual std::shared_ptr<Annotation> GetStartPoint() = 0;
    virtual std::shared_ptr<Annotation> GetFinishPoint() = 0;
    // The path of the trip's file.
    virtual const Root::CFilePath& GetIdentifier() const = 0;
    // The application's text; a stored trip's file and group index are rewritten with it.
    virtual void SetMetadata(const Root::CString& text) = 0;
    virtual Root::CString GetMetadata() = 0;
    // One location per preview point, of its position alone.
    virtual std::vector<Position::CLocation> GetPreviewGeometry() = 0;
    // The whole track; loaded from the file when not held.
    virtual std::vector<Position::CLocation> GetGeometry() = 0;
    // Removes a stored trip's file and its entry in its group; a trip being recorded is left alone.
    virtual void Delete() = 0;
    // The metadata JSON as stored, parsed on first need.
    virtual void SetRawMetadata(const Root::CString& json) = 0;
    virtual void ParseRawMetadata() = 0;
    virtual void LoadGeometry() = 0;
};
}  // namespace Waylog
