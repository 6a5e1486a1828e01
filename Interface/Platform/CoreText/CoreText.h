#pragma once

// CoreText's stand-ins, all of them (each header says what it holds).
#import "CoreText/CTFontManager.h"
