// Every read-only text box of every window keeps its text when an input method composes
// and commits into it; the input method is told that such a box takes no text. 密道's
// result box hands what is composed in it to the query box, which searches it.
#include "common/ui/forms.h"
#include "common/ui/messages.h"
#include "support/controls.h"
#include "support/main_window.h"

#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

// A read-only box's text, or a null string when the widget is no read-only text box.
QString readOnlyText(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isReadOnly() ? e->text() : QString();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->isReadOnly() ? e->toPlainText() : QString();
    if (const auto* e = qobject_cast<const QTextEdit*>(w))
        return e->isReadOnly() ? e->toHtml() : QString();
    return QString();
}

bool isReadOnlyBox(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isReadOnly();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->isReadOnly();
    if (const auto* e = qobject_cast<const QTextEdit*>(w))
        return e->isReadOnly();
    return false;
}

// The input method's whole work on a box: a composition that opens, grows and is committed.
void compose(QWidget* box, const QString& pinyin, const QString& word)
{
    for (int i = 1; i <= pinyin.size(); ++i) {
        QInputMethodEvent preedit(pinyin.left(i), {});
        QApplication::sendEvent(box, &preedit);
    }
    QInputMethodEvent commit;
    commit.setCommitString(word);
    QApplication::sendEvent(box, &commit);
}

bool takesInputMethod(QWidget* box)
{
    QInputMethodQueryEvent q(Qt::ImEnabled);
    QApplication::sendEvent(box, &q);
    return q.value(Qt::ImEnabled).toBool();
}

// Boxes whose window hands what is composed in them to another box: that box's name.
struct Handover {
    const char* box;
    const char* target;
};
constexpr Handover kHandovers[] = {
    {"Form3/Text2", "Text1"}, // 密道: the result box types into the query
};

const char* handoverTarget(const QString& name)
{
    for (const Handover& h : kHandovers)
        if (name == QLatin1String(h.box))
            return h.target;
    return nullptr;
}

// Read-only boxes the walk must reach in a window: the ones players reported.
QStringList reported(int form)
{
    switch (form) {
    case 3: return {"Text2"};          // 密道's result box
    case 14: return {"Text2"};         // 战神箱's tips
    case 16: return {"Text2", "Text6"}; // the hot-key line and its channel
    default: return {};
    }
}

} // namespace

class ReadOnlyBoxesTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && test::enterWithBank(m_dir.path()));
    }
    void init() { ui::BoxRecorder::start(); }
    void cleanup()
    {
        ui::forms().reset();
        ui::BoxRecorder::take();
    }

    void composingLeavesReadOnlyBoxes_data()
    {
        test::addEveryWindowRows();
    }
    void composingLeavesReadOnlyBoxes()
    {
        QFETCH(int, form);
        QFETCH(int, tab);
        QPointer<QWidget> w = test::openRowWindow(form, tab);
        QVERIFY(w);
        const QString window = w->objectName();
        QStringList missing = reported(form);
        for (const QPointer<QWidget> box : w->findChildren<QWidget*>()) {
            if (!w || !box || !isReadOnlyBox(box))
                continue;
            const QString name = window + QLatin1Char('/') + box->objectName();
            missing.removeAll(box->objectName());
            const char* target = handoverTarget(name);
            if (!box->isVisibleTo(w) || !box->isEnabled())
                continue; // nothing composes into a box the player cannot reach
            const QString before = readOnlyText(box);
            box->setFocus();
            compose(box, QStringLiteral("zhong"), QStringLiteral("中"));
            QVERIFY2(w && box, qPrintable(name + " went with the commit"));
            // No composition opens in the box, unless its window hands it on.
            QVERIFY2(takesInputMethod(box) == (target != nullptr), qPrintable(name));
            if (!target) {
                QVERIFY2(readOnlyText(box) == before, qPrintable(name + " holds " + readOnlyText(box)));
                continue;
            }
            // The word lands in the other box, and the box shows what that box's search
            // shows for it, as if the word had been typed there.
            auto* query = test::control<QLineEdit>(w, QLatin1String(target));
            QCOMPARE(query->text(), QStringLiteral("中"));
            // The focus follows once the input method's event is done.
            QTRY_COMPARE(w->focusWidget(), query);
            const QString shown = readOnlyText(box);
            query->setText(QString());
            query->setText(QStringLiteral("中"));
            QVERIFY2(readOnlyText(box) == shown, qPrintable(name + " holds " + shown));
        }
        QVERIFY2(missing.isEmpty(), qPrintable("not found: " + missing.join(' ')));
    }
};

QTEST_MAIN(ReadOnlyBoxesTest)
#include "read_only_boxes_test.moc"
