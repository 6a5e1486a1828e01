#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamera.h"
#include "PAL/System/Sigslot.h"

#include <memory>
#include <vector>

namespace MapReader
{
// A source of speed cameras: the offline camera database, the online incidents service.
//
//   provider->DataChanged.connect(&manager, &CSpeedCamManager::ProviderDataChanged);
//   provider->GetSpeedCameras(rect).Then([](auto cameras) { Show(cameras.GetValue()); }, Library::InlineExecutor());
class ISpeedCamerasProvider
{
public:
    using Cameras = std::vector<CSpeedCamera>;

    virtual ~ISpeedCamerasProvider() = default;

    // The cameras inside rect, borders included; the future may complete later and on any thread, and fails when
    // the source cannot be read.
    virtual Library::CFuture<Cameras> GetSpeedCameras(const Library::LONGRECT& rect) = 0;
    // Null when the source has no camera of that id; answers at once.
    virtual std::shared_ptr<CSpeedCamera> GetSpeedCamera(const CObjectId& id) = 0;

    // The rectangle whose cameras changed, from any thread.
    sigslot::signal<const Library::LONGRECT&> DataChanged;
};
}  // namespace MapReader
