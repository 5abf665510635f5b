// Fuzz entry point of the reader of the typing's note on the display (a root window
// property any client can write): any bytes as the property's 32-bit words. The reader
// gives only codes of the key code range with a row each, and what it gives writes out and
// reads back as the same.

#include "platform/key_map_note.h"

#include "fuzz_require.h"

#include <cstdint>
#include <cstring>
#include <vector>

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform;
    std::vector<std::uint32_t> words(size / 4);
    if (!words.empty())
        std::memcpy(words.data(), data, words.size() * 4);
    const std::vector<NotedRun> runs = decodeKeyMapNote(words);
    for (const NotedRun& run : runs) {
        require(!run.codes.empty());
        for (const NotedCode& c : run.codes)
            require(c.code >= 8 && c.code <= 255 && !c.rows.empty());
    }
    require(decodeKeyMapNote(encodeKeyMapNote(runs)) == runs);
    return 0;
}
