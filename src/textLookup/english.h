#pragma once
// The English text module.

#include "textLookup/textLookup.h"

namespace textLookup {

// Every text of every section in English.
TextTable englishTexts();

}  // namespace textLookup
