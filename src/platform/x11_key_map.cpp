#include "platform/x11_key_map.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <random>
#include <string>

namespace platform {

namespace {

// The server is grabbed while the map is fetched and changed, and released at once.
class ServerGrab {
public:
    explicit ServerGrab(Display* d) : m_dpy(d) { XGrabServer(d); }
    ~ServerGrab()
    {
        XUngrabServer(m_dpy);
        XFlush(m_dpy);
    }
    ServerGrab(const ServerGrab&) = delete;
    ServerGrab& operator=(const ServerGrab&) = delete;

private:
    Display* m_dpy;
};

Atom noteAtom(Display* d) { return XInternAtom(d, "_BAIBAO_HOTKEY_BOUND", False); }
Atom noteType(Display* d) { return XInternAtom(d, "_BAIBAO_HOTKEY_NOTE", False); }

// The keys of the main block of the keyboard, by their XKB names: the rows of letters and
// digits, the key left of 1, the backslash key, the extra key left of Z and the space bar.
// Keypad and multimedia keys may give the same characters but not in every program.
bool mainBlockKey(const char (&name)[XkbKeyNameLength])
{
    const std::string n(name, strnlen(name, XkbKeyNameLength));
    if (n.size() == 4 && n[0] == 'A' && (n[1] == 'E' || n[1] == 'D' || n[1] == 'C' || n[1] == 'B') &&
        std::isdigit(static_cast<unsigned char>(n[2])) && std::isdigit(static_cast<unsigned char>(n[3])))
        return true;
    return n == "TLDE" || n == "BKSL" || n == "LSGT" || n == "SPCE";
}

// Which key codes belong to the main block; all of them where the server names no keys.
std::vector<bool> mainBlock(Display* d)
{
    std::vector<bool> main(256, true);
    XkbDescPtr desc = XkbGetMap(d, 0, XkbUseCoreKbd);
    if (!desc)
        return main;
    if (XkbGetNames(d, XkbKeyNamesMask, desc) == Success && desc->names && desc->names->keys) {
        for (int kc = desc->min_key_code; kc <= desc->max_key_code; ++kc)
            main[static_cast<std::size_t>(kc)] = mainBlockKey(desc->names->keys[kc].name);
    }
    XkbFreeKeyboard(desc, 0, True);
    return main;
}

bool emptyRow(const std::vector<KeySym>& row)
{
    return std::all_of(row.begin(), row.end(), [](KeySym s) { return s == NoSymbol; });
}

// Whether a core row types the bound row: its first level, and its second where the map
// has one (a key of one group shows it on the columns of the others as well).
bool typesRow(const std::vector<KeySym>& current, const BoundRow& row, int perCode)
{
    if (current.empty() || current[0] != row[0])
        return false;
    return perCode < 2 || (current.size() >= 2 && current[1] == row[1]);
}

// A code bound to a row: one group of two levels, a character on each (a letter alone would
// otherwise be read as the pair of its two cases).
KeyShape boundShape(const BoundRow& row)
{
    KeyShape s;
    s.groupInfo = XkbSetNumGroups(0, 1);
    s.types = {XkbTwoLevelIndex, XkbTwoLevelIndex, XkbTwoLevelIndex, XkbTwoLevelIndex};
    s.width = 2;
    s.syms = {row[0], row[1]};
    return s;
}

// A spare code as it was: a shape that holds a symbol (which no spare code had: the note is
// not one of ours) gives the code no group at all.
KeyShape freedShape(const KeyShape& original)
{
    if (std::all_of(original.syms.begin(), original.syms.end(), [](std::uint32_t s) { return s == NoSymbol; }))
        return original;
    return {};
}

KeyShape shapeOf(XkbDescPtr xkb, KeyCode code)
{
    KeyShape s;
    const XkbSymMapRec& m = xkb->map->key_sym_map[code];
    s.groupInfo = m.group_info;
    for (std::size_t g = 0; g < 4; ++g)
        s.types[g] = m.kt_index[g];
    s.width = m.width;
    const KeySym* syms = XkbKeySymsPtr(xkb, code);
    s.syms.assign(syms, syms + XkbKeyNumSyms(xkb, code));
    return s;
}

// Writes the shape into the fetched description; false where it does not fit it (a type the
// map lacks, symbols that disagree with the groups and the width).
bool setShape(XkbDescPtr xkb, KeyCode code, const KeyShape& shape)
{
    const unsigned groups = XkbNumGroups(shape.groupInfo);
    if (shape.groupInfo > 0xFF || groups > XkbNumKbdGroups || shape.width > 255 || shape.syms.size() != groups * shape.width)
        return false;
    for (unsigned g = 0; g < groups; ++g)
        if (shape.types[g] >= xkb->map->num_types)
            return false;
    // Resized under the key's old groups and width, which tell where its symbols stand.
    KeySym* syms = XkbResizeKeySyms(xkb, code, static_cast<int>(shape.syms.size()));
    if (!syms && !shape.syms.empty())
        return false;
    XkbSymMapRec& m = xkb->map->key_sym_map[code];
    for (std::size_t g = 0; g < 4; ++g)
        m.kt_index[g] = static_cast<unsigned char>(g < groups ? shape.types[g] : XkbOneLevelIndex);
    m.group_info = static_cast<unsigned char>(shape.groupInfo);
    m.width = static_cast<unsigned char>(shape.width);
    std::copy(shape.syms.begin(), shape.syms.end(), syms);
    return true;
}

} // namespace

RunMark::RunMark(Display* d)
{
    std::random_device random;
    while (m_token == 0)
        m_token = static_cast<std::uint32_t>(random()) ^ static_cast<std::uint32_t>(getpid());
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    const Window w = XCreateWindow(d, DefaultRootWindow(d), -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent,
                                   CWOverrideRedirect, &attributes);
    XSetSelectionOwner(d, XInternAtom(d, runSelectionName(m_token).c_str(), False), w, CurrentTime);
}

bool RunMark::runs(Display* d, std::uint32_t token)
{
    const Atom selection = XInternAtom(d, runSelectionName(token).c_str(), True);
    return selection != None && XGetSelectionOwner(d, selection) != None;
}

void KeyMap::read(bool firstLevelOnly, std::size_t spareCount)
{
    m_direct.clear();
    m_spares.clear();
    int min = 0, max = 0;
    XDisplayKeycodes(m_dpy, &min, &max);
    const int count = max - min + 1;
    KeySym* syms = XGetKeyboardMapping(m_dpy, static_cast<KeyCode>(min), count, &m_perCode);
    if (!syms)
        return;
    const std::vector<bool> main = mainBlock(m_dpy);
    for (int i = 0; i < count; ++i) {
        const KeySym* row = syms + i * m_perCode;
        const auto kc = static_cast<KeyCode>(min + i);
        bool empty = true;
        for (int l = 0; l < m_perCode; ++l) {
            if (row[l] != NoSymbol)
                empty = false;
            // Only main keys, and their first two levels, reached with nothing or with Shift.
            if (main[kc] && l < (firstLevelOnly ? 1 : 2) && row[l] != NoSymbol &&
                (!m_direct.count(row[l]) || (l == 0 && m_direct[row[l]].shift)))
                m_direct[row[l]] = {kc, l == 1};
        }
        if (empty && m_spares.size() < spareCount)
            m_spares.push_back(kc);
    }
    XFree(syms);
}

const BoundRow* KeyMap::boundRow(KeyCode code) const
{
    const auto at = m_bound.find(code);
    return at == m_bound.end() ? nullptr : &at->second;
}

std::vector<NotedRun> KeyMap::readNote()
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(m_dpy, DefaultRootWindow(m_dpy), noteAtom(m_dpy), 0, 1 << 16, False, AnyPropertyType,
                           &type, &format, &count, &after, &data) != Success ||
        !data)
        return {};
    std::vector<std::uint32_t> words;
    if (type == noteType(m_dpy) && format == 32) {
        const auto* longs = reinterpret_cast<const long*>(data);
        for (unsigned long i = 0; i < count; ++i)
            words.push_back(static_cast<std::uint32_t>(longs[i]));
    }
    XFree(data);
    return decodeKeyMapNote(words);
}

