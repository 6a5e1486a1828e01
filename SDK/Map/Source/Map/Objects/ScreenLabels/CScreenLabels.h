#pragma once

#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"

#include "Library/Source/Screen/CPoint.h"

#include <vector>

namespace Map
{
// The labels the layers placed on screen in the last drawn frame, in the order they were added, for picking: the
// map view empties the list at every update before its layers draw, the label collections add what they draw, and a
// tap between two frames asks which labels lie under it.
//
//   labels.Release();                                    // the view, at the start of its frame
//   labels.AddLabel(Map::CScreenLabel(...));             // a layer, for each label it drew
//   std::vector<Map::CScreenLabel> hits = labels.GetLabels(Library::CPoint(120, 48));
//
// Engine thread only.
class CScreenLabels
{
public:
    // Does nothing: the list is ready when made.
    void Create() {}
    bool IsValid() const { return true; }

    void AddLabel(const CScreenLabel& label) { m_vecLabels.push_back(label); }
    // Both empty the list and keep its storage for the next frame.
    void Release() { m_vecLabels.clear(); }
    void RemoveLabels() { m_vecLabels.clear(); }

    // Every label whose rectangle holds the point, its edges included, in the order they were added, whatever
    // their kind; a rectangle with left above right or top above bottom holds none.
    std::vector<CScreenLabel> GetLabels(const Library::CPoint& point) const;
    const std::vector<CScreenLabel>& Labels() const { return m_vecLabels; }

private:
    std::vector<CScreenLabel> m_vecLabels;
};
}  // namespace Map
