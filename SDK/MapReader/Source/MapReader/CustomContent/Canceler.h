#pragma once

#include "MapReader/Source/MapReader/MapContent/Canceler.h"

#include <atomic>

namespace MapReader::CustomSparsePoi
{
// Stops the walk of a rectangle request between two POIs; the caller cancels while a worker walks.
class CCanceler final : public ICanceler
{
public:
    void Cancel() override { m_bCancelled = true; }
    bool IsCancelled() const { return m_bCancelled; }

private:
    std::atomic<bool> m_bCancelled{false};
};
}  // namespace MapReader::CustomSparsePoi
