/*
 * Turns the path vertex buffers into a linked chain of draw records. GetRenderData rebuilds the
 * chain in the first pass, with at most one draw per type and buffer or, for a multi-path object
 * with a single buffer, one per run of neighbouring types. The other passes hand out the same
 * chain and change only the stencil values and the border flag, so the first pass has to come
 * before them. Records and instances are referred to by address, which is why their lists are
 * reserved up front and must not grow during a fill.
 */
#include "Map/Source/Map/Objects/PathGeometryObject/CPathGeometryObject.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Map
{
namespace
{
// A draw stops after nMaxQuads quads of six indices when the limit is not negative.
int32_t Limited(int32_t indexCount, int32_t maxQuads)
{
    // The product is taken in 64 bits so that a large limit cannot overflow, and the minimum fits
    // 32 bits again because it is never above indexCount. With 100 indices a limit of 10 gives 60,
    // a limit of 20 gives 100, and 0 gives 0, which the callers do not draw.
    return maxQuads < 0 ? indexCount : static_cast<int32_t>(std::min<int64_t>(indexCount, int64_t{6} * maxQuads));
}
}  // namespace

// Static, so all objects share it: it holds the value from the latest UpdatePassRenderSettings
// that returned true, whichever object ran it.
bool CPathGeometryObject::mRenderBorders = false;
std::vector<size_t> CPathGeometryObject::renderDataTypes;

// Either pointer may be null: GetRenderData then returns null in that pass.
void CPathGeometryObject::SetPassRenderSettings(std::shared_ptr<PassRenderSettings> firstPass,
                                                std::shared_ptr<PassRenderSettings> otherPasses)
{
    mFirstPassSettings = std::move(firstPass);
    mOtherPassSettings = std::move(otherPasses);
}

bool CPathGeometryObject::UpdatePassRenderSettings(const std::shared_ptr<PassRenderSettings>& settings)
{
    // Leaves before anything is written, so a pass that does not render keeps the earlier stencil
    // values.
    if (settings == nullptr || !settings->bRender)
        return false;
    m_bStencil = settings->bUseStencil;
    m_Stencil[SvWriteMask] = static_cast<uint32_t>(settings->nStencilMask);
    m_Stencil[SvFunction] = static_cast<uint32_t>(settings->eStencilFunction);
    m_Stencil[SvFunctionMask] = static_cast<uint32_t>(settings->nStencilFunctionMask);
    m_Stencil[SvReference] = static_cast<uint32_t>(settings->nStencilRef);
    m_Stencil[SvStencilFail] = static_cast<uint32_t>(settings->eStencilFail);
    m_Stencil[SvDepthFail] = static_cast<uint32_t>(settings->eDepthFail);
    m_Stencil[SvPass] = static_cast<uint32_t>(settings->eDepthPass);
    mRenderBorders = settings->bRenderBorder;
    return true;
}

Renderer::CVertexBufferBaseRenderData* CPathGeometryObject::GetRenderData(bool /*prepare*/)
{
    if (mVertexBuffers.empty())
        return nullptr;
    const bool firstPass = ms_eCurrentRenderPass == Renderer::CRenderPasses::RpFirst;
    if (!UpdatePassRenderSettings(firstPass ? mFirstPassSettings : mOtherPassSettings))
        return nullptr;
    if (firstPass)
    {
        // Upper bound of the fill: each type adds at most one entry per buffer, so 2 buffers with
        // 5 types need 10 slots. Reserving may move the lists, so it has to come before the first
        // address is taken.
        const size_t most = mVertexBuffers.size() * mTypeCount;
        mRenderData.reserve(most);
        mIndexRanges.reserve(most);
        mPathInstances.reserve(most);
        mMultiPathInstances.reserve(most);
        mRenderData.clear();
        mIndexRanges.clear();
        mPathInstances.clear();
        mMultiPathInstances.clear();
        mInstances.clear();
        if (mMultiPath && mVertexBuffers.size() == 1)
            FillMultiPathTypeRenderData();
        else
            FillPathTypeRenderData();
    }
    return mRenderData.empty() ? nullptr : &mRenderData.front();
}

void CPathGeometryObject::FillPathTypeRenderData()
{
    const PassRenderSettings& settings = *mFirstPassSettings;
    for (size_t i = 0; i < mTypeCount; ++i)
    {
        const size_t type = settings.bRevertOrder ? mTypeCount - 1 - i : i;
        if (!IsTypeVisible(type))
            continue;
        for (const std::unique_ptr<CPathVertexBuffer>& buffer : mVertexBuffers)
        {
            const CPathVertexBuffer::TypeVBInfo& info = buffer->GetTypeVBInfo(type);
            if (buffer->GetIndicesRenderData() == nullptr || info.indexCount == 0)
                continue;
            Root::CBaseObject* instance = nullptr;
            if (mMultiPath)
            {
                renderDataTypes.assign(1, type);
                CMultiPathInstance& multi = mMultiPathInstances.emplace_back();
                if (!FillMultiPathInstanceData(multi, renderDataTypes))
                    continue;
                instance = &multi;
            }
            else
            {
                CPathInstance& single = mPathInstances.emplace_back();
                // On failure the new entry stays in its list, but gets neither an instance pointer
                // nor a draw record.
                if (!FillPathInstanceData(single, type))
                    continue;
                instance = &single;
            }
            mInstances.push_back(instance);
            const int32_t count = Limited(info.indexCount, settings.nMaxQuads);
            // The offset is in bytes: a firstIndex of 300 starts 600 bytes into the 16-bit
            // indices.
            if (count >= 1)
                AddRenderData(*buffer->GetFlexibleRenderData(), *buffer->GetIndicesRenderData(),
                              static_cast<uint32_t>(sizeof(uint16_t)) * static_cast<uint32_t>(info.firstIndex), count);
        }
    }
}

void CPathGeometryObject::FillMultiPathTypeRenderData()
{
    CPathVertexBuffer& buffer = *mVertexBuffers.front();
    if (buffer.GetIndicesRenderData() == nullptr)
        return;
    const PassRenderSettings& settings = *mFirstPassSettings;
    renderDataTypes.clear();
    int32_t runIndices = 0;
    for (size_t i = 0; i < mTypeCount; ++i)
    {
        const size_t type = settings.bRevertOrder ? mTypeCount - 1 - i : i;
        const bool visible = IsTypeVisible(type);
        if (visible && buffer.GetTypeVBInfo(type).indexCount > 0)
        {
            renderDataTypes.push_back(type);
            runIndices += buffer.GetTypeVBInfo(type).indexCount;
        }
        // The neighbour is the type visited next, the one below in reverse order and the one above
        // otherwise; the last type visited has none, which closes the run.
        const bool hasNeighbour = settings.bRevertOrder ? type != 0 : type + 1 != mTypeCount;
        // An invisible type closes the run; a visible one without indices can be bridged, though
        // it adds nothing to the run.
        if (visible && hasNeighbour &&
            ContinueMultiPath(renderDataTypes, settings.bRevertOrder ? type - 1 : type + 1))
            continue;
        if (renderDataTypes.empty())
            continue;
        CMultiPathInstance& instance = mMultiPathInstances.emplace_back();
        if (FillMultiPathInstanceData(instance, renderDataTypes))
        {
            mInstances.push_back(&instance);
            // With types 0, 1 and 2 of 60, 30 and 90 indices in one run, a single draw covers 180
            // indices from the start of type 2; a limit of 20 quads cuts that to 120.
            const int32_t count = Limited(runIndices, settings.nMaxQuads);
            // The highest type of a run lies first in the index stream, whichever way the run was visited.
            const size_t head = *std::max_element(renderDataTypes.begin(), renderDataTypes.end());
            if (count >= 1)
                AddRenderData(*buffer.GetFlexibleRenderData(), *buffer.GetIndicesRenderData(),
                              static_cast<uint32_t>(sizeof(uint16_t)) *
                                  static_cast<uint32_t>(buffer.GetTypeVBInfo(head).firstIndex),
                              count);
        }
        renderDataTypes.clear();
        runIndices = 0;
    }
}

void CPathGeometryObject::AddRenderData(const Renderer::CFlexibleVertexBufferRenderData& record,
                                        const Renderer::CVertexStreamRenderData& range, uint32_t offset,
                                        int32_t count)
{
    if (mRenderData.size() == mRenderData.capacity() || mIndexRanges.size() == mIndexRanges.capacity())
    {
        // Records point into these lists: they must not move.
        MORVA_LOG(Error) << "Path geometry draw records full at " << static_cast<uint64_t>(mRenderData.size());
        return;
    }
    Renderer::CVertexStreamRenderData& indices = mIndexRanges.emplace_back(range);
    indices.m_dwOffset += offset;
    indices.m_nCount = count;
    Renderer::CFlexibleVertexBufferRenderData& added = mRenderData.emplace_back(record);
    added.m_pIndices = &indices;
    // The copied record may bring a link along; the new one must end the chain until another is
    // added.
    added.m_pNext = nullptr;
    if (mRenderData.size() >= 2)
        mRenderData[mRenderData.size() - 2].m_pNext = &added;
}

bool CPathGeometryObject::FillMultiPathInstanceData(CMultiPathInstance& /*instance*/,
                                                    const std::vector<size_t>& /*pathTypes*/)
{
    // With this implementation no instance counts as filled, so neither fill method adds a
    // multi-path draw.
    return false;
}

bool CPathGeometryObject::ContinueMultiPath(const std::vector<size_t>& /*pathTypes*/, size_t /*nextType*/)
{
    // No merging here: a run holds one type at most.
    return false;
}
}  // namespace Map
