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

// Runs a program of the desktop (xdotool, fcitx5-remote) and gives its output.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000))
        qWarning("%s did not finish", qPrintable(program));
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// Keys pressed on the X server, as the player's keyboard sends them to the input method.
void pressKeys(const QStringList& keys) { run(QStringLiteral("xdotool"), QStringList{"key", "--delay", "40"} + keys); }

// The state fcitx5 gives the input context that has the focus: 1 off, 2 composing.
QString inputMethodState() { return run(QStringLiteral("fcitx5-remote"), {}); }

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

// The first entry that holds every one of the characters.
QString firstEntryWith(const QString& chars)
{
    for (int i = 0;; ++i) {
        const QString e = entry(i);
        if (std::all_of(chars.begin(), chars.end(), [&](QChar c) { return e.contains(c); }))
            return e;
    }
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
    // composition stands by the query box and replaces the query once committed.
    void composingInTheResultBox()
    {
        QWidget* w = openPoems();
        typeChinese(query(w), "渔瓮");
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
        QInputMethodEvent open(QStringLiteral("chun"), {});
        QApplication::sendEvent(resultBox(w), &open);
        QCOMPARE(query(w)->text(), QString()); // the query is replaced, as by a typed key
        QCOMPARE(result(w), QString());
        QCOMPARE(w->focusWidget(), resultBox(w));
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("春"));
        QApplication::sendEvent(resultBox(w), &commit);
        QCOMPARE(query(w)->text(), QStringLiteral("春"));
        int first = 0;
        while (!entry(first).contains(QStringLiteral("春")))
            ++first;
        QCOMPARE(result(w), entry(first));
        QCOMPARE(w->focusWidget(), query(w));
        QCOMPARE(query(w)->selectedText(), QStringLiteral("春"));
    }

    // Pinyin through a real input method (fcitx5 on the X display; the desktop test sets it
    // up): committed in the query it searches, and composed while the result box has the
    // focus it goes to the query, never into the result box.
    void pinyinThroughFcitx()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariable("QT_IM_MODULE") != "fcitx")
            QSKIP("needs an X display with fcitx5 running");
        QWidget* w = openPoems();
        QTRY_COMPARE_WITH_TIMEOUT(inputMethodState(), QStringLiteral("1"), 20000); // the query's context is known
        pressKeys({"ctrl+space"}); // the trigger key the test's configuration gives
        QTRY_COMPARE_WITH_TIMEOUT(inputMethodState(), QStringLiteral("2"), 10000);

        PreeditWatch composing(query(w));
        pressKeys({"m", "i", "n", "g", "y", "u", "e"});
        QTRY_VERIFY(composing.shown.size() >= 6);
        QCOMPARE(query(w)->text(), QString()); // no search on the letters of an open pinyin
        pressKeys({"space"});
        QTRY_COMPARE(query(w)->text(), QStringLiteral("明月"));
        QVERIFY2(result(w).startsWith(QStringLiteral("《出塞》")), qPrintable(result(w)));
        const QString shown = result(w);

        // Into the result box: the pinyin opens over the query, which it replaces.
        QTest::mouseClick(resultBox(w)->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_COMPARE(QApplication::focusWidget(), resultBox(w));
        pressKeys({"c", "h", "u", "n", "f", "e", "n", "g"});
        QTRY_VERIFY(composing.shown.size() >= 7); // shown in the query box
        QCOMPARE(query(w)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), resultBox(w));
        QCOMPARE(resultBox(w)->document()->firstBlock().layout()->preeditAreaText(), QString());
        QCOMPARE(result(w), QString());
        pressKeys({"space"});
        QTRY_COMPARE(query(w)->text(), QStringLiteral("春风"));
        QCOMPARE(result(w), firstEntryWith(QStringLiteral("春风")));
        QVERIFY(!result(w).contains(shown));
        QTRY_COMPARE(QApplication::focusWidget(), query(w));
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
