#pragma once
// The key map as the typing uses it: the keys that type a character as they stand, the
// spare key codes (codes without a symbol) that it binds for the characters the keyboard
// lacks, and the note on the display of what it has bound (see key_map_note.h).
//
// Every change of the map is made in one step that no other client comes between (the
// server is grabbed while the map is fetched, noted and changed, and released at once), and
// is read back: a change the server refused is tried again through the core request, and
// the note goes on naming a code for as long as it stays bound.

#include "platform/key_map_note.h"

#include <X11/Xlib.h>

#include <cstdint>
#include <map>
#include <vector>

namespace platform {

// The typing run's mark on the display: a selection of its own, held by a window of its own
// on the typing's connection, so that it ends with the connection, however the program
// ends. The note names the run by it.
class RunMark {
public:
    explicit RunMark(Display* d);
    std::uint32_t token() const { return m_token; }
    // Whether the run the token names still runs on the display.
    static bool runs(Display* d, std::uint32_t token);

private:
    std::uint32_t m_token = 0;
};

// A key code typed with or without Shift.
struct KeyStroke {
    KeyCode code;
    bool shift;
};

class KeyMap {
public:
    KeyMap(Display* d, const RunMark& run) : m_dpy(d), m_run(run) {}
    KeyMap(const KeyMap&) = delete;
    KeyMap& operator=(const KeyMap&) = delete;

    // Frees what runs that have ended left bound, and what this run could not free before:
    // the codes whose rows are still the ones the note names go back to how they were; a
    // code bound otherwise since (by the player or another program) is left as it is.
    // Whether the map changed.
    bool freeLeftOver();

    // Reads the player's map: the keys of the main block that type a character with nothing
    // or with Shift held (with nothing only, where firstLevelOnly), and the lowest spare codes.
    void read(bool firstLevelOnly, std::size_t spareCount);
    const std::map<KeySym, KeyStroke>& direct() const { return m_direct; }
    const std::vector<KeyCode>& spares() const { return m_spares; }
    // Symbols per code in the core map (2 or more where Shift reaches a second level).
    int perCode() const { return m_perCode; }

    // What a spare code types now, where this line has bound it.
    const BoundRow* boundRow(KeyCode code) const;
    // Binds the rows on their codes, in one change of the map. A code whose change the
    // server refused, through XKB and the core request alike, keeps what it had.
    void bind(const std::map<KeyCode, BoundRow>& rows);
    // Gives the codes bound in this line back as they were.
    void restore();
    bool anyBound() const { return !m_original.empty(); }

private:
    using Rows = std::map<KeyCode, std::vector<KeySym>>;

    std::vector<NotedRun> readNote();
    void writeNote(const std::vector<NotedRun>& runs);
    // Writes the note with this run's entry replaced by the codes given.
    void writeOwnNote(std::vector<NotedRun> runs, std::vector<NotedCode> codes);
    // The core rows of every key code.
    Rows coreRows();
    // Gives the codes their shapes (XKB), or their rows (core request) where the server
    // refused; the codes whose rows are then as wanted.
    std::map<KeyCode, bool> change(const std::map<KeyCode, KeyShape>& shapes);

    Display* m_dpy;
    const RunMark& m_run;
    int m_perCode = 1;
    std::map<KeySym, KeyStroke> m_direct;
    std::vector<KeyCode> m_spares;
    std::map<KeyCode, KeyShape> m_original; // the codes bound in this line, as they were
    std::map<KeyCode, BoundRow> m_bound;    // and what they type now
};

} // namespace platform
