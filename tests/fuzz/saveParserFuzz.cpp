// libFuzzer target: the saved-game parser on any bytes.
#include <cstddef>
#include <cstdint>

#include "parserChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!parserChecks::saveParserHolds({reinterpret_cast<const char*>(data), size})) __builtin_trap();
    return 0;
}
