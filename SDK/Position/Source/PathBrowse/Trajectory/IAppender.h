#pragma once

#include "Position/Source/PathBrowse/Trajectory/MatchedInfo.h"

#include "Library/Source/Async/CFuture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Position
{
// The source of the matched roads of one trajectory (the roads ahead of a position, an offline route, an online
// route), asked by its MatchedTrajectory for one batch at a time.
class IAppender
{
public:
    using Batch = std::vector<std::shared_ptr<MatchedInfo>>;

    virtual ~IAppender() = default;

    // The roads that follow last, in trajectory order; last is null for the first batch, which starts where the
    // appender starts. An empty batch: nothing can be matched now. A failed future: the batch cannot be built.
    virtual Library::CFuture<Batch> GetNextMatch(std::shared_ptr<MatchedInfo> last) = 0;
    // No further batch will come.
    virtual bool Finished() const = 0;
    // The identity of the trajectory it builds (ITrajectory::Id).
    virtual uint32_t GetId() const = 0;
};
}  // namespace Position
