/*
 * Reads an INI file into a table of sections, lets callers change it and writes it back. IniOpen
 * clears old state, opens the file and, in read mode, has ReadFile load the bytes and ParseText
 * fill m_mapSections, keyed by lower-cased name. SetValue changes the table alone; nothing reaches
 * the disk until SaveFile runs, which needs the file still open for writing. Open records the mode
 * and size that ReadFile and SaveFile check first. Close leaves the sections in memory, while
 * Reset drops them too.
 */
#include "Library/Source/Ini/CIniFile.h"

#include "Root/Source/Log/Log.h"

#include <string_view>
#include <vector>

namespace Library
{
namespace
{
// ReadFile and SaveFile test these masks against the mode stored by Open and return false when
// their bit is absent.
constexpr uint32_t kReadBit = static_cast<uint32_t>(CFile::EAccessMode::Read);
constexpr uint32_t kWriteBit = static_cast<uint32_t>(CFile::EAccessMode::Write);

Root::CString LowerCase(const Root::CString& text)
{
    Root::CString lower = text;
    lower.MakeLower();
    return lower;
}

Root::CString ToText(std::string_view text)
{
    return Root::CString(std::string(text));
}

bool IsLineBreak(char c)
{
    // NUL counts as a line end too, so a stray zero byte splits a line instead of ending up inside
    // a key or value.
    return c == '\0' || c == '\n' || c == '\r';
}
}  // namespace

CReadState CIniFile::Open(const Root::CFilePath& path, EAccessMode mode)
{
    bool opened = CFile::Open(path, mode).IsSuccess();
    if (!opened && mode == EAccessMode::Write)
        opened = CFile::Create(path, mode);
    if (!opened)
    {
        m_dwFlags = 0;
        m_strFileName = Root::CFilePath();
        return EReadState::Error;
    }
    m_dwFlags = static_cast<uint32_t>(mode);
    m_dwFileSize = GetLength();
    m_strFileName = path;
    return EReadState::Success;
}

void CIniFile::Close()
{
    CFile::Close();
    m_dwFlags = 0;
    m_strFileName = Root::CFilePath();
}

bool CIniFile::IsOpen() const
{
    return CFile::IsOpen();
}

bool CIniFile::IniOpen(const Root::CFilePath& path, EAccessMode mode, bool flag)
{
    Reset();
    const bool opened = Open(path, mode).IsSuccess();
    // Write mode does not parse the existing text: the table starts empty, and a later save writes
    // just what SetValue added. In read mode a file without any section header gives false
    // although it stays open.
    if (opened && mode == EAccessMode::Read)
        return ReadFile(flag);
    return opened;
}

bool CIniFile::IniClose(bool save)
{
    // Saving must come before Reset, which closes the file and empties the table.
    const bool saved = !save || SaveFile();
    Reset();
    return saved;
}

void CIniFile::Reset()
{
    Close();
    ResetSections();
}

void CIniFile::ResetSections()
{
    m_pCurrentSection.reset();
    m_mapSections.clear();
}

bool CIniFile::Remove()
{
    // Copied first because Reset clears m_strFileName.
    const Root::CFilePath path = m_strFileName;
    Reset();
    // The platform reads an empty path as the whole writable root.
    return !path.IsEmpty() && CFile::Remove(path);
}

bool CIniFile::ReadFile(bool /*flag*/)
{
    if (!IsOpen() || m_dwFileSize == 0 || !(m_dwFlags & kReadBit))
        return false;
    std::vector<char> buffer(m_dwFileSize);
    Seek(0, ESeekMode::Begin);
    uint32_t size = 0;
    // One read may deliver less than asked, so the loop continues behind the bytes already stored.
    // After a failed read, what arrived before it is still parsed.
    while (size < m_dwFileSize)
    {
        unsigned int got = 0;
        if (!Read(buffer.data() + size, m_dwFileSize - size, &got).IsSuccess())
            break;
        size += got;
    }
    if (size == 0)
        return false;

    std::string_view text(buffer.data(), size);
    if (text.substr(0, 2) == "\xFF\xFE")
    {
        MORVA_LOG(Error) << "Cannot read ini file '" << m_strFileName << "' because it is widechar.";
        return false;
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    return ParseText(text);
}

bool CIniFile::ParseText(std::string_view text)
{
    bool sectionRead = false;
    CIniFileSection* current = nullptr;
    size_t start = 0;
    while (start < text.size())
    {
        if (IsLineBreak(text[start]))
        {
            ++start;
            continue;
        }
        size_t end = start;
        while (end < text.size() && !IsLineBreak(text[end]))
            ++end;
        std::string_view line = text.substr(start, end - start);
        start = end;

        if (line.front() == ';')
            continue;
        // Tested before the header form, so a line with '=' anywhere is a key line. The first '='
        // splits it and nothing is trimmed or cut at ';': "Rate=5;x=1" gives key "Rate" and value
        // "5;x=1". Keys ahead of the first header are dropped.
        if (const size_t equals = line.find('='); equals != std::string_view::npos)
        {
            if (current)
                current->AddKey(ToText(line.substr(0, equals)), ToText(line.substr(equals + 1)), true);
            continue;
        }
        line = line.substr(0, line.find(';'));
        const size_t open = line.find('[');
        const size_t close = open == std::string_view::npos ? open : line.find(']', open + 1);
        // Skips lines without a bracket pair and the empty name "[]"; the previous section then
        // stays current.
        if (close == std::string_view::npos || close == open + 1)
            continue;
        const Root::CString name = ToText(line.substr(open + 1, close - open - 1));
        // operator[] adds a null pointer for a new name, filled in just below. A repeated header
        // finds the existing section, which keeps its first spelling.
        std::shared_ptr<CIniFileSection>& section = m_mapSections[LowerCase(name)];
        if (!section)
            section = std::make_shared<CIniFileSection>(name);
        current = section.get();
        sectionRead = true;
    }
    return sectionRead;
}

bool CIniFile::SaveFile()
{
    if (!IsOpen() || !(m_dwFlags & kWriteBit))
        return false;
    bool result = true;
    for (const auto& [lowerName, section] : m_mapSections)
    {
        Root::CString text = section->GetStr();
        for (const auto& key : *section)
            text += key->GetStr();
        unsigned int written = 0;
        // A short write counts as failure, but the remaining sections are still written.
        if (!Write(text.GetBuffer(), text.GetBufferSize(), &written) || written != text.GetBufferSize())
            result = false;
    }
    // An older, longer file must not keep its tail.
    SetLength(GetPosition());
    return result;
}

CIniFile::SectionPosition CIniFile::LookUpSection(const Root::CString& name) const
{
    return name.IsEmpty() ? end() : m_mapSections.find(LowerCase(name));
}

bool CIniFile::SetValue(const Root::CString& section, const Root::CString& key, const Root::CString& value)
{
    if (section.IsEmpty())
        return false;
    const Root::CString lower = LowerCase(section);
    // Adding a section may rehash the table, which invalidates every SectionPosition handed out
    // before; the section objects themselves do not move.
    const auto [position, created] = m_mapSections.try_emplace(lower);
    if (created)
        position->second = std::make_shared<CIniFileSection>(section);
    if (position->second->AddKey(key, value, true) != position->second->end())
        return true;
    // With overwrite set, AddKey refuses only an empty key. A section made just for that call is
    // taken out again, so a failed call leaves no empty section behind.
    if (created)
        m_mapSections.erase(position);
    return false;
}

size_t CIniFile::GetKeysCount(const SectionPosition& section) const
{
    return section == end() ? 0 : section->second->GetSize();
}

Root::CString CIniFile::GetSectionName(const SectionPosition& section) const
{
    return section == end() ? Root::CString() : section->second->name;
}

Root::CString CIniFile::GetKey(const SectionPosition& section, const KeyPosition& key) const
{
    return section == end() ? Root::CString() : section->second->GetKey(key);
}

Root::CString CIniFile::GetValue(const SectionPosition& section, const KeyPosition& key) const
{
    return section == end() ? Root::CString() : section->second->GetValue(key);
}
}  // namespace Library
