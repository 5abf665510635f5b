// Form3 "密道", the poem and riddle search, and its launcher.
#include "common/ui/dc_button.h"
#include "common/ui/forms.h"
#include "common/ui/messages.h"
#include "platform/ui/window_order.h"
#include "puzzles/poem_quiz.h"
#include "support/controls.h"
#include "support/main_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QScrollBar>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

namespace {

QLineEdit* query(QWidget* w) { return test::control<QLineEdit>(w, "Text1"); }
QPlainTextEdit* resultBox(QWidget* w) { return test::control<QPlainTextEdit>(w, "Text2"); }
QString result(QWidget* w) { return resultBox(w)->toPlainText(); }
ui::DcButton* arrow(QWidget* w, int i) { return test::control<ui::DcButton>(w, QStringLiteral("Command2_%1").arg(i)); }
bool upOn(QWidget* w) { return arrow(w, 0)->isEnabled(); }
bool downOn(QWidget* w) { return arrow(w, 1)->isEnabled(); }

QString entry(int i) { return QString::fromStdString(puzzles::poemQuizTable()[static_cast<std::size_t>(i)]).replace("\r\n", "\n"); }

// Types Chinese text the way an input method commits it, one character at a time.
void typeChinese(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        QInputMethodEvent e;
        e.setCommitString(QString(c));
        QApplication::sendEvent(target, &e);
    }
}

// Runs a program of the desktop (xdotool, fcitx5-remote) and gives its output; `ok`, where
// given, tells whether it ran to the end with a status of 0, and what it wrote on stderr
// is passed on as a warning.
QString run(const QString& program, const QStringList& args, bool* ok = nullptr)
{
    QProcess p;
    p.start(program, args);
    const bool finished = p.waitForFinished(10000);
    if (!finished)
        qWarning("%s did not finish", qPrintable(program));
    const QString errors = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    if (!errors.isEmpty())
        qWarning("%s: %s", qPrintable(program), qPrintable(errors));
    if (ok)
        *ok = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// Keys pressed on the X server, as the player's keyboard sends them to the input method;
// false when xdotool could not press them.
bool pressKeys(const QStringList& keys)
{
    bool ok = false;
    run(QStringLiteral("xdotool"), QStringList{"key", "--delay", "40"} + keys, &ok);
    return ok;
}

// The state fcitx5 gives the input context that has the focus: 1 off, 2 composing.
QString inputMethodState() { return run(QStringLiteral("fcitx5-remote"), {}); }

// Waits until fcitx5 knows the query's input context, then switches it to pinyin with
// the trigger key the desktop test's configuration gives.
void startFcitxPinyin()
{
    QTRY_COMPARE_WITH_TIMEOUT(inputMethodState(), QStringLiteral("1"), 20000);
    pressKeys({"ctrl+space"});
    QTRY_COMPARE_WITH_TIMEOUT(inputMethodState(), QStringLiteral("2"), 10000);
}

// The engine ibus types with, once it answers.
QString ibusEngine() { return run(QStringLiteral("ibus"), {QStringLiteral("engine")}); }

// The composition an input method shows in a box, as the box last received it.
class PreeditWatch : public QObject {
public:
    explicit PreeditWatch(QWidget* box) { box->installEventFilter(this); }
    QString shown;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::InputMethod)
            shown = static_cast<QInputMethodEvent*>(e)->preeditString();
        return false;
    }
};

// An input method that acts towards the program as ibus does: it sends what it composes
// and commits to the focused control, and forgets a composition only once its commit has
// been handled, and not at all when it is given up; when the focus is about to move it
// commits what it still holds; when the
// focused control's caret moves (as the result box shows another search) it asks the
// control about its text, as its update does.
class ImeLikeIbus : public QObject {
public:
    ImeLikeIbus()
    {
        qApp->installEventFilter(this);
        connect(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged, this, [this] {
            QInputMethodQueryEvent q(Qt::ImSurroundingText);
            QApplication::sendEvent(QApplication::focusObject(), &q);
            told = q.value(Qt::ImSurroundingText).toString();
        });
    }
    void compose(const QString& preedit)
    {
        QInputMethodEvent e(preedit, {});
        send(e);
        m_held = preedit;
    }
    void commit(const QString& text)
    {
        QInputMethodEvent e;
        e.setCommitString(text);
        send(e);
        m_held.clear();
    }
    // The composition given up (Esc): ibus's Qt context takes the composition away from the
    // control but goes on holding it.
    void giveUp()
    {
        QInputMethodEvent e;
        send(e);
    }
    int deepest = 0; // the most of its events in progress one within another
    QString told;    // the focused control's text, as last asked

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusAboutToChange && !m_held.isEmpty()) {
            QInputMethodEvent c;
            c.setCommitString(m_held);
            send(c);
            m_held.clear();
        }
        return false;
    }

