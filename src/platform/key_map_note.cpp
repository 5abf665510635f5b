/*
 * Encodes the key-map note as a flat sequence of 32-bit words and decodes it back. Each run and
 * each code is written behind a length word, which is filled in once its contents have been
 * appended. This lets the decoder step over an entry it rejects and still find the next one.
 * Decoding checks every length against the words left before reading, and it drops the codes and
 * runs it cannot use rather than failing the whole note.
 */
#include "platform/key_map_note.h"

#include <cstdio>

namespace platform {

namespace {

// The words of one code: its length first, then the code, the shape and the rows.
//   length, code, groupInfo, type × 4, width, symbol count, symbols…, row count, rows (2 each)
constexpr std::size_t kCodeFixed = 1 + 4 + 1 + 1; // groupInfo, types, width, symbol count
constexpr std::uint32_t kMaxSyms = 4 * 63;       // four groups of the most levels a key has
// A decoded code needs between 1 and this many rows; these caps stop a corrupt count from being
// believed.
constexpr std::uint32_t kMaxRows = 64;

} // namespace

std::vector<std::uint32_t> encodeKeyMapNote(const std::vector<NotedRun>& runs)
{
    std::vector<std::uint32_t> out;
    for (const NotedRun& run : runs) {
        if (run.codes.empty())
            continue;
        // The version word is written only with the first run that has codes, so runs that are all
        // empty give no words.
        if (out.empty())
            out.push_back(kKeyMapNoteVersion);
        const std::size_t runAt = out.size();
        out.push_back(0); // the run's length, set below
        out.push_back(run.pid);
        out.push_back(run.token);
        for (const NotedCode& c : run.codes) {
            const std::size_t codeAt = out.size();
            out.push_back(0);
            out.push_back(c.code);
            out.push_back(c.original.groupInfo);
            out.insert(out.end(), c.original.types.begin(), c.original.types.end());
            out.push_back(c.original.width);
            out.push_back(static_cast<std::uint32_t>(c.original.syms.size()));
            out.insert(out.end(), c.original.syms.begin(), c.original.syms.end());
            out.push_back(static_cast<std::uint32_t>(c.rows.size()));
            for (const BoundRow& r : c.rows)
                out.insert(out.end(), r.begin(), r.end());
            // The length counts the words after it. For example, 2 symbols and 1 row give
            // 1+1+4+1+1+2+1+2 = 13.
            out[codeAt] = static_cast<std::uint32_t>(out.size() - codeAt - 1);
        }
        out[runAt] = static_cast<std::uint32_t>(out.size() - runAt - 1);
    }
    return out;
}

namespace {

// One code's entry (without its length word); false where it cannot be used.
bool decodeCode(std::span<const std::uint32_t> w, NotedCode& c)
{
    // At least the code and the seven fixed words must be there to read w[7].
    if (w.size() < 1 + kCodeFixed)
        return false;
    c.code = w[0];
    // Codes outside the X key-code range 8..255 are rejected.
    if (c.code < 8 || c.code > 255)
        return false;
    c.original.groupInfo = w[1];
    for (std::size_t g = 0; g < 4; ++g)
        c.original.types[g] = w[2 + g];
    c.original.width = w[6];
    const std::uint32_t nSyms = w[7];
    // Besides the symbols, the row-count word at w[8 + nSyms] must also exist.
    if (nSyms > kMaxSyms || w.size() < 1 + kCodeFixed + nSyms + 1)
        return false;
    c.original.syms.assign(w.begin() + 8, w.begin() + 8 + nSyms);
    const std::uint32_t nRows = w[8 + nSyms];
    const std::size_t rowsAt = 9 + nSyms;
    // The length must match exactly, so trailing or missing words reject the code, and so does a
    // code with no rows.
    if (nRows == 0 || nRows > kMaxRows || w.size() != rowsAt + 2 * static_cast<std::size_t>(nRows))
        return false;
    for (std::uint32_t r = 0; r < nRows; ++r)
        c.rows.push_back({w[rowsAt + 2 * r], w[rowsAt + 2 * r + 1]});
    return true;
}

} // namespace

std::vector<NotedRun> decodeKeyMapNote(std::span<const std::uint32_t> words)
{
    std::vector<NotedRun> runs;
    if (words.empty() || words[0] != kKeyMapNoteVersion)
        return runs;
    std::size_t i = 1;
    while (i < words.size()) {
        const std::size_t runLength = words[i];
        // Written as a subtraction from the words left, because i < size keeps that from
        // underflowing and no sum can overflow.
        if (runLength > words.size() - i - 1)
            break; // cut short
        const std::span<const std::uint32_t> run = words.subspan(i + 1, runLength);
        i += 1 + runLength;
        // A run needs at least its pid and token; a shorter one is skipped, but i has already
        // moved past it.
        if (run.size() < 2)
            continue;
        NotedRun r;
        r.pid = run[0];
        r.token = run[1];
        for (std::size_t j = 2; j < run.size();) {
            const std::size_t codeLength = run[j];
            // A code length that overruns its run ends that run's codes, and the codes already
            // read are kept.
            if (codeLength > run.size() - j - 1)
                break;
            NotedCode c;
            if (decodeCode(run.subspan(j + 1, codeLength), c))
                r.codes.push_back(std::move(c));
            // The length word advances j even when the code was rejected.
            j += 1 + codeLength;
        }
        if (!r.codes.empty())
            runs.push_back(std::move(r));
    }
    return runs;
}

std::string runSelectionName(std::uint32_t token)
{
    char name[40];
    // Appends the token as eight upper-case hex digits; for example, 0x1A gives 0000001A. The name
    // needs 28 bytes with its terminator, so 40 leaves room.
    std::snprintf(name, sizeof name, "_BAIBAO_HOTKEY_RUN_%08X", static_cast<unsigned>(token));
    return name;
}

} // namespace platform
