#pragma once

#include "Library/Source/Math/AngleDegrees.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/CSize.h"
#include "Library/Source/Screen/TRect.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Map
{
// One piece of a street name on screen: its text, its rotation (degrees, counter-clockwise on screen), the top-left
// corner of its unrotated box (its centre minus half its size) and its size in pixels.
struct Label
{
    Root::CStringHashKey text;
    Library::AngleDegrees angle;
    Library::Point2 position;
    Library::CSize size;
};

// What laying a name out needs of the current frame: the line's points on screen and the texts' sizes.
class IStreetScreen
{
public:
    virtual ~IStreetScreen() = default;
    virtual size_t PointCount() const = 0;
    // False when the point does not project (behind the camera, terrain not known yet).
    virtual bool PointOnScreen(size_t index, Library::Point2& screen) const = 0;
    // The geographic middle of the segment from point index to point index + 1, on screen.
    virtual bool SegmentMiddleOnScreen(size_t index, Library::Point2& screen) const = 0;
    virtual Library::CSize TextSize(const Root::CStringHashKey& text) const = 0;
    // Whether a screen point lies within the view.
    virtual bool IsInView(const Library::Point2& screen) const = 0;
};

// Neighbouring pieces turned against each other by more than this are no label.
inline constexpr float cMaxAngleDiffTolerance = 60.0f;

// The rotation of text along the segment from -> to that reads upright: in [0, 90] or [270, 360).
float UprightAngle(const Library::Point2& from, const Library::Point2& to);
// The rotation of one piece of a split name on that segment.
float PieceAngle(float upright, const Library::Point2& from, const Library::Point2& to);

// The text before the first space and the text after it, swapped when reverse; without a space the whole text and
// an empty one.
std::pair<Root::CStringHashKey, Root::CStringHashKey> SplitByDelimiter(const Root::CStringHashKey& text, bool reverse);

// The name laid along the line from the segment on: whole on the segment's middle when it fits there, otherwise its
// words along the following segments. None when a piece does not fit, the line ends first, a point does not project,
// neighbouring pieces turn by more than cMaxAngleDiffTolerance or the name measures nothing.
//
//   for (const Map::Label& label : Map::LayOutStreetName(screen, name, segment)) Draw(label);
std::vector<Label> LayOutStreetName(const IStreetScreen& screen, const Root::CStringHashKey& name, size_t segment);

// The name along the line's part in view where it runs straight enough, for a line whose segments are all shorter
// than the name or that bends gently: whole, on a stretch as long as the name that keeps within half the text's
// height of its chord, else word by word, each word on such a stretch of its own, a third of the text's height
// apart, neighbours turned by no more than cMaxAngleDiffTolerance. Each is centred on the line and turned along its
// chord; of the places that fit, the one nearest the middle of the part in view, tried every quarter of the name's
// length out from it; a point that does not project splits the line. None when nothing fits or the name measures
// nothing.
std::vector<Label> LayOutStreetNameAlongLine(const IStreetScreen& screen, const Root::CStringHashKey& name);

// The squares that stand for the rotated labels when they claim screen space: along each one's baseline from one end
// to the other, no farther apart than its height, each 1.2 times its height a side.
std::vector<Library::TRect<float>> CoverSquares(const std::vector<Label>& labels);
}  // namespace Map
