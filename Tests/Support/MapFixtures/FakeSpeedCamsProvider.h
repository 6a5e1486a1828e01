#pragma once

#include "MapReader/Source/MapReader/MapObjects/SpeedCamObjectImpl.h"
#include "MapReader/Source/MapReader/SpeedCams/ISpeedCamerasProvider.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace MorvaTest
{
// A camera at (id, id) without heading. Header-only: for test binaries of the map reader.
inline MapReader::CSpeedCamera Camera(int32_t id, int32_t speedLimit = 50)
{
    return MapReader::CSpeedCamera(Library::LONGPOSITION(id, id), id, 0, MapReader::CSpeedCamera::ERadarType(),
                                   speedLimit, false, Library::Heading::Invalid, false);
}

// A camera source that answers every box with the cameras it was given, or with a future it was given (a failure,
// or what a promise provides later); counts the id lookups. Its cameras by id carry its speed limit, which tells
// providers apart.
class FakeSpeedCamsProvider : public MapReader::ISpeedCamerasProvider
{
public:
    explicit FakeSpeedCamsProvider(std::vector<int32_t> ids, int32_t speedLimit = 50)
        : m_answer(Library::MakeReadyFuture(CamerasOf(ids))), m_ids(std::move(ids)), m_nSpeedLimit(speedLimit)
    {
    }
    explicit FakeSpeedCamsProvider(Library::CFuture<Cameras> answer) : m_answer(std::move(answer)) {}

    Library::CFuture<Cameras> GetSpeedCameras(const Library::LONGRECT&) override { return m_answer; }
    std::shared_ptr<MapReader::CSpeedCamera> GetSpeedCamera(const MapReader::CObjectId& id) override
    {
        ++m_nLookups;
        MapReader::CSpeedCamIdVisitor camera;
        if (!id.Accept(camera) || std::find(m_ids.begin(), m_ids.end(), camera.Get()->GetId()) == m_ids.end())
            return nullptr;
        return std::make_shared<MapReader::CSpeedCamera>(Camera(camera.Get()->GetId(), m_nSpeedLimit));
    }

    int m_nLookups = 0;

private:
    static Cameras CamerasOf(const std::vector<int32_t>& ids)
    {
        Cameras cameras;
        for (int32_t id : ids)
            cameras.push_back(Camera(id));
        return cameras;
    }

    Library::CFuture<Cameras> m_answer;
    std::vector<int32_t> m_ids;
    int32_t m_nSpeedLimit = 50;
};
}  // namespace MorvaTest
