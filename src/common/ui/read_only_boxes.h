#pragma once
// Read-only text boxes take no typing, composed or not.
//
// A read-only QLineEdit, QPlainTextEdit or QTextEdit refuses typed keys by itself, but on
// this Qt a commit of an input method (pinyin and the like) still lands in it, and the box
// tells the input method it takes text, so a composition opens inside it. One guard on the
// application closes that for every read-only box of every window: it drops input-method
// events sent to such a box and answers the input method that the box takes none. A box
// that becomes editable again is no longer touched.

class QObject;
class QWidget;

namespace ui {

// Installs the guard on the application once (every window's constructor asks for it).
void guardReadOnlyBoxes();

// A text box (QLineEdit, QPlainTextEdit or QTextEdit) that is read-only now.
bool isReadOnlyBox(const QObject* o);

// For a box whose window handles its input-method events itself (passing the composition
// on to another box): the guard leaves that box alone.
void setOwnInputMethod(QWidget* box);

} // namespace ui