void KeyMap::writeNote(const std::vector<NotedRun>& runs)
{
    const std::vector<std::uint32_t> words = encodeKeyMapNote(runs);
    const Window root = DefaultRootWindow(m_dpy);
    if (words.empty()) {
        XDeleteProperty(m_dpy, root, noteAtom(m_dpy));
        return;
    }
    const std::vector<long> longs(words.begin(), words.end());
    XChangeProperty(m_dpy, root, noteAtom(m_dpy), noteType(m_dpy), 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(longs.data()), static_cast<int>(longs.size()));
}

void KeyMap::writeOwnNote(std::vector<NotedRun> runs, std::vector<NotedCode> codes)
{
    std::erase_if(runs, [this](const NotedRun& r) { return r.token == m_run.token(); });
    runs.push_back({static_cast<std::uint32_t>(getpid()), m_run.token(), std::move(codes)});
    writeNote(runs);
}

KeyMap::Rows KeyMap::coreRows()
{
    Rows rows;
    int min = 0, max = 0, per = 0;
    XDisplayKeycodes(m_dpy, &min, &max);
    KeySym* syms = XGetKeyboardMapping(m_dpy, static_cast<KeyCode>(min), max - min + 1, &per);
    if (!syms)
        return rows;
    for (int kc = min; kc <= max; ++kc)
        rows[static_cast<KeyCode>(kc)].assign(syms + (kc - min) * per, syms + (kc - min + 1) * per);
    XFree(syms);
    m_perCode = per;
    return rows;
}

