/*
 * Registers the label style and its two enums for reflection, tying each listed member to its name
 * in a skin. Font and text colour are the members without the optional flag.
 */
#include "Renderer/Source/3D/Objects/Fonts/CTextStyle.h"

#include "Renderer/Source/Resources/ResPtrSerializer.h"

#include "Root/Source/Base/RTTIRegistration.h"

// Skins spell these enumerators by name, as in Library::ETextAlign::AlignLeft, so renaming one
// changes what a skin must contain.
BEGIN_REGISTER_ENUM(Library::ETextWrap)
ENUM_CONST(Singleline)
ENUM_CONST(Multiline)
END_REGISTER_ENUM()

BEGIN_REGISTER_ENUM(Library::ETextAlign)
ENUM_CONST(AlignCenter)
ENUM_CONST(AlignLeft)
ENUM_CONST(AlignRight)
END_REGISTER_ENUM()

BEGIN_REGISTER_CLASS(Library::CTextStyle, Library::CResource)
REGISTER_MEMBER_ALIAS(m_ResFont, "font", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_ColorText, "color", Root::MfSer | Root::MfHex | Root::MfColor)
REGISTER_MEMBER_ALIAS(m_ColorTextBorder, "color_border", Root::MfSer | Root::MfHex | Root::MfColor | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_TextWrap, "text_wrap", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_TextAlign, "text_align", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_Border, "border_size", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
