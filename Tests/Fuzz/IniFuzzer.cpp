// Feeds arbitrary text to the INI reader as a file and reads every key through each typed getter: damaged lines
// are skipped, never a crash; every section and key it lists is found again by its name.
#include "Fuzz/Support/FuzzRoots.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Ini/CIniFile.h"

#include <cstdlib>
#include <vector>

namespace
{
constexpr const char* kFile = "input.ini";

void ReadTyped(Library::CIniFile& ini, const Root::CString& section, const Root::CString& key)
{
    Root::CString text;
    int number = 0;
    unsigned char byte = 0;
    bool flag = false;
    double real = 0;
    Library::LONGPOSITION position;
    int numbers[8] = {};
    float reals[8] = {};
    std::vector<Root::CString> words;
    ini.ModifyValueString(text, section, key);
    ini.ModifyValueInt(number, section, key);
    ini.ModifyValueChar(byte, section, key);
    ini.ModifyValueBool(flag, section, key);
    ini.ModifyValueDouble(real, section, key);
    ini.ModifyValueLONGLONG(position, section, key);
    ini.ModifyValueArrayInt(numbers, 8, section, key);
    ini.ModifyValueArrayFloat(reals, 8, section, key);
    ini.GetValueArrayString(words, section, key);
    ini.GetValueTo(number, section, key);
    ini.ModifyValueIndexedStringArray(words, section, 9);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MorvaFuzz::WriteFile(MorvaFuzz::CFuzzRoots::Get().Writable(kFile), data, size);
    Library::CIniFile ini;
    if (!ini.IniOpen(kFile, Library::CFile::EAccessMode::Read, false))
        return 0;
    for (auto section = ini.begin(); section != ini.end(); ++section)
    {
        const Root::CString name = ini.GetSectionName(section);
        if (!name.IsEmpty() && ini.LookUpSection(name) != section)
            std::abort();
        for (const auto& key : *section->second)
        {
            if (ini.GetValue(name, key->name) != key->value)
                std::abort();
            ReadTyped(ini, name, key->name);
        }
    }
    ini.IniClose(/*save=*/false);
    return 0;
}
