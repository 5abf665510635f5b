#include "platform/key_map_note.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using platform::BoundRow;
using platform::decodeKeyMapNote;
using platform::encodeKeyMapNote;
using platform::KeyShape;
using platform::kKeyMapNoteVersion;
using platform::NotedCode;
using platform::NotedRun;

namespace {

constexpr std::uint32_t kTwoLevel = 1;
const KeyShape kNoGroup{};                                        // a key code with no symbol at all
const KeyShape kEmptyOneLevel{1, {0, 0, 0, 0}, 1, {0}};            // one group of one level, no symbol
const BoundRow kYi{0x1004e00, 0x1004e00};                          // 一 alone on a code
const BoundRow kErSan{0x1004e8c, 0x1004e09};                       // 二 and 三
const BoundRow kKeypadLike{0x1004e5d, 0x1004e5d};

// A run that has bound its first codes of a line, and one further on in its line, whose
// codes hold what they type now and what they are about to.
std::vector<NotedRun> twoRuns()
{
    return {
        {4242, 0xCAFE0001, {{8, kNoGroup, {kYi}}, {93, kEmptyOneLevel, {kErSan}}}},
        {4343, 0xCAFE0002, {{97, kNoGroup, {kYi, kErSan}}, {103, kNoGroup, {kKeypadLike, kYi}}}},
    };
}

} // namespace

TEST(KeyMapNote, ReadsBackWhatItWrote)
{
    const std::vector<NotedRun> cases[] = {
        {{1, 7, {{8, kNoGroup, {kYi}}}}}, // the first binding of a line: a single code
        twoRuns(),
        {{1, 7, {{255, KeyShape{0x82, {kTwoLevel, 5, 0, 0}, 2, std::vector<std::uint32_t>(4, 0)}, {kErSan}}}}},
    };
    for (const auto& runs : cases) {
        const std::vector<std::uint32_t> words = encodeKeyMapNote(runs);
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(words[0], kKeyMapNoteVersion);
        EXPECT_EQ(decodeKeyMapNote(words), runs);
    }
}

// Once a run has freed its codes, it is not in the note; once no run is, the note is empty
// (and removed from the display).
TEST(KeyMapNote, LeavesOutRunsWithoutCodes)
{
    std::vector<NotedRun> runs = twoRuns();
    runs[0].codes.clear();
    EXPECT_EQ(decodeKeyMapNote(encodeKeyMapNote(runs)), std::vector<NotedRun>{runs[1]});
    runs[1].codes.clear();
    EXPECT_TRUE(encodeKeyMapNote(runs).empty());
    EXPECT_TRUE(decodeKeyMapNote({}).empty());
}

// A code entry the reader cannot use is passed over and the entries after it are read: a
// code with no row (as an earlier writer noted codes it had not bound yet), a code outside
// the key codes, lengths that disagree.
TEST(KeyMapNote, SkipsEntriesItCannotUse)
{
    const std::vector<std::uint32_t> good = {11, 93, 0, 0, 0, 0, 0, 0, 0, 1, kYi[0], kYi[1]};
    const std::vector<std::vector<std::uint32_t>> bad = {
        {9, 8, 0, 0, 0, 0, 0, 0, 0, 0},                      // no row
        {11, 300, 0, 0, 0, 0, 0, 0, 0, 1, kYi[0], kYi[1]},   // no such key code
        {11, 4, 0, 0, 0, 0, 0, 0, 0, 1, kYi[0], kYi[1]},     // below the key codes
        {11, 97, 0, 0, 0, 0, 0, 0, 5, 1, kYi[0], kYi[1]},    // five symbols said, none there
        {12, 97, 0, 0, 0, 0, 0, 0, 0, 1, kYi[0], kYi[1], 0}, // a word too many
        {0},                                                 // nothing in it
    };
    for (const auto& entry : bad) {
        std::vector<std::uint32_t> run = {1234, 0xBEEF};
        run.insert(run.end(), entry.begin(), entry.end());
        run.insert(run.end(), good.begin(), good.end());
        std::vector<std::uint32_t> words = {kKeyMapNoteVersion, static_cast<std::uint32_t>(run.size())};
        words.insert(words.end(), run.begin(), run.end());
        const std::vector<NotedRun> runs = decodeKeyMapNote(words);
        ASSERT_EQ(runs.size(), 1u) << "entry of " << entry.size() << " words";
        EXPECT_EQ(runs[0].pid, 1234u);
        EXPECT_EQ(runs[0].codes, (std::vector<NotedCode>{{93, kNoGroup, {kYi}}}));
    }
}

// A note cut anywhere gives the runs that stand whole before the cut, and never reads past
// its end.
TEST(KeyMapNote, TruncatedNoteGivesWhatStandsBeforeTheCut)
{
    const std::vector<NotedRun> runs = twoRuns();
    const std::vector<std::uint32_t> words = encodeKeyMapNote(runs);
    const std::size_t firstRunEnd = 2 + words[1];
    for (std::size_t n = 0; n < words.size(); ++n) {
        const std::vector<std::uint32_t> cut(words.begin(), words.begin() + static_cast<long>(n));
        const std::vector<NotedRun> got = decodeKeyMapNote(cut);
        if (n < firstRunEnd)
            EXPECT_TRUE(got.empty()) << n;
        else
            EXPECT_EQ(got, std::vector<NotedRun>{runs[0]}) << n;
    }
}

// What another program, or another version of this one, left under the name is not read.
TEST(KeyMapNote, ForeignOrOtherVersionIsNotRead)
{
    std::vector<std::uint32_t> otherVersion = encodeKeyMapNote(twoRuns());
    otherVersion[0] = kKeyMapNoteVersion + 1;
    const std::vector<std::vector<std::uint32_t>> notes = {
        otherVersion,
        // as an earlier version wrote it: code, row length, row, with no version word
        {8, 0, 93, 0, 97, 0, 103, 0, 8, 7, 0x1004e00, 0x1004e00, 0, 0, 0, 0, 0},
        {kKeyMapNoteVersion, 0xFFFFFFFF, 1, 2, 3},
        {kKeyMapNoteVersion, 1, 5},
    };
    for (const auto& words : notes)
        EXPECT_TRUE(decodeKeyMapNote(words).empty()) << words.size() << " words";
}

TEST(KeyMapNote, RunSelectionNamesTheToken)
{
    EXPECT_EQ(platform::runSelectionName(0xCAFE0001), "_BAIBAO_HOTKEY_RUN_CAFE0001");
    EXPECT_NE(platform::runSelectionName(1), platform::runSelectionName(2));
}
