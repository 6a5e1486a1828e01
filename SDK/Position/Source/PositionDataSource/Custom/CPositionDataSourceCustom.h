#pragma once

#include "Position/Source/Position/Module/Interface/IPositionDataSource.h"

#include <atomic>

namespace Position
{
// The source of positions the application feeds itself: each fix it is given goes out at once, on the caller's
// thread, as the raw location of a bundle that names this source (Custom) and its state. Unlike the simulated
// sources it reads no clock and paces nothing; whoever feeds it decides when a fix is due.
//
//   auto source = std::make_shared<Position::CPositionDataSourceCustom>();
//   position.SetPositionDataSource(source);
//   position.StartUpdating();
//   source->UpdateLocation(fix);
class CPositionDataSourceCustom : public IPositionDataSource
{
public:
    // Emit (Started, Custom) and (Stopped, Custom) on the status signal. Fixes go out in either state.
    void StartUpdating() override;
    void StopUpdating() override;
    // A fed source has nothing to keep running in the background: the flag is ignored and always false.
    void SetBackgroundUpdatesEnabled(bool) override {}
    bool GetBackgroundUpdatesEnabled() override { return false; }

    void UpdateLocation(const CLocation& location);

private:
    CLocationStatus Status() const;

    std::atomic<bool> m_bStarted{false};
};
}  // namespace Position
