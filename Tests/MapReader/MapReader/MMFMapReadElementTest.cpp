/*
 * Checks how a map turns an element id into a read. The rectangle handle holds a record for each
 * slot with an id, a begin and an end; the map checks the record, goes to the begin in the level
 * file and lets the element read the length. A recording element shows what reached it, so a test
 * can tell a refused read from one that took place. The handle and its file are prepared in SetUp,
 * and the slots a test needs must be set before it reads.
 */
#include "MapReader/Source/MapReader/Map/Element.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapRectangles/MapRectangle.h"
#include "Support/MapFixtures/MapFolderFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Library::EReadState;

// Reads what it is given and remembers where it started.
class CRecordingElement : public CElement
{
public:
    // The position is noted before the read moves it on. The text is sized to the length first
    // because it serves as the buffer, so it remains empty as long as no read with a length has
    // come in.
    Library::CReadState Read(Library::CFile* file, uint32_t length) override
    {
        m_nStart = file->GetPosition();
        m_text.assign(length, '\0');
        unsigned int got = 0;
        return file->Read(m_text.data(), length, &got);
    }
    // The second and third files are not touched here. An error for a missing third file therefore
    // comes from the map's check and not from this element.
    Library::CReadState ReadRoad(Library::CFile* file, Library::CFile*, Library::CFile*, uint32_t length,
                                 Library::LONGRECT*, const Library::CIso& iso) override
    {
        m_iso = iso;
        return Read(file, length);
    }

    uint32_t m_nStart = 0;
    std::string m_text;
    Library::CIso m_iso;
};

class ElementReadingTest : public MorvaTest::MapFolderFixture
{
protected:
    void SetUp() override
    {
        MapFolderFixture::SetUp();
        // The six letters fill the positions 200 to 205, so a slot from 200 to 206 covers just
        // them: the end is exclusive and the length is 206 - 200 = 6.
        std::string level(300, '.');
        level.replace(200, 6, "roads!");
        WriteMapFile("deu.l2g", level);
        m_map = Bind("deu.l2g");
        m_handle.m_pFile = m_map->GetFileHandle(MfpLevel2File);
        m_handle.m_iso = Library::CIso("deu");
    }

    // Index and id are separate so that a test can set a slot whose id does not match. A slot
    // counts as present only when its id equals the id asked for.
    void SetSlot(uint8_t index, uint8_t id, uint32_t begin, uint32_t end)
    {
        m_handle.m_records[index] = RECTELEMENT{id, {}, begin, end};
    }

    std::shared_ptr<MapReader::CMMFMap> m_map;
    RectangleHandle m_handle;
    CRecordingElement m_element;
};

TEST_F(ElementReadingTest, PresentSlotIsReadFromItsBeginForItsLength)
{
    SetSlot(5, 5, 200, 206);
    EXPECT_EQ(m_map->ReadElement(&m_handle, &m_element, 5).Get(), EReadState::Success);
    EXPECT_EQ(m_element.m_nStart, 200u);
    EXPECT_EQ(m_element.m_text, "roads!");
    EXPECT_EQ(m_map->GetElementPos(&m_handle, 5), 200u);
}

TEST_F(ElementReadingTest, AbsentOrReversedSlotIsAnErrorWithoutRead)
{
    SetSlot(3, 7, 10, 20);           // holds another id
    SetSlot(4, 0xFF, 10, 20);        // empty
    SetSlot(6, 6, 260, 200);         // ends before it begins
    SetSlot(8, 8, 0xFFFFFFF0, 0xFFFFFFFF);  // beyond any position
    // The same element is used for each id, so its empty text shows that none of the calls so far
    // has read. Id 200 was never given a record by this test.
    for (uint8_t id : {3, 4, 6, 8, 200})
    {
        SCOPED_TRACE(static_cast<int>(id));
        EXPECT_EQ(m_map->ReadElement(&m_handle, &m_element, id).Get(), EReadState::Error);
        EXPECT_TRUE(m_element.m_text.empty());
    }
    // An absent element has no position, which is reported as the largest 32-bit value.
    EXPECT_EQ(m_map->GetElementPos(&m_handle, 3), 0xFFFFFFFFu);
    EXPECT_EQ(m_map->GetElementPos(&m_handle, 4), 0xFFFFFFFFu);
}

TEST_F(ElementReadingTest, RoadReadsNeedTheirThirdFileUnlessTheMapUnitesItsRectangles)
{
    SetSlot(9, 9, 200, 206);
    Library::CFile* second = m_handle.m_pFile.get();
    const Library::CIso deu("deu");
    // The slot is good and the second file is given, so the missing third file alone causes the
    // error.
    EXPECT_EQ(m_map->ReadRoadElement(&m_handle, &m_element, second, nullptr, 9, nullptr, deu).Get(),
              EReadState::Error);
    // This overload takes neither a rectangle nor a code. It accepts the missing third file and
    // passes on the code held by the handle.
    EXPECT_EQ(m_map->ReadRoadElement(&m_handle, &m_element, second, nullptr, 9).Get(), EReadState::Success);
    EXPECT_EQ(m_element.m_iso, deu);

    MapRectangleHandle selected;
    selected.m_handle = m_handle;
    const MapRectangleRecord record(selected, 9);
    // A map that is not loaded passes the missing file on.
    EXPECT_EQ(m_map->ReadRoadElement(record.m_record, &m_element, second, nullptr, nullptr, deu).Get(),
              EReadState::Success);
    // Now the code leads to a loaded map whose rectangles are not united, and the call that has
    // just succeeded must fail.
    m_services.m_maps["deu"] = m_map;
    EXPECT_EQ(m_map->ReadRoadElement(record.m_record, &m_element, second, nullptr, nullptr, deu).Get(),
              EReadState::Error);
    m_map->SetUnitedRectangles(true);
    EXPECT_EQ(m_map->ReadRoadElement(record.m_record, &m_element, second, nullptr, nullptr, deu).Get(),
              EReadState::Success);
    // Takes the map out of the services again, so they do not hold on to it beyond the test body.
    m_services.m_maps.clear();
}
}  // namespace
