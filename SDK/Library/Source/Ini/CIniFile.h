#pragma once

#include "Library/Source/File/CFile.h"
#include "Library/Source/Ini/CIniFileSection.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Library
{
struct LONGPOSITION;

// A small INI text file read into memory: sections of key and value pairs, names compared without regard to
// case, texts kept exactly as written. Lines that fit no shape are skipped, so a damaged file keeps what can be
// read. The sections have no order of their own: iteration and saving follow the table.
//
//   Library::CIniFile ini;
//   if (ini.IniOpen("res/voices/anna/info2.ini", Library::CFile::EAccessMode::Read, false))
//   {
//       Root::CString language;
//       ini.ModifyValueString(language, "Voice", "Language");
//       int rate = 100;
//       ini.ModifyValueInt(rate, "Voice", "Rate");
//   }
class CIniFile : public CFile
{
public:
    using SectionMap = std::unordered_map<Root::CString, std::shared_ptr<CIniFileSection>>;
    using SectionPosition = SectionMap::const_iterator;
    using KeyPosition = CIniFileSection::Position;

    CIniFile() = default;
    ~CIniFile() override = default;

    // A failed open for writing only creates the file.
    CReadState Open(const Root::CFilePath& path, EAccessMode mode) override;
    void Close() override;
    bool IsOpen() const override;

    // Forgets what was read, opens, and for reading only reads the text (flag: see ReadFile).
    bool IniOpen(const Root::CFilePath& path, EAccessMode mode, bool flag);
    // Saves first when asked; true when that worked or nothing was saved.
    bool IniClose(bool save);
    void Reset();
    void ResetSections();
    // Forgets everything and deletes the file.
    bool Remove();

    // True when at least one section header was read. The flag changes nothing: a repeated header always
    // continues its section.
    bool ReadFile(bool flag);
    // Writes every section at the file's position as UTF-8 and ends the file there.
    bool SaveFile();

    // end() for an empty or absent name.
    SectionPosition LookUpSection(const Root::CString& name) const;
    // A missing section is created; false for an empty section name or key.
    bool SetValue(const Root::CString& section, const Root::CString& key, const Root::CString& value);

    SectionPosition begin() const { return m_mapSections.cbegin(); }
    SectionPosition end() const { return m_mapSections.cend(); }
    size_t GetSectionsCount() const { return m_mapSections.size(); }
    // 0 and empty texts at either end.
    size_t GetKeysCount(const SectionPosition& section) const;
    Root::CString GetSectionName(const SectionPosition& section) const;
    Root::CString GetKey(const SectionPosition& section, const KeyPosition& key) const;
    Root::CString GetValue(const SectionPosition& section, const KeyPosition& key) const;
    const Root::CFilePath& GetFileName() const { return m_strFileName; }
    uint32_t GetFileSize() const { return m_dwFileSize; }
    uint32_t GetFlags() const { return m_dwFlags; }

    // Typed getters. A missing section or key leaves outputs alone and gives the default, empty text or false.
    // The Modify... getters, GetValueBool by name and GetValueArrayString remember the section they looked up
    // as the current one, which GetValue(key) reads.
    Root::CString GetValue(const Root::CString& section, const Root::CString& key) const;
    Root::CString GetValue(const Root::CString& key) const;
    Root::CString GetValue(const SectionPosition& section, const Root::CString& key) const;
    // "true", "yes", "1" and "false", "no", "0" in any case; other texts give the default.
    bool GetValueBool(const Root::CString& section, const Root::CString& key, bool defaultValue);
    bool GetValueBool(const SectionPosition& section, const Root::CString& key, bool defaultValue) const;
    // An empty value changes nothing.
    void GetValueTo(Root::CString& out, const Root::CString& section, const Root::CString& key) const;
    void GetValueTo(double& out, const Root::CString& section, const Root::CString& key) const;
    // "true", "yes" or a text containing "enable" give 1; "false", "no" or a text containing "disable" give 0.
    void GetValueTo(int& out, const Root::CString& section, const Root::CString& key) const;
    bool ModifyValueString(Root::CString& out, const Root::CString& section, const Root::CString& key);
    bool ModifyValueInt(int& out, const Root::CString& section, const Root::CString& key);
    // The low 8 bits of the number.
    bool ModifyValueChar(unsigned char& out, const Root::CString& section, const Root::CString& key);
    bool ModifyValueBool(bool& out, const Root::CString& section, const Root::CString& key);
    bool ModifyValueDouble(double& out, const Root::CString& section, const Root::CString& key);
    // "longitude,latitude" in degrees; only a valid geographic position is stored.
    bool ModifyValueLONGLONG(LONGPOSITION& out, const Root::CString& section, const Root::CString& key);
    // Comma lists, items trimmed. A bad item, or more items than capacity, stops the reading with false;
    // what was stored so far stays.
    bool ModifyValueArrayInt(int* out, int capacity, const Root::CString& section, const Root::CString& key);
    bool ModifyValueArrayFloat(float* out, int capacity, const Root::CString& section, const Root::CString& key);
    // out is emptied first.
    bool GetValueArrayString(std::vector<Root::CString>& out, const Root::CString& section, const Root::CString& key);
    // The words of the keys "0" to maxIndex in order; a word starting with ';' ends its value. False, leaving
    // out alone, when no word was found.
    bool ModifyValueIndexedStringArray(std::vector<Root::CString>& out, const Root::CString& section, int maxIndex);

private:
    const CIniFileSection* FindSection(const Root::CString& section) const;
    // Remembers the section found, or none, as the current one.
    const CIniFileSection* FindCurrentSection(const Root::CString& section);
    // The key's value; false when the section or the key is missing.
    static bool FindValue(const CIniFileSection* section, const Root::CString& key, Root::CString& value);
    // FindValue in the section found, which becomes the current one.
    bool FindCurrentValue(const Root::CString& section, const Root::CString& key, Root::CString& value);
    // True when a section header was read.
    bool ParseText(std::string_view text);

    uint32_t m_dwFlags = 0;
    uint32_t m_dwFileSize = 0;
    std::shared_ptr<CIniFileSection> m_pCurrentSection;
    Root::CFilePath m_strFileName;
    // Lower-cased section name to the section.
    SectionMap m_mapSections;
};
}  // namespace Library
