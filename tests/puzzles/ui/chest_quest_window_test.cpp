// Form14 and Form27, the two layouts of the chest-quest window, and their launcher.
#include "common/ui/dc_button.h"
#include "common/ui/forms.h"
#include "common/ui/messages.h"
#include "platform/ui/window_order.h"
#include "puzzles/chest_quest.h"
#include "support/controls.h"
#include "support/main_window.h"
#include "support/handled.h"
#include "support/outer_rect.h"
#include "support/whole_text.h"
#include "app/ui/program.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

QLineEdit* field(QWidget* w, const QString& name) { return test::control<QLineEdit>(w, name); }
QString answer(QWidget* w) { return test::control<QPlainTextEdit>(w, "Text2")->toPlainText(); }
QPushButton* button(QWidget* w, const QString& name) { return test::control<QPushButton>(w, name); }
// Command2_0 pages back and Command2_1 pages forward through the search hits, so their enabled
// states tell whether there is an earlier or a later hit to page to.
bool upOn(QWidget* w) { return button(w, "Command2_0")->isEnabled(); }
bool downOn(QWidget* w) { return button(w, "Command2_1")->isEnabled(); }

// A table entry as the answer box shows it.
QString shown(puzzles::ChestLayout l, int i)
{
    // Entries may hold CRLF line ends, while the answer box's plain text uses LF, so the line ends
    // are converted before comparing with answer().
    return QString::fromStdString(puzzles::chestQuizEntry(l, i)).replace("\r\n", "\n");
}

// The window is made active and waited for so that focus checks and key clicks land in it; a
// window that does not become active only draws a warning, and the test's own checks then fail
// where it matters.
QWidget* openForm(int number)
{
    ui::FormWindow* w = ui::forms().showModeless(number);
    QApplication::setActiveWindow(w);
    if (!QTest::qWaitForWindowActive(w))
        qWarning("window %d did not become active", number);
    return w;
}

// Selecting everything first makes the typed text replace the field's content in one edit instead
// of adding to it; keyClicks sends one key event per character.
void typeInto(QLineEdit* f, const QString& ascii)
{
    f->setFocus();
    f->selectAll();
    QTest::keyClicks(f, ascii);
}

// The names of the controls Enter walks through from Text1, until it is back there.
QStringList enterWalk(QWidget* w, int steps)
{
    // Each step presses Enter in the focused field and records where the focus went, with
    // "inserted" before it whenever Enter changed the field's text; the expected lists hold no
    // "inserted", so Enter must never edit a field. The walk stops at the first focused control
    // that is not a line edit, after recording its name.
    QStringList out;
    field(w, "Text1")->setFocus();
    for (int i = 0; i < steps; ++i) {
        QWidget* f = QApplication::focusWidget();
        auto* edit = qobject_cast<QLineEdit*>(f);
        if (!edit)
            break; // Enter belongs to the fields only
        const QString before = edit->text();
        QTest::keyClick(f, Qt::Key_Return);
        if (edit->text() != before)
            out << "inserted";
        out << QApplication::focusWidget()->objectName();
    }
    return out;
}

// For example, names("Text4", 3) gives Text4_0, Text4_1 and Text4_2.
QStringList names(const QString& base, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("%1_%2").arg(base).arg(i);
    return out;
}

} // namespace

class ChestQuestWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::ui::registerForms(); }
    void init() { ui::BoxRecorder::start(); }
    // A test fails if any message box was recorded during it, and the forms are reset afterwards
    // so the next test opens its forms anew.
    void cleanup()
    {
        QVERIFY(ui::BoxRecorder::take().isEmpty());
        ui::forms().reset();
    }

    // The launcher on main window 6 opens only the tall layout, form 14, and leaves the main
    // window shown; the new window starts with focus in the keyword box, both pager buttons off,
    // Check1 checked and the window kept on top.
    void launcherOpensTheTallLayoutBesideTheMainWindow()
    {
        auto* main = test::openMainWindow(6);
        auto* launcher = test::control<ui::DcButton>(main, "dcButton16");
        QTest::mouseClick(launcher, Qt::LeftButton);
        ui::FormWindow* w = ui::forms().loaded(14);
        QVERIFY(w && w->isVisible());
        QVERIFY(main->isVisible());
        QVERIFY(!ui::forms().isLoaded(27));
        QCOMPARE(w->windowTitle(), QStringLiteral("战神箱任务查询"));
        QCOMPARE(w->focusWidget(), field(w, "Text1"));
        // The tall layout's hint breaks lines short; the wide one keeps them long, as checked
        // after switching.
        QVERIFY(answer(w).startsWith("温馨提示：\n1.按下Enter键可直\n接进入下一个输入\n框."));
        QVERIFY(answer(w).contains("3.按下\"切换\"按钮\n"));
        QVERIFY(!upOn(w) && !downOn(w));
        QVERIFY(test::control<QCheckBox>(w, "Check1")->isChecked());
        QVERIFY(platform::isKeptOnTop(w));
    }

    void searchPagesThroughTheHits_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("tall") << 14;
        QTest::newRow("wide") << 27;
    }
    void searchPagesThroughTheHits()
    {
        QFETCH(int, form);
        // The layout picks which table text shown() gives, since the two layouts format the same
        // entries differently.
        const auto layout = form == 14 ? puzzles::ChestLayout::Tall : puzzles::ChestLayout::Wide;
        QWidget* w = openForm(form);
        // Setting the text searches at once: 刘徽 hits entries 4, 8, 9 and 10, so entry 4 shows with
        // only the down button on.
        field(w, "Text1")->setText("刘徽");
        QCOMPARE(answer(w), shown(layout, 4));
        QVERIFY(!upOn(w) && downOn(w));
        for (int expected : {8, 9, 10}) {
            QTest::mouseClick(button(w, "Command2_1"), Qt::LeftButton);
            QCOMPARE(answer(w), shown(layout, expected));
        }
        QVERIFY(upOn(w) && !downOn(w));
        // Paging hands the focus back to the keyword box with the keyword selected, so typing
        // replaces it.
        QCOMPARE(w->focusWidget(), field(w, "Text1"));
        QCOMPARE(field(w, "Text1")->selectedText(), QStringLiteral("刘徽"));
        for (int expected : {9, 8, 4}) {
            QTest::mouseClick(button(w, "Command2_0"), Qt::LeftButton);
            QCOMPARE(answer(w), shown(layout, expected));
        }
        QVERIFY(!upOn(w) && downOn(w));
        // Entry 4 of the wide layout has the empty line, the tall one not.
        QCOMPARE(answer(w).contains("\n\n答案：16384"), form == 27);

        // A puzzle answer turns paging off; one more keyword character searches again.
        typeInto(field(w, "Text3_0"), "100");
        // 100 in Text3_0 gives 1 + 2 + … + 100 = 5050.
        QCOMPARE(answer(w), QStringLiteral("5050"));
        QVERIFY(!upOn(w) && !downOn(w));
        field(w, "Text1")->setText("张衡");
        QCOMPARE(answer(w), shown(layout, 13));
        QVERIFY(!upOn(w) && downOn(w));
        field(w, "Text1")->setText("");
        QCOMPARE(answer(w), QString());
        QVERIFY(!upOn(w) && !downOn(w));
    }

    void enterFollowsEachLayoutsTabOrder()
    {
        // The tall layout's 43 fields in Enter order; Text1 itself is not listed, since the walk
        // starts there and records only where Enter leads.
        const QStringList tallFields = QStringList{} << names("Text10", 11) << names("Text11", 10) << "Text5_0"
                                                     << names("Text7", 4) << names("Text8", 4) << names("Text9", 3)
                                                     << names("Text6", 2) << "Text3_0" << names("Text4", 3)
                                                     << names("Text12", 4);
        QWidget* tall = openForm(14);
        QCOMPARE(enterWalk(tall, 60), tallFields + QStringList{"Command1"});
        // After the fields: 清空, the answer box, the enabled pager buttons, the box, 切换.
        QWidget* f = button(tall, "Command1");
        QStringList rest;
        // With no search, both pager buttons are disabled and so are skipped by Tab: Command1
        // leads to Text2, Check1, Command3 and back to Text1.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(f, Qt::Key_Tab);
            f = QApplication::focusWidget();
            rest << f->objectName();
        }
        QCOMPARE(rest, (QStringList{"Text2", "Check1", "Command3", "Text1"}));

        // The wide layout holds the same fields in another order, and Enter leaves the last of
        // them for Check1 rather than Command1.
        const QStringList wideFields = QStringList{} << "Text3_0" << names("Text4", 3) << "Text5_0"
                                                     << names("Text6", 2) << names("Text7", 4) << names("Text8", 4)
                                                     << names("Text9", 3) << names("Text10", 11)
                                                     << names("Text11", 10) << names("Text12", 4);
        QWidget* wide = openForm(27);
        QCOMPARE(enterWalk(wide, 60), wideFields + QStringList{"Check1"});
    }

    void escapeClearsTheWholeRow()
    {
        QWidget* w = openForm(14);
        const QStringList values{"5", "1", "9", "3"};
        for (int i = 0; i < 4; ++i)
            typeInto(field(w, QStringLiteral("Text8_%1").arg(i)), values[i]);
        QCOMPARE(answer(w), QStringLiteral("-6")); // 9·1 − 5·3
        // Esc in any field of a row empties the whole row and its answer and puts the focus on the
        // row's first field.
        QTest::keyClick(field(w, "Text8_2"), Qt::Key_Escape);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(field(w, QStringLiteral("Text8_%1").arg(i))->text(), QString());
        QCOMPARE(w->focusWidget(), field(w, "Text8_0"));
        QCOMPARE(answer(w), QString());

        // The circle: centre 0,0, diameter 10, (3,4) on the circle. Esc leaves no "(,)".
        const QStringList circle{"0", "0", "10", "1", "1", "3", "4", "6", "0", "0", "0"};
        // Text10_0 to Text10_10 take the centre, the diameter and four points, in the order of the
        // list.
        for (int i = 0; i < circle.size(); ++i)
            typeInto(field(w, QStringLiteral("Text10_%1").arg(i)), circle[i]);
        QCOMPARE(answer(w), QStringLiteral("(3,4)不在圆内"));
        // A new diameter is taken at once: with 20 every point lies inside.
        typeInto(field(w, "Text10_2"), "20");
        QCOMPARE(answer(w), QString());
        typeInto(field(w, "Text10_2"), "8");
        QCOMPARE(answer(w), QStringLiteral("(3,4)不在圆内"));
        // Esc in a point field clears the whole circle row, the answer too, and focuses Text10_0.
        QTest::keyClick(field(w, "Text10_7"), Qt::Key_Escape);
        QCOMPARE(answer(w), QString());
        QCOMPARE(w->focusWidget(), field(w, "Text10_0"));

        // Esc in the keyword box empties it and the search.
        field(w, "Text1")->setText("沈括");
        // 沈括 has more than one hit, so paging is on before Esc.
        QVERIFY(downOn(w));
        QTest::keyClick(field(w, "Text1"), Qt::Key_Escape);
        QCOMPARE(field(w, "Text1")->text(), QString());
        QCOMPARE(answer(w), QString());
        QVERIFY(!upOn(w) && !downOn(w));
        QCOMPARE(w->focusWidget(), field(w, "Text1"));
    }

    void clearEmptiesEverything()
    {
        QWidget* w = openForm(27);
        // Text11_0 to Text11_9 take five points, the first of them presumably the reference; the
        // answer names the nearest.
        const QStringList nearest{"0", "0", "3", "4", "4", "3", "1", "1", "1", "1"};
        for (int i = 0; i < nearest.size(); ++i)
            typeInto(field(w, QStringLiteral("Text11_%1").arg(i)), nearest[i]);
        QCOMPARE(answer(w), QStringLiteral("(1,1)距离最近"));
        typeInto(field(w, "Text3_0"), "12");
        field(w, "Text1")->setText("刘徽");
        QVERIFY(downOn(w));
        // Command1 empties every line edit, the answer and the paging, and gives the focus to
        // Text1.
        QTest::mouseClick(button(w, "Command1"), Qt::LeftButton);
        QCOMPARE(answer(w), QString());
        QVERIFY(!upOn(w) && !downOn(w));
        QCOMPARE(w->focusWidget(), field(w, "Text1"));
        for (QLineEdit* f : w->findChildren<QLineEdit*>())
            QCOMPARE(f->text(), QString());
    }

    void orchardTurnsPagingOffWhateverItSays_data()
    {
        QTest::addColumn<QStringList>("orchards");
        QTest::addColumn<QString>("expected");
        QTest::newRow("west-north") << QStringList{"2", "3", "1", "5"} << QStringLiteral("西北 果园同时结出蟠桃");
        QTest::newRow("east-south") << QStringList{"1", "1", "2", "2"} << QStringLiteral("东南 果园同时结出蟠桃");
        // A tie has no answer at all, yet it must still turn paging off.
        QTest::newRow("tie") << QStringList{"2", "3", "3", "2"} << QString();
    }
    void orchardTurnsPagingOffWhateverItSays()
    {
        QFETCH(QStringList, orchards);
        QWidget* w = openForm(14);
        for (int i = 0; i < 3; ++i)
            typeInto(field(w, QStringLiteral("Text12_%1").arg(i)), orchards[i]);
        // A 9 is typed first so that the later value replaces a selected text, and the keyword
        // search in between turns paging on.
        typeInto(field(w, "Text12_3"), "9");
        field(w, "Text1")->setText("刘徽");
        QVERIFY(downOn(w));
        typeInto(field(w, "Text12_3"), orchards[3]); // replaces the selected 9 in one edit
        QTEST(answer(w), "expected");
        QVERIFY(!upOn(w) && !downOn(w));
    }

    void switchKeepsEachLayoutsOwnState()
    {
        // Placed by their outer rectangles, frame included: the tall layout in the top right
        // corner, the wide one at the left edge with its bottom 400 twips above the bottom.
        // (Under a window manager the frame comes a moment after the window is up.)
        const QRect screen = test::screenRect();
        QWidget* tall = openForm(14);
        // (Each switch once the program has handled the window's placing.)
        QVERIFY2(test::waitHandled([&] { return test::framed(tall) && test::outerRect(tall).topRight() == screen.topRight(); }),
                 qPrintable(test::rectText(test::outerRect(tall))));
        // The tall layout gets a keyword and one factor of Text6, to check that switching keeps
        // them.
        field(tall, "Text1")->setText("张衡");
        typeInto(field(tall, "Text6_0"), "7");
        // Command3 hides the tall layout and shows the wide one; the tall stays loaded.
        QTest::mouseClick(button(tall, "Command3"), Qt::LeftButton);
        QWidget* wide = ui::forms().loaded(27);
        QVERIFY(wide && wide->isVisible());
        QVERIFY(!tall->isVisible());
        QVERIFY(ui::forms().isLoaded(14));
        QVERIFY(answer(wide).startsWith("温馨提示：\n1.按下Enter键可直接进入下一个输入框.\n"));
        QCOMPARE(field(wide, "Text1")->text(), QString());
        QCOMPARE(field(wide, "Text6_0")->text(), QString());
        QCOMPARE(wide->focusWidget(), field(wide, "Text1"));
        QVERIFY2(test::waitHandled([&] {
                     const QRect outer = test::outerRect(wide);
                     return test::framed(wide) && outer.left() == screen.left() &&
                            outer.bottom() == screen.bottom() - test::px(27); // 400 twips
                 }),
                 qPrintable(test::rectText(test::outerRect(wide))));

        typeInto(field(wide, "Text3_0"), "10");
        // The tall layout's position is kept so that switching back can be checked not to move it.
        const QPoint tallPlace = tall->pos();
        QTest::mouseClick(button(wide, "Command3"), Qt::LeftButton);
        QVERIFY(tall->isVisible() && !wide->isVisible());
        QCOMPARE(tall->pos(), tallPlace);
        QCOMPARE(field(tall, "Text1")->text(), QStringLiteral("张衡"));
        QCOMPARE(field(tall, "Text6_0")->text(), QStringLiteral("7"));
        QCOMPARE(answer(tall), QString()); // the product waits for its second factor
        // Switching again shows the wide layout with its own answer kept: 10 in Text3_0 gives 1 +
        // … + 10 = 55.
        QTest::mouseClick(button(tall, "Command3"), Qt::LeftButton);
        QCOMPARE(answer(wide), QStringLiteral("55"));

        // Closing the wide layout leaves the tall one loaded and hidden; the launcher
        // brings it back as it was.
        wide->close();
        // Closing unloads the form only after events run, hence the retrying check.
        QTRY_VERIFY(!ui::forms().isLoaded(27));
        QVERIFY(ui::forms().isLoaded(14) && !tall->isVisible());
        auto* main = test::openMainWindow(6);
        QTest::mouseClick(test::control<ui::DcButton>(main, "dcButton16"), Qt::LeftButton);
        // The launcher reuses the hidden loaded instance, the same object, instead of creating a
        // new one.
        QCOMPARE(ui::forms().loaded(14), tall);
        QVERIFY(tall->isVisible());
        QCOMPARE(field(tall, "Text1")->text(), QStringLiteral("张衡"));

        // Unloaded, it comes back fresh.
        tall->close();
        // Once unloaded, opening form 14 builds a new window with an empty keyword and the hint
        // text again.
        QTRY_VERIFY(!ui::forms().isLoaded(14));
        QWidget* again = openForm(14);
        QCOMPARE(field(again, "Text1")->text(), QString());
        QVERIFY(answer(again).startsWith("温馨提示："));
    }

    void keepOnTopBox()
    {
        QWidget* w = openForm(27);
        typeInto(field(w, "Text6_0"), "3");
        typeInto(field(w, "Text6_1"), "4");
        auto* box = test::control<QCheckBox>(w, "Check1");
        // Unchecking Check1 drops the on-top wish without hiding the window and hands the focus
        // back to Text1; the product 3 × 4 = 12 stays shown.
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!box->isChecked());
        QVERIFY(!platform::isKeptOnTop(w));
        QVERIFY(w->isVisible());
        QCOMPARE(w->focusWidget(), field(w, "Text1"));
        QCOMPARE(answer(w), QStringLiteral("12"));
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(platform::isKeptOnTop(w));
        QCOMPARE(w->focusWidget(), field(w, "Text1"));
    }

    void fieldsTakeAnyTextUpToTheirLength()
    {
        QWidget* w = openForm(14);
        struct Case {
            const char* name;
            int length;
        };
        // Each pair is a field and the maximum length it must report.
        const Case cases[] = {{"Text3_0", 3}, {"Text5_0", 6}, {"Text9_2", 3}, {"Text10_10", 4}, {"Text12_0", 4}};
        for (const Case& c : cases)
            QCOMPARE(field(w, c.name)->maxLength(), c.length);
        // Text that is not a number counts as 0, so "abc" × 5 gives 0.
        typeInto(field(w, "Text6_0"), "abc");
        typeInto(field(w, "Text6_1"), "5");
        QCOMPARE(answer(w), QStringLiteral("0"));
        // Both an out-of-range 1e999 and a negative -7 in Text5_0 leave the answer empty rather
        // than showing an error box, which cleanup would catch.
        typeInto(field(w, "Text5_0"), "1e999");
        QCOMPARE(answer(w), QString());
        typeInto(field(w, "Text5_0"), "-7");
        QCOMPARE(answer(w), QString());
        typeInto(field(w, "Text7_0"), "256");
        typeInto(field(w, "Text7_1"), "256");
        typeInto(field(w, "Text7_2"), "1");
        typeInto(field(w, "Text7_3"), "1");
        QCOMPARE(answer(w), QStringLiteral("65535"));
    }

    // In the program's own look, every field of both layouts shows its longest answer
    // whole: 123456 in the phrase box, not 23456 (kept last: it changes the font).
    void fieldsShowTheirLongestAnswerWhole()
    {
        app::ui::setUpApplication(*qApp);
        for (int form : {14, 27}) {
            QWidget* w = openForm(form);
            for (QLineEdit* f : w->findChildren<QLineEdit*>()) {
                // 32767 is QLineEdit's default maximum, so fields with no length of their own are
                // skipped.
                if (f->maxLength() >= 32767)
                    continue;
                // Each field is filled with as many leading digits of 1234567890 as it takes, e.g.
                // six, 123456, for Text5_0.
                f->setText(QStringLiteral("1234567890").left(f->maxLength()));
                const QString fault = test::textFault(f);
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("Form%1/%2: %3").arg(form).arg(f->objectName(), fault)));
            }
            QCOMPARE(field(w, "Text5_0")->text(), QStringLiteral("123456"));
            // Reset between the layouts so the wide one is opened with no form left loaded from
            // the tall pass.
            ui::forms().reset();
        }
    }
};

// QTEST_MAIN runs the slots in their declared order, which keeps the font-changing test last.
QTEST_MAIN(ChestQuestWindowTest)
#include "chest_quest_window_test.moc"
