#pragma once
// Opening the program's main window in a window test, as the program itself does.

#include "app/ui/main_window.h"
#include "app/ui/program.h"
#include "common/ui/forms.h"
#include "common/ui/messages.h"
#include "support/outer_rect.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace test {

// Registers the window classes, shows the main window, waits until it is active and
// opens the panel of `tab` (0 角色 … 7 关于) as the player would.
inline app::ui::MainWindow* openMainWindow(int tab = 0)
{
    app::ui::registerForms();
    auto* w = static_cast<app::ui::MainWindow*>(::ui::forms().form(::ui::kMainForm));
    w->show();
    QApplication::setActiveWindow(w);
    // On an X display without a window manager nothing makes it active: there it is up once
    // it is exposed.
    if (test::onX11() && !test::hasWindowManager()) {
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("the main window was not exposed");
    } else if (!QTest::qWaitForWindowActive(w)) {
        qWarning("the main window did not become active");
    }
    if (tab != 0)
        w->tabClick(tab);
    return w;
}

// Makes `dir` the current directory with a test.dat of `bytes` in it; an empty bank (the
// default) is enough for the 科举 tab to open where a test looks at the windows themselves.
// False where it cannot.
inline bool enterWithBank(const QString& dir, const QByteArray& bytes = {})
{
    if (dir.isEmpty() || !QDir::setCurrent(dir))
        return false;
    QFile bank(QStringLiteral("test.dat"));
    return bank.open(QIODevice::WriteOnly | QIODevice::Truncate) && bank.write(bytes) == bytes.size();
}

// Makes `dir` the current directory with a test.dat of `bytes`, switches message boxes to
// the recorder and opens the main window on its 科举 tab, which loads that bank. Returns
// the directory that was current before, for the test to go back to.
inline QString openBankTab(const QString& dir, const QByteArray& bytes, app::ui::MainWindow*& main)
{
    const QString before = QDir::currentPath();
    if (!enterWithBank(dir, bytes))
        qFatal("cannot write the test bank");
    ::ui::BoxRecorder::start();
    main = openMainWindow(5);
    return before;
}

// The rows of a table over every window: the main window on each of its eight tabs, then
// each other window the program has ("form" and "tab" columns, tab −1 for those).
inline void addEveryWindowRows()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("tab");
    for (int tab = 0; tab < 8; ++tab)
        QTest::addRow("Form1 tab %d", tab) << ::ui::kMainForm << tab;
    app::ui::registerForms();
    for (int n = ::ui::kMainForm + 1; n <= ::ui::kLastForm; ++n)
        if (::ui::forms().hasForm(n))
            QTest::addRow("Form%d", n) << n << -1;
}

// Opens the window of such a row: the main window on its tab, or the other window beside it.
inline QWidget* openRowWindow(int form, int tab)
{
    QWidget* main = openMainWindow(tab < 0 ? 0 : tab);
    return form == ::ui::kMainForm ? main : ::ui::forms().showModeless(form);
}

} // namespace test
