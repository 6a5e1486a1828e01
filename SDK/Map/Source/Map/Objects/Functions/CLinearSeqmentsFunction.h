#pragma once

#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/Common/ValueResources.h"

#include "Library/Source/Math/Point4.h"
#include "Root/Source/String/CString.h"

#include <utility>
#include <vector>

// A piecewise-linear function of the map styles, written as couples "x ~ y" separated by ";", flat before the first
// and after the last:
//
//   <object name="width.street" type="CLinearSeqmentsFunction"><definition value="0 ~ 2; 10 ~ 4; 20~8"/></object>
//
// An invalid couple is logged and skipped, unsorted couples are logged and sorted (by x, then y), and a definition
// without a valid couple fails to load; each message ends with the whole definition.
class CLinearSeqmentsFunction : public Library::COneParameterFunctionObject
{
    DECLARE_CLASS(CLinearSeqmentsFunction)

public:
    CLinearSeqmentsFunction() = default;
    // Parses at once; a definition that does not parse leaves no couples.
    explicit CLinearSeqmentsFunction(const Root::CString& definition);

    bool PostDeserialize() override;
    int32_t GetSize(EMemTarget target) const override;
    float GetValue(float parameter) const override;

    Root::CString mDefinition;

private:
    std::vector<std::pair<float, float>> m_vecCouples;
};

// Two colours as a function of one value, written as "x ~ 0xRRGGBBAA, 0xRRGGBBAA" couples separated by ";" (an alpha
// byte of 0 counts as opaque; a second colour left out is 0), each colour interpolated channel by channel:
//
//   <definition value="0 ~ 0xFF000000, 0xFF0000FF; 10 ~ 0x0000FFFF"/>
class CLinearSeqmentsTwoColorsFunction : public Library::CResource
{
    DECLARE_CLASS(CLinearSeqmentsTwoColorsFunction)

public:
    struct Colors
    {
        Library::Point4 m_first;
        Library::Point4 m_second;
    };

    CLinearSeqmentsTwoColorsFunction() = default;
    explicit CLinearSeqmentsTwoColorsFunction(const Root::CString& definition);

    bool PostDeserialize() override;
    int32_t GetSize(EMemTarget target) const override;
    // Both colours transparent black while there are no couples.
    Colors GetValue(float parameter) const;

    Root::CString mDefinition;

private:
    std::vector<std::pair<float, Colors>> m_vecCouples;
};
