/*
 * Keeps input methods out of read-only text boxes with one application-wide event filter. The
 * filter checks each input-method event and query as it arrives, so a box's read-only state and
 * its opt-out property are read at that moment and are never cached. The guard is parented to the
 * application, and a guarded pointer records it, so installation can tell whether it is already
 * there.
 */
#include "common/ui/read_only_boxes.h"

#include <QApplication>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace ui {

namespace {

// A dynamic property name; a box carrying it as true is let through untouched.
constexpr char kOwnInputMethod[] = "ownInputMethod";

class ReadOnlyGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        const QEvent::Type type = e->type();
        // Returning false lets the event reach the box as usual, so every other event and every
        // editable or opted-out box is unaffected.
        if ((type != QEvent::InputMethod && type != QEvent::InputMethodQuery) || !isReadOnlyBox(watched) ||
            watched->property(kOwnInputMethod).toBool())
            return false;
        if (type == QEvent::InputMethod) {
            // Any text composed into the box is dropped; the composition is ended.
            e->accept();
            return true;
        }
        auto* query = static_cast<QInputMethodQueryEvent*>(e);
        // Queries that do not ask about ImEnabled are left for the box itself to answer.
        if (!(query->queries() & Qt::ImEnabled))
            return false;
        const auto* box = static_cast<const QWidget*>(watched);
        // queries() is a set of flags, so each requested flag gets an answer: ImEnabled is false,
        // and the rest keep the box's own values.
        for (int bit = 0; bit < 32; ++bit) {
            const auto q = static_cast<Qt::InputMethodQuery>(1u << bit);
            if (query->queries() & q)
                query->setValue(q, q == Qt::ImEnabled ? QVariant(false) : box->inputMethodQuery(q));
        }
        query->accept();
        return true;
    }
};

QPointer<ReadOnlyGuard>& installed()
{
    // Becomes null again if the guard is destroyed along with its application, which allows a
    // later application to install a new one.
    static QPointer<ReadOnlyGuard> guard;
    return guard;
}

} // namespace

void guardReadOnlyBoxes()
{
    QCoreApplication* app = QCoreApplication::instance();
    // Does nothing before the application exists, and nothing on any call after the first.
    if (!app || installed())
        return;
    installed() = new ReadOnlyGuard(app);
    app->installEventFilter(installed());
}

bool isReadOnlyBox(const QObject* o)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(o))
        return line->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(o))
        return plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(o))
        return rich->isReadOnly();
    return false;
}

void setOwnInputMethod(QWidget* box) { box->setProperty(kOwnInputMethod, true); }

} // namespace ui
