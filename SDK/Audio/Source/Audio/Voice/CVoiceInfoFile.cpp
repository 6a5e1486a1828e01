/*
 * Answers lookups in a voice's rules file, which OpenFile reads into m_ini. Words, number forms
 * and sentence positions are each found by walking a section's keys or a comma list, and the first
 * entry that fits wins, so the order of entries matters. Several lookups rewrite their argument in
 * place and return whether they had an answer. Translate leaves the text alone on a miss, and
 * TranslateShortcuts relies on that when it tries a second key.
 */
#include "Audio/Source/Audio/Voice/CVoiceInfoFile.h"

#include "Audio/Source/Audio/Voice/Internal/RulesText.h"

#include <vector>

namespace Audio
{
using Root::CString;

bool CVoiceInfoFile::OpenFile(const Root::CFilePath& path)
{
    m_ini.Close();
    if (!m_ini.IniOpen(path, Library::CFile::EAccessMode::Read, false))
        return false;
    // Only the file is closed: the sections read from it stay in m_ini, and the lookups use them
    // without opening it again.
    m_ini.Close();
    return true;
}

std::string CVoiceInfoFile::MissingCommandSections() const
{
    std::vector<std::string> missing;
    for (const char* name : {"FOLLOWROUTE", "EARLY", "PREPARE", "APPROACHING", "START", "LANE"})
        if (!Section(name))
            missing.push_back(name);
    std::string text;
    for (const std::string& name : missing)
        text += (text.empty() ? "" : ", ") + name;
    // Without EARLY and LANE the text is "the sections EARLY, LANE"; without LANE alone it is "the
    // section LANE". An empty text means that nothing is missing.
    return missing.empty() ? text : (missing.size() == 1 ? "the section " : "the sections ") + text;
}

const Library::CIniFileSection* CVoiceInfoFile::Section(const char* name) const
{
    // The section stays owned by m_ini, so the pointer must not be kept across another OpenFile.
    // Null means there is no such section.
    const auto section = m_ini.LookUpSection(CString(name));
    return section == m_ini.end() ? nullptr : section->second.get();
}

CString CVoiceInfoFile::GetLangISO() const
{
    const CString language = m_ini.GetValue(CString("VoiceSettings"), CString("LanguageISO"));
    // ISO is read only when LanguageISO is empty.
    return language.IsEmpty() ? m_ini.GetValue(CString("VoiceSettings"), CString("ISO")) : language;
}

CString CVoiceInfoFile::GetCompatibleLangISO() const
{
    return m_ini.GetValue(CString("VoiceSettings"), CString("CompatibleLanguages"));
}

bool CVoiceInfoFile::GetMilesFeetsSupport() const
{
    return m_ini.GetValueBool(m_ini.LookUpSection(CString("VoiceSettings")), CString("milesfeets"), false);
}

bool CVoiceInfoFile::GetSecondStreetSupport() const
{
    return m_ini.GetValueBool(m_ini.LookUpSection(CString("VoiceSettings")), CString("secondStreet"), false);
}

bool CVoiceInfoFile::Translate(CString& text, const CString& context) const
{
    const Library::CIniFileSection* translations = Section("TRANSLATIONS");
    if (!translations)
        return false;
    const std::string wanted = text.GetBuffer();
    const std::string where = Rules::Lower(context.GetBuffer());
    for (auto key = translations->begin(); key != translations->end(); ++key)
    {
        const std::string name = (*key)->name.GetBuffer();
        // The part of a key from '#' on is not compared, so "street#1" and "street#2" are both
        // entries for "street". The comparison is case-sensitive.
        if (name.substr(0, name.find('#')) != wanted)
            continue;
        const std::string value = (*key)->value.GetBuffer();
        const size_t mark = value.find('#');
        const std::string spoken = value.substr(0, mark);
        // A value reads "spoken#condition,condition". It applies at once when the caller gives no
        // context or the value has no '#'. An unconditional entry therefore hides those for the
        // same word that follow it.
        bool applies = where.empty() || mark == std::string::npos;
        // One condition found anywhere in the context is enough, whatever its case:
        // "Street#prepare,lane" applies in "PREPARE". Empty conditions are skipped because an
        // empty string is found in every context.
        for (const std::string& condition : Rules::Split(mark == std::string::npos ? "" : value.substr(mark + 1), ','))
            applies = applies || (!condition.empty() && where.find(Rules::Lower(condition)) != std::string::npos);
        if (applies)
        {
            text = CString(spoken);
            return true;
        }
    }
    return false;
}

bool CVoiceInfoFile::TranslateShortcuts(CString& line) const
{
    const std::vector<std::string> words = Rules::Split(line.GetBuffer(), ' ');
    std::string result;
    for (size_t i = 0; i < words.size(); ++i)
    {
        std::string key = words[i];
        // In "N Main St" the keys tried are "N_", "Main" and "_St", so a shortcut can mean one
        // thing at the start and another at the end. A line of one word counts as a start. Without
        // such a key the plain word is looked up, and failing that it is kept.
        if (i == 0)
            key += "_";
        else if (i + 1 == words.size())
            key = "_" + key;
        CString word(key);
        if (!Translate(word, CString()))
        {
            word = CString(words[i]);
            Translate(word, CString());
        }
        result += (i == 0 ? "" : " ") + std::string(word.GetBuffer());
    }
    // A result that differs only in case counts as no change, and the line keeps its own spelling.
    if (line.IsEmpty() || CString(result).CompareNoCase(line) == 0)
        return false;
    line = CString(result);
    return true;
}

bool CVoiceInfoFile::GetUnits(CString& number, const CString& unit) const
{
    const Library::CIniFileSection* declension = Section("DECLENSION");
    if (!declension)
        return false;
    const std::string digits = number.GetBuffer();
    const size_t point = digits.find('.');
    // For "1.5" these are "1." and "1", so with unit "km" both "km1." and "km1" fit. For a plain
    // "1" both are "1", and "km1." does not fit: the point marks a form for fractions.
    const std::string withPoint = point == std::string::npos ? digits : digits.substr(0, point + 1);
    const std::string beforePoint = digits.substr(0, point);
    const std::string unitName = Rules::Lower(unit.GetBuffer());
    for (auto key = declension->begin(); key != declension->end(); ++key)
    {
        const std::string name = (*key)->name.GetBuffer();
        const std::string lower = Rules::Lower(name);
        bool applies = lower == unitName + Rules::Lower(withPoint) || lower == unitName + Rules::Lower(beforePoint);
        const size_t underscore = name.find('_');
        if (!applies && underscore != std::string::npos && Rules::Lower(name.substr(0, underscore)) == unitName)
        {
            const std::string ending = name.substr(underscore + 1);
            // A key such as "km_1" fits any number ending in 1, so also 11: an exception "km11"
            // has to stand before it. The size check keeps the start offset from going below zero.
            applies = ending.size() <= digits.size() && digits.compare(digits.size() - ending.size(), ending.size(),
                                                                       ending) == 0;
        }
        if (applies)
        {
            number = (*key)->value;
            return true;
        }
    }
    // The form for all other numbers: unit "km" reads "kmx". True here says that the section
    // exists, not that a form was matched.
    number = declension->GetValue(unit + "x");
    return true;
}

bool CVoiceInfoFile::_GetJunctionTypeString(EJunctionType type, EJunctionInfo info, CString& word) const
{
    // The return value is always true; an empty word is what sends the caller to the "general"
    // list.
    word = CString(Rules::JunctionWord(type, info));
    return true;
}

bool CVoiceInfoFile::GetJunctionCommandPosition(const CString& section, EJunctionType type, EJunctionInfo info,
                                                const CString& command, int& position, CString& prefix) const
{
    const auto found = m_ini.LookUpSection(section);
    if (found == m_ini.end())
        return false;
    const Library::CIniFileSection& sentences = *found->second;
    CString word;
    _GetJunctionTypeString(type, info, word);
    // A list under the junction's own word replaces "general" entirely; the two are never merged.
    const bool own = !word.IsEmpty() && sentences.LookUpKey(word) != sentences.end();
    const std::vector<std::string> entries =
        Rules::Split(sentences.GetValue(own ? word : CString("general")).GetBuffer(), ',');
    if (!own && sentences.LookUpKey(CString("general")) == sentences.end())
        return false;
    const std::string wanted = Rules::Lower(command.GetBuffer());
    for (size_t index = 0; index < entries.size(); ++index)
    {
        std::string piece = Rules::TrimLeft(entries[index]);
        std::string marked;
        if (own && !piece.empty() && piece[0] == '@')
        {
            // In an own list a piece may carry a mark before its command: "@at@turn" splits into
            // "@at@" and "turn". A lone '@' at the front has no closing one and ends the whole
            // search. Pieces of "general" are compared unsplit.
            const size_t last = piece.rfind('@');
            if (last == 0)
                return false;
            marked = piece.substr(0, last + 1);
            piece = piece.substr(last + 1);
        }
        if (Rules::Lower(piece) == wanted)
        {
            // An own list sets the prefix even when the piece has no mark, which empties it; with
            // "general" the caller's value stays.
            if (own)
                prefix = CString(marked);
            // The position is the zero-based place in the list: "turn" in "in,then,turn" gives 2.
            position = int(index);
            return true;
        }
    }
    return false;
}
}  // namespace Audio
