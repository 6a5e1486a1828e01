// Feeds arbitrary bytes as a road's sign record, the way the signpost analyzer meets them: the record's signposts
// (the first input byte choosing the layout and the two road flags, the bytes after the record the texts its lines
// point into) go through the record step, the priority raise of a later sign, the ranking and the shields. Only
// bad_sign_error may refuse them; what comes out holds together: an element per kept line and a line break after
// it at most, no negative priority, the list ranked, and shields only on route numbers.
#include "Navigation/Source/Analyzers/NaviSign/CNaviSignTask.h"

#include "MapReader/Source/MapReader/MapObjects/SignPost.h"
#include "MapReader/Source/MapReader/Road/SignRecord.h"
#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignSettings.h"

#include "Library/Source/File/IStream.h"
#include "Root/Source/Containers/CContainerEnumerator.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace SignRecord = MapReader::SignRecord;
using Navigation::CNaviSignTask;

struct SPieces
{
    const uint8_t* data;
    size_t size;
    size_t position = 0;

    const uint8_t* Take(size_t wanted)
    {
        if (size - position < wanted)
            throw Library::IStream<unsigned char>::out_of_range();
        position += wanted;
        return data + position - wanted;
    }
};

// The text at the offset into the texts, up to a zero byte.
Root::CString TextAt(const uint8_t* texts, size_t size, uint32_t offset)
{
    if (size == 0)
        return {};
    const char* start = reinterpret_cast<const char*>(texts) + offset % size;
    const size_t left = size - offset % size;
    const void* end = std::memchr(start, 0, left);
    return Root::CString(std::string(start, end ? static_cast<const char*>(end) : start + left).c_str());
}

std::vector<MapReader::ISignPost::Ptr> ReadRecord(SPieces& pieces, bool united)
{
    const Library::CIso iso("fra");
    std::vector<MapReader::ISignPost::Ptr> signposts;
    const uint8_t count = *pieces.Take(1);
    std::vector<std::vector<SignRecord::SignLineBytes>> lines;
    for (uint8_t i = 0; i < count; ++i)
    {
        const SignRecord::SignHead head = SignRecord::DecodeSignHead(*pieces.Take(1));
        const uint32_t roadsSize = SignRecord::SignRoadsSize(head);
        const SignRecord::SignRoads roads = SignRecord::DecodeSignRoads(pieces.Take(roadsSize), roadsSize, head);
        const uint32_t bodySize = SignRecord::SignBodySize(roads.lineCount, united, head.junctionView);
        const SignRecord::SignBody body =
            SignRecord::DecodeSignBody(pieces.Take(bodySize), bodySize, roads.lineCount, united, head.junctionView);
        if (body.junctionView)
            pieces.Take(SignRecord::SkippedAfterJunctionView(*body.junctionView));
        auto sign = std::make_shared<MapReader::CSignPost>(iso);
        sign->SetPalette(united ? body.colours
                                : MapReader::CSignPost::Palette{0x01010101u * body.paletteIndex, 0, 0xff000000u});
        if (body.junctionView)
            sign->SetJunctionView(std::make_shared<MapReader::CJunctionView>(*body.junctionView));
        // Every other signpost is paired with the route, the analyzer's mark.
        sign->SetHit(i % 2 == 0);
        const std::vector<uint8_t> flags = SignRecord::LineChanges(body.lines);
        for (size_t line = 0; line < body.lines.size(); ++line)
            sign->AddLine(std::make_shared<MapReader::CSignLine>(flags[line], body.lines[line].details,
                                                                 Root::CString("fr"), iso));
        lines.push_back(body.lines);
        signposts.push_back(sign);
    }
    const uint8_t* texts = pieces.data + pieces.position;
    const size_t textsSize = pieces.size - pieces.position;
    for (size_t i = 0; i < signposts.size(); ++i)
    {
        const auto& added = signposts[i]->GetLanes();
        for (size_t line = 0; line < added.size(); ++line)
            static_cast<MapReader::CSignLine&>(*added[line])
                .SetName(TextAt(texts, textsSize, lines[i][line].textOffset));
    }
    return signposts;
}

const CRoadSignSettings& Shields()
{
    static const std::unique_ptr<CRoadSignSettings> settings = []
    {
        auto rules = std::make_unique<CRoadSignSettings>(std::weak_ptr<MapReader::IMapServices>{});
        CRoadSignRule road;
        road.m_prefix = road.m_official = Root::CString("D|N");
        road.m_eTextColor = ESignColor::Black;
        road.m_shape = CRoadSignRule::ENumberShape::YellowRect;
        road.PostDeserialize();
        rules->m_rules[Library::CIso("fra")] = {road};
        rules->PostDeserialize();
        return rules;
    }();
    return *settings;
}

void Check(const CNaviSignTask::Signs& signs, size_t lineCount)
{
    size_t elements = 0;
    for (size_t i = 0; i < signs.size(); ++i)
    {
        if (signs[i].GetPriority() < 0 || (i > 0 && signs[i - 1].GetPriority() < signs[i].GetPriority()))
            std::abort();
        for (const Navigation::CSignInfoElement& element : signs[i].m_elements)
        {
            if (element.m_nPriority < 0 || (element.m_numberFormat != Navigation::CRouteNumberFormat() &&
                                            element.m_eType != Navigation::CSignInfoElement::RouteNumber))
                std::abort();
        }
        elements += signs[i].m_elements.size();
    }
    if (elements > 2 * lineCount)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    SPieces pieces{data + 1, size - 1};
    const bool united = (data[0] & 1) != 0;
    std::vector<MapReader::ISignPost::Ptr> signposts;
    try
    {
        signposts = ReadRecord(pieces, united);
    }
    catch (const Library::IStream<unsigned char>::out_of_range&)
    {
        return 0;
    }
    size_t lineCount = 0;
    for (const MapReader::ISignPost::Ptr& sign : signposts)
        lineCount += sign->GetLanes().size();
    const CNaviSignTask::SignPosts enumerated =
        std::make_unique<Root::CContainerEnumerator<std::vector<MapReader::ISignPost::Ptr>>>(signposts);
    CNaviSignTask::Signs signs;
    try
    {
        const bool fromMain = (data[0] & 2) != 0;
        const bool toMain = (data[0] & 4) != 0;
        CNaviSignTask::AppendSigns(signs, enumerated, 250.0, Library::LONGPOSITION(742790, 4373960),
                                   Library::CIso("fra"), fromMain, toMain);
        // The same signs met again farther on raise what they repeat.
        CNaviSignTask::AppendSigns(signs, enumerated, 900.0, Library::LONGPOSITION(742890, 4373960),
                                   Library::CIso("fra"), fromMain, toMain);
    }
    catch (const Navigation::bad_sign_error&)
    {
        return 0;
    }
    CNaviSignTask::Rank(signs);
    CNaviSignTask::AddShields(signs, &Shields());
    Check(signs, lineCount);
    return 0;
}