std::map<KeyCode, bool> KeyMap::change(const std::map<KeyCode, KeyShape>& shapes)
{
    std::map<KeyCode, bool> done;
    if (shapes.empty())
        return done;
    // The row a code shows in the core map once it has its shape: the bound characters, or
    // nothing.
    const auto wanted = [](const KeyShape& s) {
        if (s.syms.empty() || s.syms[0] == NoSymbol)
            return std::vector<KeySym>{};
        return std::vector<KeySym>{s.syms[0], s.syms.size() > 1 ? s.syms[1] : s.syms[0]};
    };
    const auto check = [&] {
        Rows rows = coreRows();
        for (const auto& [code, shape] : shapes) {
            const std::vector<KeySym>& now = rows[code];
            const std::vector<KeySym> want = wanted(shape);
            done[code] = want.empty() ? emptyRow(now)
                                      : typesRow(now,
                                                 {static_cast<std::uint32_t>(want[0]), static_cast<std::uint32_t>(want[1])},
                                                 m_perCode);
        }
    };
    // Through XKB: one change over the codes from the lowest to the highest, so that a target
    // takes in one notice of it rather than one a code. The keys between them are sent with
    // the symbols and types fetched, which no other client has changed since (the server is
    // grabbed); the server works their actions out again from them, as it did before.
    XkbDescPtr xkb = XkbGetMap(m_dpy, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    if (xkb && xkb->map && shapes.begin()->first >= xkb->min_key_code &&
        shapes.rbegin()->first <= xkb->max_key_code) {
        bool fits = true;
        for (const auto& [code, shape] : shapes)
            fits = fits && setShape(xkb, code, shape);
        if (fits) {
            XkbMapChangesRec changes{};
            changes.changed = XkbKeySymsMask;
            changes.first_key_sym = shapes.begin()->first;
            changes.num_key_syms = static_cast<unsigned char>(shapes.rbegin()->first - shapes.begin()->first + 1);
            XkbChangeMap(m_dpy, xkb, &changes);
        }
    }
    if (xkb)
        XkbFreeKeyboard(xkb, 0, True);
    check();
    // What the server refused through XKB (or a server without it), a code at a time through
    // the core request.
    bool again = false;
    for (const auto& [code, shape] : shapes) {
        if (done[code])
            continue;
        std::vector<KeySym> row(static_cast<std::size_t>(std::max(m_perCode, 1)), NoSymbol);
        const std::vector<KeySym> want = wanted(shape);
        std::copy_n(want.begin(), std::min(want.size(), row.size()), row.begin());
        XChangeKeyboardMapping(m_dpy, code, static_cast<int>(row.size()), row.data(), 1);
        again = true;
    }
    if (again)
        check();
    return done;
}

void KeyMap::bind(const std::map<KeyCode, BoundRow>& rows)
{
    if (rows.empty())
        return;
    ServerGrab grab(m_dpy);
    XkbDescPtr xkb = XkbGetMap(m_dpy, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    for (const auto& [code, row] : rows) {
        if (!m_original.count(code))
            m_original[code] = xkb && xkb->map && code >= xkb->min_key_code && code <= xkb->max_key_code
                                   ? shapeOf(xkb, code)
                                   : KeyShape{};
    }
    if (xkb)
        XkbFreeKeyboard(xkb, 0, True);
    // The note comes first: a run that ends before the map is given back leaves it for the
    // next run to free what it names. Each code with what it types now and is about to.
    std::vector<NotedCode> own;
    for (const auto& [code, original] : m_original) {
        NotedCode c{code, original, {}};
        if (const BoundRow* now = boundRow(code))
            c.rows.push_back(*now);
        if (const auto next = rows.find(code); next != rows.end())
            c.rows.push_back(next->second);
        if (!c.rows.empty())
            own.push_back(std::move(c));
    }
    writeOwnNote(readNote(), std::move(own));

    std::map<KeyCode, KeyShape> shapes;
    for (const auto& [code, row] : rows)
        shapes[code] = boundShape(row);
    for (const auto& [code, done] : change(shapes)) {
        if (done)
            m_bound[code] = rows.at(code);
    }
}

void KeyMap::restore()
{
    if (m_original.empty())
        return;
    ServerGrab grab(m_dpy);
    Rows now = coreRows();
    std::map<KeyCode, KeyShape> shapes;
    for (const auto& [code, original] : m_original) {
        const BoundRow* row = boundRow(code);
        if (row && typesRow(now[code], *row, m_perCode))
            shapes[code] = freedShape(original);
    }
    const std::map<KeyCode, bool> done = change(shapes);
    // The note goes on naming what stays bound (a change the server refused), for the next
    // line to free.
    std::vector<NotedCode> own;
    for (const auto& [code, original] : m_original) {
        const auto at = done.find(code);
        if (at != done.end() && !at->second)
            own.push_back({code, original, {m_bound.at(code)}});
    }
    writeOwnNote(readNote(), std::move(own));
    m_original.clear();
    m_bound.clear();
}

bool KeyMap::freeLeftOver()
{
    ServerGrab grab(m_dpy);
    std::vector<NotedRun> runs = readNote();
    if (runs.empty())
        return false;
    Rows now = coreRows();
    // The codes of runs that have ended, and this run's own, still as they noted them.
    std::map<KeyCode, KeyShape> shapes;
    std::vector<bool> freeable(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        freeable[i] = runs[i].token == m_run.token() || !RunMark::runs(m_dpy, runs[i].token);
        if (!freeable[i])
            continue;
        for (const NotedCode& c : runs[i].codes) {
            const auto code = static_cast<KeyCode>(c.code);
            const bool ours = !emptyRow(now[code]) && std::any_of(c.rows.begin(), c.rows.end(), [&](const BoundRow& r) {
                return typesRow(now[code], r, m_perCode);
            });
            if (ours)
                shapes[code] = freedShape(c.original);
        }
    }
    const std::map<KeyCode, bool> done = change(shapes);
    // The note keeps the codes that stay bound; a code no longer as noted is not the run's.
    bool noteChanged = false;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (!freeable[i])
            continue;
        noteChanged = std::erase_if(runs[i].codes, [&done](const NotedCode& c) {
                          const auto at = done.find(static_cast<KeyCode>(c.code));
                          return at == done.end() || at->second;
                      }) > 0 ||
                      noteChanged;
    }
    if (noteChanged)
        writeNote(runs);
    return std::any_of(done.begin(), done.end(), [](const auto& d) { return d.second; });
}

} // namespace platform
