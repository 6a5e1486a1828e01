#pragma once

#include "Map/Source/Map/Groups/DebugGroup/CDebugGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"

#include "Support/MapView/MapViewFixture.h"

#include "Library/Source/Math/Point3.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace MapTest
{
// What a debug object holds for drawing: its streams as written and how its buffer draws them.
struct DebugStreams
{
    std::string name;
    Library::C3DTypes::EPrimitiveType type = Library::C3DTypes::PtPoints;
    bool indexed = false;
    int32_t vertexCount = 0;
    float lineWidth = 0.0f;
    std::vector<Library::Point3> positions;
    std::vector<uint32_t> colours;
    std::vector<uint16_t> indices;
};

inline DebugStreams ReadDebugObject(const Renderer::CGeometryObject& object)
{
    Renderer::CVertexBuffer* buffer = object.GetVertexBufferPointer();
    DebugStreams read;
    read.name = object.GetObjectName().GetBuffer();
    if (buffer == nullptr)
        return read;
    read.type = buffer->m_Settings.m_ePrimitiveType;
    read.indexed = buffer->m_Settings.m_bIndexed;
    read.vertexCount = buffer->m_Settings.m_nVertexCount;
    read.lineWidth = buffer->m_Settings.m_fLineWidth;
    read.positions = buffer->GetVerticesStreamSafe(false, false, 0)->GetData();
    read.colours = buffer->GetColorsStreamSafe(false, false, 0)->GetData();
    read.indices = buffer->GetIndicesStreamSafe(false, false, 0)->GetData();
    return read;
}

// A Monaco map view with its debug layer, the view current after a first frame straight down over the harbour.
class DebugLayerFixture : public MorvaTest::MapViewFixture
{
protected:
    void SetUp() override
    {
        MapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        LookDown(Library::DOUBLEPOSITION(742460.0, 4373840.0), 2000.0f);
        OnEngine([&] { ASSERT_NE(View().GetGeometryGroupByClass(&Map::CDebugGroup::m_ClassInfo), nullptr); });
    }

    Map::CDebugGroup& Debug() const
    {
        return static_cast<Map::CDebugGroup&>(*View().GetGeometryGroupByClass(&Map::CDebugGroup::m_ClassInfo));
    }
    // The objects the next frame draws, read.
    std::vector<DebugStreams> Queued() const
    {
        std::vector<DebugStreams> read;
        for (const Renderer::CGeometryObject* object : Debug().GetQueuedObjects())
            read.push_back(ReadDebugObject(*object));
        return read;
    }
};
}  // namespace MapTest
