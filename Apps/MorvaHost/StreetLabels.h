#pragma once

#include "Library/Source/Math/Point3.h"

#include <string>
#include <vector>

namespace Renderer
{
class CCamera;
class CFontDrawer;
}  // namespace Renderer

// The street names of a frame's roads as labels of the engine's font drawer: each name once, at the middle of the
// longest stretch of its roads on the screen, turned along it and kept upright; a label that would cover one
// placed before it or leave the screen is left out.
//
//   MorvaHost::StreetLabels labels(streets);
//   labels.Queue(engine.GetFontDrawer(), camera);   // while the engine updates its groups
namespace MorvaHost
{
// A named road in the frame's plane.
struct StreetLine
{
    std::string name;
    std::vector<Library::Point3> points;
};

class StreetLabels
{
public:
    explicit StreetLabels(std::vector<StreetLine> streets);

    // The labels seen by the camera queued for the frame; the number queued.
    size_t Queue(Renderer::CFontDrawer& drawer, const Renderer::CCamera& camera);
    size_t NameCount() const { return m_Names.size(); }

private:
    std::vector<StreetLine> m_Streets;
    std::vector<std::string> m_Names;  // the distinct names, in the streets' order
};
}  // namespace MorvaHost
