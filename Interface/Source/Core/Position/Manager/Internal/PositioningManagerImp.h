/*
 * Joins the public positioning calls to the engine's position module: it holds the chosen source
 * and the map matching, and its slot relays the module's fixes to the public signal.
 */
#pragma once

#include "Core/Position/Manager/PositioningManager.h"

#include "PAL/System/Sigslot.h"

#include <memory>

namespace Position
{
struct CLocationBundle;
class ISDKPosition;
}  // namespace Position

namespace Morva::Position
{
class PositioningManagerImp final : public PositioningManager, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    PositioningManagerImp();
    ~PositioningManagerImp() override;

    void StartPositioning() override;
    void StopPositioning() override;
    GeoPosition LastValidLocation() override;
    std::shared_ptr<PositionDataSource> GetPositionDataSource() override;
    void SetPositionDataSource(std::shared_ptr<PositionDataSource> source) override;
    void StartPositionLogging(const std::string& path) override;
    void StopPositionLogging() override;
    const std::shared_ptr<MapMatching>& GetMapMatchingSharedInstance() const override { return m_mapMatching; }

private:
    // On the dispatcher.
    static ::Position::ISDKPosition& RunningModule();
    // Takes the fix out of the bundle by value, because the public signal is emitted later, on the
    // main thread.
    void OnLocation(const ::Position::CLocationBundle& bundle);

    // Empty after an empty pointer was set, so it is tested before use.
    std::shared_ptr<PositionDataSource> m_source;
    // Never replaced, so the reference handed out stays good as long as the manager.
    const std::shared_ptr<MapMatching> m_mapMatching;
};
}  // namespace Morva::Position