private:
    void send(QInputMethodEvent& e)
    {
        if (m_depth == 8) // sent round for ever: stopped, so that the test fails, not the program
            return;
        ++m_depth;
        deepest = std::max(deepest, m_depth);
        QApplication::sendEvent(QApplication::focusObject(), &e);
        --m_depth;
    }
    QString m_held;
    int m_depth = 0;
};

// What the window's search shows for a query.
QString searchShows(const QString& q)
{
    puzzles::PoemSearch search;
    return QString::fromStdString(search.search(q.toStdString(), true).shown).replace("\r\n", "\n");
}

// Three words typed with key presses through the input method, as a player types them: ming
// in the query, then yue ended with `yueEnd` (space commits it, Escape gives it up) and
// chun committed with Space, with the result box clicked before yue when
// `throughResultBox`. Gives how the window then stands: the query, its caret and
// selection, the focused control and the result.
void typeMingYueChun(QWidget* w, bool throughResultBox, const QString& yueEnd, QStringList& after)
{
    query(w)->clear();
    QTRY_COMPARE(QApplication::focusWidget(), query(w));
    PreeditWatch composing(query(w));
    const auto word = [&](const QStringList& letters, const QString& end) {
        const QString before = query(w)->text();
        const QString typing = letters.join(QString()) + (throughResultBox ? " (through the result box)" : "");
        QVERIFY2(pressKeys(letters), qPrintable("xdotool did not press " + typing));
        // The pinyin stands in the query box.
        QTRY_VERIFY2(!composing.shown.isEmpty(),
                     qPrintable(QStringLiteral("no composition of %1: the query holds \"%2\", the focus is on %3")
                                    .arg(typing, query(w)->text(),
                                         QGuiApplication::focusObject() ? QGuiApplication::focusObject()->objectName()
                                                                        : QStringLiteral("nothing"))));
        QCOMPARE(query(w)->text(), before);
        QVERIFY2(pressKeys({end}), qPrintable("xdotool did not press " + end));
        if (end == QLatin1String("space"))
            QTRY_VERIFY(query(w)->text().size() > before.size() && composing.shown.isEmpty());
        else
            QTRY_VERIFY(composing.shown.isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), query(w)); // where the typing goes on
        if (end == QLatin1String("Escape"))
            QCOMPARE(query(w)->text(), before);
    };
    word({"m", "i", "n", "g"}, "space");
    if (QTest::currentTestFailed())
        return;
    if (throughResultBox) {
        QTest::mouseClick(resultBox(w)->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_COMPARE(QApplication::focusWidget(), resultBox(w));
    }
    word({"y", "u", "e"}, yueEnd);
    if (QTest::currentTestFailed())
        return;
    word({"c", "h", "u", "n"}, "space");
    if (QTest::currentTestFailed())
        return;
    after = {query(w)->text(), QString::number(query(w)->cursorPosition()), query(w)->selectedText(),
             QApplication::focusWidget()->objectName(), result(w)};
}

// The desktop cases of ming, yue and chun: how yue ends (the key as xdotool names it) and
// what the three words leave in the query, as fcitx5's pinyin offers them first (ibus's
// libpinyin is held only to as many characters).
void yueEnds()
{
    QTest::addColumn<QString>("yueEnd");
    QTest::addColumn<QString>("leaves");
    QTest::newRow("yue committed") << "space" << "名约纯";
    QTest::newRow("yue given up") << "Escape" << "名纯";
}

