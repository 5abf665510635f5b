#pragma once
// The note a typing run keeps on the display of the key codes it has bound: while a code is
// bound, the note names the run, how the code looked before (its XKB groups, their types,
// its width and symbols) and the rows the run may have left on it. A run that ends without
// giving the codes back (killed, crashed, logged out) leaves the note, and the next run
// frees what it names. Plain data and its encoding as 32-bit words (an X property of
// format 32), without X.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// The first word of every note this version writes; a note of another version is not read.
inline constexpr std::uint32_t kKeyMapNoteVersion = 0x42424E02;

// A key code's XKB description, as far as a binding changes it.
struct KeyShape {
    std::uint32_t groupInfo = 0;            // the number of groups and the out-of-range flags
    std::array<std::uint32_t, 4> types{};   // the key type of each group, by index
    std::uint32_t width = 0;                // levels per group
    std::vector<std::uint32_t> syms;        // groups × width symbols
    bool operator==(const KeyShape&) const = default;
};

// The two levels of a bound code: a character alone stands on both.
using BoundRow = std::array<std::uint32_t, 2>;

struct NotedCode {
    std::uint32_t code = 0;
    KeyShape original;           // before the run bound it
    std::vector<BoundRow> rows;  // what the run has bound on it, or is about to
    bool operator==(const NotedCode&) const = default;
};

struct NotedRun {
    std::uint32_t pid = 0;
    std::uint32_t token = 0; // names the run's selection (see runSelectionName)
    std::vector<NotedCode> codes;
    bool operator==(const NotedRun&) const = default;
};

// The words of the note: the version, then each run with its codes. Runs without a code are
// left out; an empty note is no words at all (the note is removed).
std::vector<std::uint32_t> encodeKeyMapNote(const std::vector<NotedRun>& runs);

// The runs a note holds. What cannot be used is skipped: a code out of the range of key
// codes, an entry whose lengths disagree, a run without a usable code. A truncated note
// gives what stands before the cut; a note of another version gives nothing.
std::vector<NotedRun> decodeKeyMapNote(std::span<const std::uint32_t> words);

// The name of the selection a run owns while it lives (its connection to the display
// holds it): the note's runs whose selection has no owner have ended.
std::string runSelectionName(std::uint32_t token);

} // namespace platform
