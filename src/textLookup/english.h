#pragma once
// The English text module.

namespace textLookup {

// Sets every text of every section in English.
void loadEnglish();

}  // namespace textLookup