QWidget* openPoems()
{
    ui::FormWindow* w = ui::forms().showModeless(3);
    QApplication::setActiveWindow(w);
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the window did not become active");
    query(w)->setFocus();
    return w;
}

} // namespace

class PoemWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::ui::registerForms(); }
    void init() { ui::BoxRecorder::start(); }
    void cleanup()
    {
        QVERIFY(ui::BoxRecorder::take().isEmpty());
        ui::forms().reset();
    }

    void launcherOpensItBesideTheMainWindow()
    {
        auto* main = test::openMainWindow(6);
        QTest::mouseClick(test::control<ui::DcButton>(main, "dcButton9"), Qt::LeftButton);
        ui::FormWindow* w = ui::forms().loaded(3);
        QVERIFY(w && w->isVisible());
        QVERIFY(main->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("密道"));
        QCOMPARE(w->focusWidget(), query(w));
        QCOMPARE(result(w), QString());
        QVERIFY(!upOn(w) && !downOn(w));
        QVERIFY(test::control<QCheckBox>(w, "Check1_0")->isChecked());
        QCOMPARE(test::control<QCheckBox>(w, "Check1_0")->text(), QStringLiteral("置顶"));
        QVERIFY(test::control<QCheckBox>(w, "Check1_2")->isChecked());
        QCOMPARE(test::control<QCheckBox>(w, "Check1_2")->text(), QStringLiteral("非连续字查询"));
        QVERIFY(platform::isKeptOnTop(w));
        QCOMPARE(test::control<ui::DcButton>(w, "Command1")->text(), QStringLiteral("清空"));
        QCOMPARE(arrow(w, 0)->text(), QStringLiteral("↑"));
        QCOMPARE(arrow(w, 1)->text(), QStringLiteral("↓"));
    }

    void typingSearchesInEitherMode()
    {
        QWidget* w = openPoems();
        typeChinese(query(w), "伦");
        typeChinese(query(w), "汪");
        QCOMPARE(query(w)->text(), QStringLiteral("伦汪"));
        QCOMPARE(result(w), entry(0));
        QVERIFY(result(w).startsWith("《赠汪伦》\n作者：李白\n"));

        // The consecutive search wants the characters together, in their order.
        QTest::mouseClick(test::control<QCheckBox>(w, "Check1_2"), Qt::LeftButton);
        QCOMPARE(result(w), entry(0)); // switching the mode searches nothing
        QCOMPARE(w->focusWidget(), query(w));
        QCOMPARE(query(w)->selectedText(), QStringLiteral("伦汪"));
        typeChinese(query(w), "汪伦"); // replaces the selection
        QCOMPARE(result(w), entry(0));
        query(w)->setText("伦汪");
        QVERIFY(result(w) != entry(0));

        // A query of one mark from the list shows nothing, in both modes.
        for (bool nonConsecutive : {false, true}) {
            test::control<QCheckBox>(w, "Check1_2")->setChecked(nonConsecutive);
            query(w)->setText("，");
            QCOMPARE(result(w), QString());
            QVERIFY(!upOn(w) && !downOn(w));
        }
        // Six characters are too many for the non-consecutive search; five are not.
        query(w)->setText("李白汪伦情深");
        QCOMPARE(result(w), QString());
        QTest::keyClick(query(w), Qt::Key_Backspace);
        QCOMPARE(result(w), entry(0));
    }

    void arrowsBrowseWithoutWrapping()
    {
        QWidget* w = openPoems();
        query(w)->setText("渔瓮");
        QCOMPARE(result(w), entry(356));
        QVERIFY(!upOn(w) && downOn(w));
        QTest::mouseClick(arrow(w, 1), Qt::LeftButton);
        QCOMPARE(result(w), entry(368));
        QVERIFY(upOn(w) && !downOn(w));
        QCOMPARE(w->focusWidget(), query(w));
        QTest::mouseClick(arrow(w, 0), Qt::LeftButton);
        QCOMPARE(result(w), entry(356));
        QVERIFY(!upOn(w) && downOn(w));

        query(w)->setText("围棋");
        int steps = 0;
        QString beforeLast;
        while (downOn(w) && steps < 50) {
            beforeLast = result(w);
            QTest::mouseClick(arrow(w, 1), Qt::LeftButton);
            ++steps;
        }
        QVERIFY(steps > 0);
        QCOMPARE(result(w), QStringLiteral("围棋的先手（答案：下棋时主动的形势）"));
        QVERIFY(upOn(w));

        // The arrows keep browsing the last search's list after the mode box changes.
        QTest::mouseClick(test::control<QCheckBox>(w, "Check1_2"), Qt::LeftButton);
        QTest::mouseClick(arrow(w, 0), Qt::LeftButton);
        QCOMPARE(result(w), beforeLast);
        QVERIFY(downOn(w));

        query(w)->setText("漱玉集");
        QCOMPARE(result(w), entry(28));
        QVERIFY(!upOn(w) && !downOn(w));
    }

    void escapeAndClear()
    {
        QWidget* w = openPoems();
        query(w)->setText("围棋");
        QTest::keyClick(query(w), Qt::Key_Escape);
        QCOMPARE(query(w)->text(), QString());
        QCOMPARE(result(w), QString());
        QVERIFY(!upOn(w) && !downOn(w));
        QCOMPARE(w->focusWidget(), query(w));

        // Any other key in the result box only moves the focus back.
        query(w)->setText("围棋");
        const QString shown = result(w);
        resultBox(w)->setFocus();
        QTest::keyClick(resultBox(w), Qt::Key_A);
        QCOMPARE(w->focusWidget(), query(w));
        QCOMPARE(result(w), shown);
        QCOMPARE(query(w)->text(), QStringLiteral("围棋"));
        resultBox(w)->setFocus();
        QTest::keyClick(resultBox(w), Qt::Key_Escape);
        QCOMPARE(query(w)->text(), QString());
        QCOMPARE(result(w), QString());
        QVERIFY(!upOn(w) && !downOn(w));
        QCOMPARE(w->focusWidget(), query(w));

        query(w)->setText("渔瓮");
        QTest::mouseClick(test::control<ui::DcButton>(w, "Command1"), Qt::LeftButton);
        QCOMPARE(query(w)->text(), QString());
        QCOMPARE(result(w), QString());
        QVERIFY(!upOn(w) && !downOn(w));
        QCOMPARE(w->focusWidget(), query(w));
    }

    // Keys in the result box: those that type go back to the query, the others work there.
    void resultBoxKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focusAfter"); // objectName of the focused control
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<bool>("copies");
        const int none = Qt::NoModifier;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "Command1" << false << false;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "Text1" << false << false;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << "Text2" << true << false;
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << none << "Text2" << true << false;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << "Text2" << false << true;
        QTest::newRow("letter") << int(Qt::Key_A) << none << "Text1" << false << false;
        QTest::newRow("space") << int(Qt::Key_Space) << none << "Text1" << false << false;
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << "Text1" << false << false;
    }

    void resultBoxKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focusAfter);
        QFETCH(bool, scrolls);
        QFETCH(bool, copies);
        QWidget* w = openPoems();
        query(w)->setText("围棋");
        // A long text, so that the box has somewhere to scroll.
        QStringList lines;
        for (int i = 1; i <= 80; ++i)
            lines << QStringLiteral("第%1行").arg(i);
        resultBox(w)->setPlainText(lines.join('\n'));
        QApplication::clipboard()->setText(QStringLiteral("剪贴板"));
        resultBox(w)->setFocus();
        QCOMPARE(QApplication::focusWidget(), resultBox(w));
        const int scrolled = resultBox(w)->verticalScrollBar()->value();

        // As the keyboard sends them: the modifier goes down first, to the focused control.
        const auto mods = Qt::KeyboardModifiers(modifiers);
        if (mods & Qt::ShiftModifier)
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift);
        if (mods & Qt::ControlModifier)
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ShiftModifier & mods);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), mods);

        QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
        QCOMPARE(resultBox(w)->verticalScrollBar()->value() > scrolled, scrolls);
        QCOMPARE(QApplication::clipboard()->text(), copies ? lines.join('\n') : QStringLiteral("剪贴板"));
        QCOMPARE(query(w)->text(), QStringLiteral("围棋"));
    }

    // Composing while the result box has the focus is typing into the query: the
    // composition stands in the query box at its caret and, once committed, the typing
    // goes on in the query after it.
    void composingInTheResultBox()
    {
        QWidget* w = openPoems();
        typeChinese(query(w), "渔瓮");
        const QString shown = result(w);
        resultBox(w)->setFocus();
        QInputMethodQueryEvent where(Qt::ImEnabled | Qt::ImCursorRectangle);
        QApplication::sendEvent(resultBox(w), &where);
        QVERIFY(where.value(Qt::ImEnabled).toBool());
        const QRect caret = where.value(Qt::ImCursorRectangle).toRect().translated(resultBox(w)->mapTo(w, QPoint()));
        QVERIFY(query(w)->geometry().contains(caret.center()));

        QInputMethodEvent reset; // some input methods send one as a box gets the focus
        QApplication::sendEvent(resultBox(w), &reset);
        QCOMPARE(w->focusWidget(), resultBox(w));
        QCOMPARE(query(w)->text(), QStringLiteral("渔瓮"));
        PreeditWatch composing(query(w));
        QInputMethodEvent open(QStringLiteral("chun"), {});
        QApplication::sendEvent(resultBox(w), &open);
        QCOMPARE(composing.shown, QStringLiteral("chun"));
        QCOMPARE(query(w)->text(), QStringLiteral("渔瓮")); // nothing searched on an open pinyin
        QCOMPARE(result(w), shown);
        QCOMPARE(resultBox(w)->document()->firstBlock().layout()->preeditAreaText(), QString());
        QCOMPARE(w->focusWidget(), resultBox(w));
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("春"));
        QApplication::sendEvent(resultBox(w), &commit);
        QCOMPARE(query(w)->text(), QStringLiteral("渔瓮春"));
        QCOMPARE(result(w), searchShows(QStringLiteral("渔瓮春")));
        QTRY_COMPARE(w->focusWidget(), query(w));
        QCOMPARE(query(w)->cursorPosition(), 3);
        QCOMPARE(query(w)->selectedText(), QString());
    }

    // Words composed one after the other, each in the query box (Q) or while the result box
    // has the focus (R, given it as by a click): they go into the query at its caret, so
    // the query ends as if all were typed in the query box.
    void composedAsInTheQuery_data()
    {
        QTest::addColumn<QString>("start");      // the query, | its caret
        QTest::addColumn<QStringList>("words"); // where, the pinyin, what it commits
        QTest::addColumn<QString>("end");
        QTest::newRow("all in the query") << "|" << QStringList{"Q ming 名", "Q yue 约", "Q chun 纯"} << "名约纯|";
        QTest::newRow("yue through the result box") << "|" << QStringList{"Q ming 名", "R yue 约", "Q chun 纯"}
                                                    << "名约纯|";
        QTest::newRow("each through the result box") << "|" << QStringList{"R ming 名", "R yue 约", "R chun 纯"}
                                                     << "名约纯|";
        QTest::newRow("at the caret") << "名|纯" << QStringList{"R yue 约"} << "名约|纯";
    }

    void composedAsInTheQuery()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, words);
        QFETCH(QString, end);
        QWidget* w = openPoems();
        query(w)->setText(QString(start).remove('|'));
        query(w)->setCursorPosition(int(start.indexOf('|')));
        PreeditWatch composing(query(w));
        for (const QString& word : words) {
            const QStringList parts = word.split(' ');
            const QString before = query(w)->text();
            QWidget* box = query(w);
            if (parts[0] == "R") {
                resultBox(w)->setFocus(Qt::MouseFocusReason);
                box = resultBox(w);
            }
            QTRY_COMPARE(QApplication::focusWidget(), box);
            for (qsizetype n = 1; n <= parts[1].size(); ++n) {
                QInputMethodEvent e(parts[1].left(n), {});
                QApplication::sendEvent(box, &e);
                QCOMPARE(composing.shown, parts[1].left(n)); // shown in the query box
                QCOMPARE(query(w)->text(), before);
            }
            QInputMethodEvent commit;
            commit.setCommitString(parts[2]);
            QApplication::sendEvent(box, &commit);
            QTRY_COMPARE(QApplication::focusWidget(), query(w));
        }
        QCOMPARE(query(w)->text(), QString(end).remove('|'));
        QCOMPARE(query(w)->cursorPosition(), int(end.indexOf('|')));
        QCOMPARE(query(w)->selectedText(), QString());
        QCOMPARE(result(w), searchShows(query(w)->text()));
    }

    // Under an input method that acts as ibus does (see ImeLikeIbus), a word committed from
    // the result box moves the focus to the query without the input method sending it
    // again, the input method asking while the result box shows the new search is told of
    // the query as it now stands, and a composition the player leaves by a click is
    // committed into the query once.
    void inputMethodCommittingOnFocusChange()
    {
        QWidget* w = openPoems();
        ImeLikeIbus ime;
        ime.compose("ming");
        ime.commit("名");
        QTest::mouseClick(resultBox(w)->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(QApplication::focusWidget(), resultBox(w));
        ime.compose("yue");
        ime.commit("约"); // the result box's new search has the input method ask meanwhile
        QCOMPARE(ime.deepest, 1);
        QCOMPARE(ime.told, QStringLiteral("名约"));
        QTRY_COMPARE(QApplication::focusWidget(), query(w));
        ime.compose("chun");
        ime.commit("纯");
        QCOMPARE(query(w)->text(), QStringLiteral("名约纯"));
        QCOMPARE(query(w)->cursorPosition(), 3);
        QCOMPARE(query(w)->selectedText(), QString());

        QTest::mouseClick(resultBox(w)->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(QApplication::focusWidget(), resultBox(w));
        ime.compose("春"); // as libpinyin shows its first candidate while composing
        QTest::mouseClick(query(w), Qt::LeftButton);
        QCOMPARE(ime.deepest, 1);
        QCOMPARE(query(w)->text(), QStringLiteral("名约纯春"));
        QTRY_COMPARE(QApplication::focusWidget(), query(w));
    }

    // Under an input method that acts as ibus does, a composition given up while the result
    // box has the focus stays given up, as in the query box: the input method still holds
    // it as the focus goes back to the query, and the query does not take it.
    void inputMethodGivingUpAsInTheQuery_data()
    {
        QTest::addColumn<bool>("throughResultBox");
        QTest::newRow("in the query") << false;
        QTest::newRow("through the result box") << true;
    }

    void inputMethodGivingUpAsInTheQuery()
    {
        QFETCH(bool, throughResultBox);
        QWidget* w = openPoems();
        ImeLikeIbus ime;
        ime.compose("ming");
        ime.commit("名");
        if (throughResultBox) {
            QTest::mouseClick(resultBox(w)->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
            QCOMPARE(QApplication::focusWidget(), resultBox(w));
        }
        PreeditWatch composing(query(w));
        ime.compose("约");
        QCOMPARE(composing.shown, QStringLiteral("约"));
        ime.giveUp();
        QCOMPARE(composing.shown, QString());
        QTRY_COMPARE(QApplication::focusWidget(), query(w));
        QCOMPARE(query(w)->text(), QStringLiteral("名"));
        ime.compose("chun");
        ime.commit("纯");
        QCOMPARE(query(w)->text(), QStringLiteral("名纯"));
        QCOMPARE(query(w)->cursorPosition(), 2);
        QCOMPARE(query(w)->selectedText(), QString());
        QCOMPARE(result(w), searchShows(QStringLiteral("名纯")));
    }

    // Pinyin through a real input method (fcitx5 on the X display; the desktop test sets it
    // up): committed in the query it searches, and composed while the result box has the
    // focus it goes into the query after what stands there, never into the result box.
    void pinyinThroughFcitx()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariable("QT_IM_MODULE") != "fcitx")
            QSKIP("needs an X display with fcitx5 running");
        QWidget* w = openPoems();
        startFcitxPinyin();
        if (QTest::currentTestFailed())
            return;

        PreeditWatch composing(query(w));
        pressKeys({"m", "i", "n", "g", "y", "u", "e"});
        QTRY_VERIFY(composing.shown.size() >= 6);
        QCOMPARE(query(w)->text(), QString()); // no search on the letters of an open pinyin
        pressKeys({"space"});
        QTRY_COMPARE(query(w)->text(), QStringLiteral("明月"));
        QVERIFY2(result(w).startsWith(QStringLiteral("《出塞》")), qPrintable(result(w)));
        const QString shown = result(w);

        // Into the result box: the pinyin opens in the query box after 明月.
        QTest::mouseClick(resultBox(w)->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_COMPARE(QApplication::focusWidget(), resultBox(w));
        pressKeys({"c", "h", "u", "n", "f", "e", "n", "g"});
        QTRY_VERIFY(composing.shown.size() >= 7); // shown in the query box
        QCOMPARE(query(w)->text(), QStringLiteral("明月"));
        QCOMPARE(QApplication::focusWidget(), resultBox(w));
        QCOMPARE(resultBox(w)->document()->firstBlock().layout()->preeditAreaText(), QString());
        QCOMPARE(result(w), shown);
        pressKeys({"space"});
        QTRY_COMPARE(query(w)->text(), QStringLiteral("明月春风"));
        QCOMPARE(result(w), searchShows(QStringLiteral("明月春风")));
        QTRY_COMPARE(QApplication::focusWidget(), query(w));
        QCOMPARE(query(w)->cursorPosition(), 4);
        QCOMPARE(query(w)->selectedText(), QString());
    }

    // Under fcitx5, ming committed in the query, the result box clicked, yue committed or
    // given up (Esc) and chun committed end as the same typed in the query box.
    void pinyinThroughFcitxAsInTheQuery_data() { yueEnds(); }

    void pinyinThroughFcitxAsInTheQuery()
    {
        QFETCH(QString, yueEnd);
        QFETCH(QString, leaves);
        if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariable("QT_IM_MODULE") != "fcitx")
            QSKIP("needs an X display with fcitx5 running");
        QWidget* w = openPoems();
        startFcitxPinyin();
        if (QTest::currentTestFailed())
            return;
        QStringList inQuery, throughResult;
        typeMingYueChun(w, false, yueEnd, inQuery);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(inQuery.value(0), leaves);
        typeMingYueChun(w, true, yueEnd, throughResult);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(throughResult, inQuery);
    }

    // Under ibus with libpinyin, ming committed in the query, the result box clicked, yue
    // committed or given up (Esc) there, then chun, end as the same typed in the query box,
    // and the program goes on. What the dictionary offers first is not fixed here, only
    // that both ways give the same.
    void pinyinThroughIbus_data() { yueEnds(); }

    void pinyinThroughIbus()
    {
        QFETCH(QString, yueEnd);
        QFETCH(QString, leaves);
        if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariable("QT_IM_MODULE") != "ibus")
            QSKIP("needs an X display with ibus running");
        QWidget* w = openPoems();
        QTRY_COMPARE_WITH_TIMEOUT(ibusEngine(), QStringLiteral("libpinyin"), 20000);
        QStringList inQuery, throughResult;
        typeMingYueChun(w, false, yueEnd, inQuery);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(inQuery.value(0).size(), leaves.size());
        typeMingYueChun(w, true, yueEnd, throughResult);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(throughResult, inQuery);
    }

    void keepOnTopBox()
    {
        QWidget* w = openPoems();
        query(w)->setText("渔瓮");
        auto* box = test::control<QCheckBox>(w, "Check1_0");
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!platform::isKeptOnTop(w));
        QVERIFY(w->isVisible());
        QCOMPARE(result(w), entry(356));
        QCOMPARE(w->focusWidget(), query(w));
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(platform::isKeptOnTop(w));
    }

    void reopenedEmpty()
    {
        QWidget* w = openPoems();
        query(w)->setText("渔瓮");
        w->close();
        QTRY_VERIFY(!ui::forms().isLoaded(3));
        QWidget* again = openPoems();
        QCOMPARE(query(again)->text(), QString());
        QCOMPARE(result(again), QString());
        QVERIFY(!upOn(again) && !downOn(again));
        typeChinese(query(again), "瓮");
        QCOMPARE(result(again), entry(356));
    }
};

QTEST_MAIN(PoemWindowTest)
#include "poem_window_test.moc"
