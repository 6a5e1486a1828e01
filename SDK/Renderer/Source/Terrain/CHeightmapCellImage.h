#pragma once

#include "Renderer/Source/3D/Resources/CImage.h"

#include <cstdint>

// One terrain cell of n × n signed 16-bit height samples with a one-sample border from its neighbours, and its
// normal map. The heights are a PfInt16 image of (n + 2) × (n + 2) pixels, rows from north to south:
//
//   pixel (column i + 1, row j + 1) = sample (i, j), which lies at x = cellX + i × s, y = cellY + E − j × s
//   column 0 / n + 1: the west neighbour's last / the east neighbour's first column
//   row 0 / n + 1:    the north neighbour's last / the south neighbour's first row
//   pixel (n + 1, n + 1): the south-east neighbour's sample (0, 0); the three other corners are not read
//
// with s = 240 << level and E = n × s (1e-5 degree). -32768 marks a sample without data. A cell image whose height
// image has no pixel buffer is a cached cell without data.
class CHeightmapCellImage : public Library::CImage
{
    DECLARE_CLASS(CHeightmapCellImage)

public:
    static constexpr int16_t kNoData = -32768;

    // The heights and the normal map in the target.
    int32_t GetSize(EMemTarget target) const override;

    // Sample (i, j), i and j from -1 (the west or north border) to n (the east or south border).
    int16_t GetZ(int i, int j) const { return Heights()[(j + 1) * (m_nSize + 2) + i + 1]; }
    // Lowers the minimum or raises the maximum to z; -32768 is ignored.
    void UpdateMinMax(int16_t z);

    // The border from the neighbour's height pixels (an image of the same layout), or, for a neighbour without data
    // (null), the cell's own edge copied outward. Every copied value passes through UpdateMinMax.
    void FillLeftBorder(const int16_t* neighbour);
    void FillTopBorder(const int16_t* neighbour);
    void FillRightBorder(const int16_t* neighbour);
    void FillBottomBorder(const int16_t* neighbour);
    void FillRightBottomBorder(const int16_t* neighbour);

    // A cell without data of its own, whose pixels hold -32768 but in the border: each such pixel becomes a blend
    // of the border pixels of its row and column, weighted by the 16th power of the nearness to each (visited column
    // by column, every new value seen by the pixels after it). The minimum and maximum stay.
    void FillHoles();
    // The normal map, n × n RGBA8888 pixels R | G << 8 | B << 16 of the normal (x east, y north) mapped from -1..1
    // to 0..255, from the neighbours of each sample at the level's spacing; longitudes are scaled by the cosine of
    // the latitude cellY of the cell's south edge.
    void ComputeNormalmap(int level, int32_t cellY);

    const int16_t* Heights() const { return reinterpret_cast<const int16_t*>(GetData()); }
    int16_t* Heights() { return reinterpret_cast<int16_t*>(GetData()); }
    bool HasData() const { return GetData() != nullptr; }

    Library::CImage m_Normalmap;
    float m_fMinZ = 0.0f;
    float m_fMaxZ = 0.0f;
    int32_t m_nSize = 0;  // n; 0 for a cell without data

private:
    // Copies count pixels along a border: to (toColumn, toRow) + k × step from the neighbour's (fromColumn, fromRow)
    // + k × step, or from the cell's own (ownColumn, ownRow) + k × step.
    struct TBorder
    {
        int m_nToColumn, m_nToRow, m_nFromColumn, m_nFromRow, m_nOwnColumn, m_nOwnRow, m_nStepColumn, m_nStepRow,
            m_nCount;
    };
    void FillBorder(const int16_t* neighbour, const TBorder& border);
};
